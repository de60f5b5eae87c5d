#include "gameplay/level/PowerManager.h"

#include "engine/scene/Scene.h"

namespace fortsack {

PowerManager* PowerManager::Instance() {
    return Scenes::FindComponent<PowerManager>();
}

void PowerManager::IncrementMissionProgress(MissionType /*type*/, int /*increment*/) {
    // No power carries a mission yet.
}

void PowerManager::BattleInit(const std::vector<GuyController*>& /*enemies*/, float /*enemyCount*/) {
    // No power is current yet, and without one a battle starts as it stands.
}

void PowerManager::EnemyContact(GuyController& /*good*/, GuyController& /*bad*/) {
    // No power is selected yet.
}

} // namespace fortsack
