#include "flow/KvGameManager.h"

#include "app/SingletonBridge.h"
#include "engine/content/Registered.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/CharacterStatData.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelProgressionSettings.h"
#include "services/LumoQuib.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {

void GameGlobalsRemote::Describe(Fields& fields) {
    fields("successRatioIncreaseOnWin", successRatioIncreaseOnWin);
    fields("successRatioDecreaseOnFail", successRatioDecreaseOnFail);
    fields("creativesManagerOn", creativesManagerOn);
    fields("freezeTimeDuringAds", freezeTimeDuringAds);
    fields("crossPromoAtGameOver", crossPromoAtGameOver);
    fields("crossPromoAtLevelComplete", crossPromoAtLevelComplete);
    fields("hapticEnabled", hapticEnabled);
    fields("badGuyDeathHaptic", badGuyDeathHaptic);
    fields("goodGuyDeathHaptic", goodGuyDeathHaptic);
    fields("hapticDigging", hapticDigging);
    fields("hapticGems", hapticGems);
    fields("hapticMinTime", hapticMinTime);
    fields("hapticInSurvival", hapticInSurvival);
}

std::optional<GameGlobalsRemote> KvGameManager::gameGlobalsRemoteTune() {
    SingletonBridge* bridge = SingletonBridge::Instance();
    if (!bridge || !bridge->remoteConfigManager) {
        Log::Error("KvGameManager: no remote configuration to read");
        return std::nullopt;
    }
    return bridge->remoteConfigManager->GetConfig<GameGlobalsRemote>();
}

std::optional<LevelDatabaseSettings> KvGameManager::GetLevelDatabaseSettings() {
    SingletonBridge* bridge = SingletonBridge::Instance();
    if (!bridge || !bridge->remoteConfigManager) {
        Log::Error("KvGameManager: no remote configuration to read");
        return std::nullopt;
    }
    return bridge->remoteConfigManager->GetConfig<LevelDatabaseSettings>();
}

std::optional<LevelProgressionSettings> KvGameManager::LevelProgressionSettings() {
    SingletonBridge* bridge = SingletonBridge::Instance();
    if (!bridge || !bridge->remoteConfigManager) {
        Log::Error("KvGameManager: no remote configuration to read");
        return std::nullopt;
    }
    return bridge->remoteConfigManager->GetConfig<fortsack::LevelProgressionSettings>();
}

void KvGameManager::Describe(Fields& fields) {
    fields("characterStatData", characterStatData);
}

namespace {

void ForEachUnit(void (GuyController::*action)()) {
    const WorldObject* world = WorldObject::instance;
    if (!world || !world->guysParentNode)
        return;
    for (GuyController* guy : world->guysParentNode->AllInChildren<GuyController>())
        (guy->*action)();
}

} // namespace

void KvGameManager::PausePhysics() {
    ForEachUnit(&GuyController::Pause);
}

void KvGameManager::ResumePhysics() {
    ForEachUnit(&GuyController::Resume);
}

void KvGameManager::CheckpointFS() {
    if (LumoQuib::GetPlayerCohort() == "Ads-45-45-3-CheckpointFS")
        Log::Info("CheckpointFS – ShowInterstitial()");
}

void KvGameManager::RestartButtonTapped(std::string_view /*interstitialScenario*/) {
    // Levels are not built yet, so there is nothing to build again.
}

} // namespace fortsack
