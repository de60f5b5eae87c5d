/*
 * Gathers archers and enemies as their colliders enter, and gives the running ones targets every
 * frame. The pairing is uneven: enemies that entered go for the zone's archers, while the archers
 * choose among all the level's enemies within archerMaxDistance. Both sides are filtered for live
 * units first.
 */
#include "gameplay/crowd/zones/GoodArcherZone.h"

#include "app/KvGameGlobals.h"
#include "engine/content/Registered.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/LevelManager.h"

namespace fortsack {

void GoodArcherZone::Start() {
    guyDidEnter = false;
}

void GoodArcherZone::TriggerEnter(Collider& other) {
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (!guy)
        return;
    if (guy->isArcher)
        ZoneUnits::Add(_zoneGoodGuys, *guy);
    if (guy->GuyFaction() == Faction::Bad)
        ZoneUnits::Add(_zoneBadGuys, *guy);
    // The first unit of either side makes the checkpoint call, and only in a zone above the limit;
    // the flag prevents a second call.
    if (!guyDidEnter && GetNode().Position().y > KvGameGlobals::checkpointFSLimit) {
        guyDidEnter = true;
        if (KvGameManager* game = KvGameManager::instance)
            game->CheckpointFS();
    }
}

void GoodArcherZone::Update() {
    ZoneUnits::Alive(_zoneGoodGuys, _aliveGoodGuys);
    ZoneUnits::Alive(_zoneBadGuys, _aliveBadGuys);
    if (LevelManager* level = LevelManager::instance)
        ZoneUnits::AliveWithin(level->badGuys, GetNode().Position(), KvGameGlobals::archerMaxDistance,
                               _allBadGuys);
    else
        _allBadGuys.clear();
    if (_aliveGoodGuys.empty() || _allBadGuys.empty())
        return;
    ZoneUnits::PairRunning(_aliveBadGuys, _aliveGoodGuys);
    ZoneUnits::PairRunning(_aliveGoodGuys, _allBadGuys);
}

template class Registered<GoodArcherZone>;

} // namespace fortsack
