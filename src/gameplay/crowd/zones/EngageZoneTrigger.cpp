/*
 * Finds the unit that an entering collider belongs to and raises OnZoneEnter for it, passing over
 * enemies and colliders without a unit.
 */
#include "gameplay/crowd/zones/EngageZoneTrigger.h"

#include "engine/content/Registered.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"

namespace fortsack {

void EngageZoneTrigger::TriggerEnter(Collider& other) {
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (guy && guy->GuyFaction() != Faction::Bad)
        OnZoneEnter(*guy);
}

template class Registered<EngageZoneTrigger>;

} // namespace fortsack
