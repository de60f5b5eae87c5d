/*
 * Switches the zone node's direct children back on and counts them, whatever components they
 * carry.
 */
#include "gameplay/crowd/spawners/SpawnZone.h"

#include "engine/content/Registered.h"

namespace fortsack {

void SpawnZone::ResetSpawners() {
    for (Node* child : GetNode().Children())
        child->SetActive(true);
}

int SpawnZone::SpawnsCount() const {
    return GetNode().ChildCount();
}

template class Registered<SpawnZone>;

} // namespace fortsack
