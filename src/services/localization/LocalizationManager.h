#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace fortsack {

/// The game's text lookup. It takes the device language at start, but this edition shows the simplified
/// Chinese texts whatever the language; a key without one falls back to the default text, then the key.
class LocalizationManager final : public Component {
public:
    void Wake() override;

    /// The text of a key, upper-cased on request.
    static std::string GetLocalizedValue(std::string_view key, std::string_view defaultEnglish = {},
                                         bool upperCase = false);
    /// Chooses the language and refreshes every localised label.
    static void SetLanguage(std::string_view code);
    /// For testing texts: stores the language as the one to test, and sets it, or the device's when empty.
    static void ChangeTestingLanguage(std::string_view language);
    /// The game's code of the device language: "zh-Hans", "zh-Hant", "fr", … or "en".
    static std::string GetCurrentDeviceLanguageCode();
    /// The library's code for a game code: "zh-Hans" is "ZH-CN", "zh-Hant" "ZH-TW", others upper-cased.
    static std::string LanguageCode(std::string_view code);
    /// Upper case for Latin letters; other characters stay as they are.
    static std::string ToUpper(std::string_view text);

    /// Raised after each change of language.
    static inline Event<> LanguageChanged;

private:
    static inline Ref<LocalizationManager> _instance;
};

} // namespace fortsack
