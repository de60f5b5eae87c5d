/*
 * Binds panel labels to member functions and carries each action out through a game service. Level
 * jumps go to the game manager, grants share one helper that changes the player model, and the
 * language actions meet in one setter. The object keeps no state of its own, so actions can run in
 * any order. Those that need a service check for it first and otherwise return, some with a logged
 * error.
 */
#include "flow/debug/DebugOptions.h"

#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "flow/KvGameManager.h"
#include "framework/injection/DiContainer.h"
#include "framework/injection/ProjectContext.h"
#include "framework/ui/UIFrame.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/PowerSettings.h"
#include "gameplay/level/heroes/HeroesScreen.h"
#include "sdk/publisher/LumoQuibBehaviour.h"
#include "services/localization/LocalizationManager.h"
#include "services/notifications/MobileNotificationManager.h"

namespace fortsack {

namespace {

DiContainer& Container() {
    return ProjectContext::Instance().GetDiContainer();
}

} // namespace

// An action declared in the class reaches the panel only through a line here, which pairs its
// label with the method to call.
void DebugOptions::Describe(Fields& fields) {
    fields.Action("NextLevel", this, &DebugOptions::NextLevel);
    fields.Action("PreviousLevel", this, &DebugOptions::PreviousLevel);
    fields.Action("Add100Units", this, &DebugOptions::Add100Units);
    fields.Action("Add100Coins", this, &DebugOptions::Add100Coins);
    fields.Action("Add10000Coins", this, &DebugOptions::Add10000Coins);
    fields.Action("Add100Gems", this, &DebugOptions::Add100Gems);
    fields.Action("Add10000Gems", this, &DebugOptions::Add10000Gems);
    fields.Action("Add1Skipit", this, &DebugOptions::Add1Skipit);
    fields.Action("UnlockAllHeroes", this, &DebugOptions::UnlockAllHeroes);
    fields.Action("TestNotification", this, &DebugOptions::TestNotification);
    fields.Action("English", this, &DebugOptions::English);
    fields.Action("French", this, &DebugOptions::French);
    fields.Action("Japanese", this, &DebugOptions::Japanese);
    fields.Action("ChineseSimplified", this, &DebugOptions::ChineseSimplified);
    fields.Action("ChineseTraditional", this, &DebugOptions::ChineseTraditional);
    fields.Action("Korean", this, &DebugOptions::Korean);
    fields.Action("Indonesian", this, &DebugOptions::Indonesian);
    fields.Action("German", this, &DebugOptions::German);
    fields.Action("Spanish", this, &DebugOptions::Spanish);
    fields.Action("Italian", this, &DebugOptions::Italian);
    fields.Action("Portuguese", this, &DebugOptions::Portuguese);
    fields.Action("Swedish", this, &DebugOptions::Swedish);
    fields.Action("OpenLumoQuibDebugger", this, &DebugOptions::OpenLumoQuibDebugger);
}

void DebugOptions::NextLevel() {
    if (KvGameManager::instance)
        KvGameManager::SetPlayerLevelCheat(KvPlayerData::levelIndex() + 1);
}

void DebugOptions::PreviousLevel() {
    // No bound is applied here: index 3 passes 2 and index 0 passes -1, so any floor has to come
    // from SetPlayerLevelCheat.
    if (KvGameManager::instance)
        KvGameManager::SetPlayerLevelCheat(KvPlayerData::levelIndex() - 1);
}

void DebugOptions::Grant(std::string_view currency, int amount) {
    DiContainer& container = Container();
    // Both services are needed, the list to turn the uid into a currency and the model to change
    // its amount, so either one missing ends the grant before any Get.
    if (!container.Has<PlayerModel>() || !container.Has<CurrencyConfigData>()) {
        Log::Error("DebugOptions: no player model or currency list to grant {} {}", amount, currency);
        return;
    }
    container.Get<PlayerModel>().ChangeCurrency(container.Get<CurrencyConfigData>().GetCurrencyById(currency),
                                                amount);
}

void DebugOptions::Add100Units() {
    Grant("unit", 100);
}

void DebugOptions::Add100Coins() {
    Grant("coin", 100);
}

void DebugOptions::Add10000Coins() {
    Grant("coin", 10000);
}

void DebugOptions::Add100Gems() {
    Grant("gem", 100);
}

void DebugOptions::Add10000Gems() {
    Grant("gem", 10000);
}

void DebugOptions::Add1Skipit() {
    Grant("skipit", 1);
}

void DebugOptions::UnlockAllHeroes() {
    PowerManager* powers = PowerManager::Instance();
    // The settings are optional. When there are none, the default heroEnabled of PowerSettings
    // decides whether the unlock goes ahead.
    if (!powers || !KvGameManager::PowerSettings().value_or(PowerSettings{}).heroEnabled)
        return;
    powers->UnlockAllPowers();
    // The refresh follows the unlock so that the screen reads the new state. Without a UI frame or
    // a heroes screen it is skipped, and the unlock still stands.
    if (DiContainer& container = Container(); container.Has<UIFrame>())
        if (HeroesScreen* heroes = container.Get<UIFrame>().GetScreen<HeroesScreen>())
            heroes->RefreshScreen();
}

void DebugOptions::TestNotification() {
    DiContainer& container = Container();
    if (!container.Has<MobileNotificationManager>()) {
        Log::Error("DebugOptions: no notification manager");
        return;
    }
    MobileNotificationManager& notifications = container.Get<MobileNotificationManager>();
    // Clearing comes first, because the reverse order could remove the notification just
    // requested.
    notifications.ClearNotifications();
    notifications.CreateNotification(TestNotificationId, "Title", "This is a test notification", 0, 0,
                                     TestNotificationSeconds);
}

// Takes the codes of the inline language actions, such as "zh-Hans" from ChineseSimplified, and
// hands them on unchanged.
void DebugOptions::SetLanguageCode(std::string_view code) {
    LocalizationManager::SetLanguage(code);
}

void DebugOptions::OpenLumoQuibDebugger() {
    LumoQuibBehaviour::OpenDebugger();
}

// Explicit instantiation emits the template's members and static data for this class here, even
// though no other code in this file uses them.
template class Registered<DebugOptions>;

} // namespace fortsack
