#include "gameplay/level/powers/PowerManager.h"

#include "engine/content/Registered.h"

namespace fortsack {

// Without powers there is neither a power to tell nor a mission to count.
void PowerManager::EnemyContact(GuyController&, GuyController&) {}

void PowerManager::IncrementMissionProgress(MissionType, int) {}

template class Registered<PowerManager>;

} // namespace fortsack
