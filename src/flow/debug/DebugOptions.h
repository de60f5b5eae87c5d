#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace fortsack {

/// The game's entries of the developer's debug panel: jumps between levels, currency grants, unlocking the
/// heroes, a test notification, the languages and the publisher's debugger. Each entry is an action without
/// arguments whose name is its label on the panel. The services are taken from the project's container at
/// each call.
class DebugOptions : public Component {
public:
    static constexpr const char* TestNotificationId = "test";
    static constexpr int TestNotificationSeconds = 15;

    void Describe(Fields& fields) override;

    /// Stores the next level index and builds that level; nothing outside the run.
    void NextLevel();
    /// The same with the level before, never below the first.
    void PreviousLevel();
    void Add100Units();
    void Add100Coins();
    void Add10000Coins();
    void Add100Gems();
    void Add10000Gems();
    void Add1Skipit();
    /// In hero mode, unlocks every hero's power.
    void UnlockAllHeroes();
    /// Clears the device's notifications and asks for one in fifteen seconds.
    void TestNotification();
    void English() { SetLanguageCode("en"); }
    void French() { SetLanguageCode("fr"); }
    void Japanese() { SetLanguageCode("ja"); }
    void ChineseSimplified() { SetLanguageCode("zh-Hans"); }
    void ChineseTraditional() { SetLanguageCode("zh-Hant"); }
    void Korean() { SetLanguageCode("ko"); }
    void Indonesian() { SetLanguageCode("id"); }
    void German() { SetLanguageCode("de"); }
    void Spanish() { SetLanguageCode("es"); }
    void Italian() { SetLanguageCode("it"); }
    void Portuguese() { SetLanguageCode("pt"); }
    void Swedish() { SetLanguageCode("sv"); }
    void SetLanguageCode(std::string_view code);
    void OpenLumoQuibDebugger();

private:
    /// Changes the player's amount of the currency with that uid.
    static void Grant(std::string_view currency, int amount);
};

} // namespace fortsack
