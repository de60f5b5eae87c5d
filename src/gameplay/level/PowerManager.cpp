#include "gameplay/level/PowerManager.h"

#include "engine/scene/Scene.h"

namespace fortsack {

PowerManager* PowerManager::Instance() {
    return Scenes::FindComponent<PowerManager>();
}

void PowerManager::IncrementMissionProgress(MissionType /*type*/, int /*increment*/) {
    // No power carries a mission yet.
}

} // namespace fortsack
