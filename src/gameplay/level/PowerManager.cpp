#include "gameplay/level/PowerManager.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

namespace fortsack {

PowerManager* PowerManager::Instance() {
    return Scenes::FindComponent<PowerManager>();
}

PowerType PowerManager::Power() const {
    return static_cast<PowerType>(Preferences::GetInt("PowerType"));
}

void PowerManager::IncrementMissionProgress(MissionType /*type*/, int /*increment*/) {
    // No power carries a mission yet.
}

void PowerManager::EnemyContact(GuyController& /*good*/, GuyController& /*bad*/) {
    // No power is selected yet.
}

} // namespace fortsack
