/*
 * Keeps the battle's info and gives each clip shape among the node's children the terrain's
 * position as its origin, or zero when there is no terrain.
 */
#include "gameplay/crowd/zones/BattleZone.h"

#include "engine/content/Registered.h"
#include "gameplay/level/sand/ClipShapes.h"
#include "gameplay/level/sand/ClippableTerrain.h"

namespace fortsack {

void BattleZone::Init(ClippableTerrain* terrain, const BattleZoneInfo& info) {
    _info = info;
    const Vec2 origin = terrain ? terrain->GetPosition() : Vec2(0);
    for (IClipInitializable* shape : GetNode().AllInChildren<IClipInitializable>())
        shape->Init(origin);
}

template class Registered<BattleZone>;

} // namespace fortsack
