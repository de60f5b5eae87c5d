#include "gameplay/crowd/zones/ArcherZone.h"

#include "app/KvGameGlobals.h"
#include "engine/content/Registered.h"
#include "framework/scene/Extensions.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

namespace fortsack {

void ArcherZone::Describe(Fields& fields) {
    MidBattleZone::Describe(fields);
    fields("stepX", _stepX);
    fields("stepY", _stepY);
}

Vec3 ArcherZone::GridPosition(int row, int column) const {
    const Node& node = GetNode();
    const Vec3 right = node.Rotation() * Vec3(1, 0, 0);
    const Vec3 up = node.Rotation() * Vec3(0, 1, 0);
    return node.Position() + _stepX * (_offsetX + static_cast<float>(column)) * right +
           _stepY * (_offsetY + static_cast<float>(row)) * up;
}

void ArcherZone::PlaceGrid(LevelManager& level) {
    // Whole columns only: a remainder that can't fill a row is dropped.
    _enemyCols = _enemiesCount / enemyRows;
    _offsetX = 0.5f - 0.5f * static_cast<float>(_enemyCols);
    _offsetY = 0.5f - 0.5f * static_cast<float>(enemyRows);
    for (int i = 0; i < enemyRows; ++i)
        for (int j = 0; j < _enemyCols; ++j)
            if (GuyController* guy = level.AddBadArcherGuy(GridPosition(i, j)))
                ZoneUnits::Add(_zoneBadGuys, *guy);
}

void ArcherZone::Init() {
    _zoneBadGuys.clear();
    _zoneGoodGuys.clear();
    if (LevelManager* level = LevelManager::instance) {
        if (enemyRows > 0) {
            PlaceGrid(*level);
        } else {
            for (int i = 0; i < _enemiesCount; ++i)
                if (GuyController* guy = level->AddBadArcherGuy(ScatterPosition()))
                    ZoneUnits::Add(_zoneBadGuys, *guy);
        }
    }
    for (const auto& held : _zoneBadGuys)
        if (GuyController* guy = held.Get()) {
            guy->inMidBattleZone = this;
            guy->SetLevels();
        }
    guyDidEnter = false;
}

void ArcherZone::Update() {
    ZoneUnits::Alive(_zoneGoodGuys, _aliveGoodGuys);
    if (LevelManager* level = LevelManager::instance)
        ZoneUnits::AliveWithin(level->goodGuys, GetNode().Position(), KvGameGlobals::archerMaxDistance,
                               _allGoodGuys);
    else
        _allGoodGuys.clear();
    badGuysKilled = CountBadGuys();
    if (_aliveBadGuys.empty())
        return;
    for (GuyController* guy : _aliveGoodGuys) {
        if (guy->state == GuyState::Running)
            if (const auto archer = ListExtensions::GetRandomElement(_aliveBadGuys))
                guy->SetTargetGuy(*archer);
        // Melee can't wear our units down under the archers' eyes; only arrows do. The refill touches the
        // health alone: levelling the unit again would pull a falling unit back out of its hole and take a
        // hero's power multipliers away.
        guy->SetHealth(guy->scaledMaxHealth);
    }
    if (!_allGoodGuys.empty())
        ZoneUnits::PairRunning(_aliveBadGuys, _allGoodGuys);
}

template class Registered<ArcherZone>;

} // namespace fortsack
