/*
 * Runs a mid-battle zone from placing its enemies to their defeat. Wake connects the engage
 * triggers, Init fills the enemy set, and OnZoneEnter adds our units as they arrive. Update then
 * filters both sets for live units and pairs the two sides. The random pairing defined here also
 * serves the archer zones.
 */
#include "gameplay/crowd/zones/MidBattleZone.h"

#include "app/KvGameGlobals.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/scene/Extensions.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/zones/EngageZoneTrigger.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"

namespace fortsack {

void ZoneUnits::PairRunning(const std::vector<GuyController*>& from,
                            const std::vector<GuyController*>& targets) {
    // Units in any other state are left as they are, and so is everyone when there is no target to
    // pick.
    for (GuyController* guy : from)
        if (guy->state == GuyState::Running)
            if (const auto target = ListExtensions::GetRandomElement(targets))
                guy->SetTargetGuy(*target);
}

void MidBattleZone::Describe(Fields& fields) {
    fields("enemiesCount", _enemiesCount);
    fields("spawnRadius", _spawnRadius);
    fields("enemyRows", enemyRows);
    fields("initOnStart", _initOnStart);
}

void MidBattleZone::Wake() {
    _triggers = GetNode().AllInChildren<EngageZoneTrigger>();
    for (EngageZoneTrigger* trigger : _triggers)
        trigger->OnZoneEnter.Set(this, [this](GuyController& guy) { OnZoneEnter(guy); });
}

void MidBattleZone::Start() {
    if (_initOnStart)
        Init();
}

Vec3 MidBattleZone::ScatterPosition() const {
    const Vec2 c = Random::InsideUnitCircle();
    // The circle's point is scaled by the radius: (0.5, −0.5) with a radius of 4 lands 2 right of
    // the centre and 2 below it, at the zone's own z.
    return GetNode().Position() + Vec3(c.x * _spawnRadius, c.y * _spawnRadius, 0);
}

void MidBattleZone::Init() {
    _zoneBadGuys.clear();
    _zoneGoodGuys.clear();
    if (LevelManager* level = LevelManager::instance)
        for (int i = 0; i < _enemiesCount; ++i)
            if (GuyController* guy = level->AddBadGuy(ScatterPosition())) {
                // AddBadGuy leaves the levelling to its caller. It can also give no unit, so the
                // set may hold fewer than `_enemiesCount`.
                guy->SetLevels();
                ZoneUnits::Add(_zoneBadGuys, *guy);
            }
    guyDidEnter = false;
}

// Joining the set and charging come before the flag is tested, so units that arrive after the
// checkpoint call still fight.
void MidBattleZone::OnZoneEnter(GuyController& guy) {
    ZoneUnits::Add(_zoneGoodGuys, guy);
    guy.Charge();
    if (guyDidEnter)
        return;
    if (PowerManager* powers = PowerManager::Instance()) {
        std::vector<GuyController*> enemies;
        ZoneUnits::Alive(_zoneBadGuys, enemies);
        // The power gets the enemies still alive but the configured count: with 3 of 10 dead, a
        // list of 7 and the number 10.
        powers->BattleInit(enemies, static_cast<float>(_enemiesCount));
    }
    SurvivalScreen::BattleInit(_enemiesCount);
    // A zone low on the track starts the power again for each unit that comes; only one past the
    // checkpoint height makes its call once.
    if (GetNode().Position().y > KvGameGlobals::checkpointFSLimit) {
        guyDidEnter = true;
        if (KvGameManager* game = KvGameManager::instance)
            game->CheckpointFS();
    }
}

void MidBattleZone::RemovedGuy(GuyController& guy) {
    ZoneUnits::Remove(_zoneBadGuys, guy);
    ZoneUnits::Remove(_zoneGoodGuys, guy);
}

int MidBattleZone::CountBadGuys() {
    const int dead = ZoneUnits::Alive(_zoneBadGuys, _aliveBadGuys);
    const int size = static_cast<int>(_zoneBadGuys.size());
    // With 10 enemies held and 4 dead, 6 remain and the zone isn't conquered. An empty set counts
    // as conquered, since 0 dead equals its size.
    _conquered = dead == size;
    _remainingBadGuys = size - dead;
    return dead;
}

void MidBattleZone::Update() {
    ZoneUnits::Alive(_zoneGoodGuys, _aliveGoodGuys);
    if (_aliveGoodGuys.empty())
        return;
    // Counting comes before the test for live enemies, so the death of the last one is recorded
    // before the method returns. With none of our units alive in the zone, the earlier counts
    // stand.
    CountBadGuys();
    if (_aliveBadGuys.empty())
        return;
    ZoneUnits::PairRunning(_aliveGoodGuys, _aliveBadGuys);
    ZoneUnits::PairRunning(_aliveBadGuys, _aliveGoodGuys);
}

template class Registered<MidBattleZone>;

} // namespace fortsack
