#include "gameplay/crowd/zones/ArcherZone.h"

#include "app/KvGameGlobals.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "framework/scene/Extensions.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/zones/EngageZoneTrigger.h"
#include "gameplay/level/LevelManager.h"

#include <algorithm>
#include <limits>

namespace fortsack {

void ArcherZone::Describe(Fields& fields) {
    MidBattleZone::Describe(fields);
    fields("stepX", _stepX);
    fields("stepY", _stepY);
    fields("giveUpSeconds", _giveUpSeconds);
}

const BoxCollider* ArcherZone::NearestTrigger(Vec3 position, Vec3& inside) const {
    // Our units only chase archers once they are inside a trigger, so an archer outside every trigger
    // could be fought only by those that wander into him.
    const BoxCollider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const EngageZoneTrigger* trigger : _triggers) {
        const Node& node = trigger->GetNode();
        const BoxCollider* box = node.Find<BoxCollider>();
        if (!box)
            continue;
        const Vec3 scale = node.WorldScale();
        const Vec2 half = glm::max(box->Size() * 0.5f - EdgeMargin / Vec2(scale), Vec2(0));
        const Vec2 low = box->Offset() - half, high = box->Offset() + half;
        Vec3 local = node.ToLocal(position);
        local.x = std::clamp(local.x, low.x, high.x);
        local.y = std::clamp(local.y, low.y, high.y);
        Vec3 point = node.ToWorld(local);
        point.z = position.z;
        if (const float distance = glm::distance(Vec2(point), Vec2(position)); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = box;
            inside = point;
        }
    }
    return nearest;
}

Vec3 ArcherZone::Reachable(Vec3 position) const {
    Vec3 best = position;
    NearestTrigger(position, best);
    // An archer in the walls or the meadow is out of everyone's reach.
    const float side = TrackHalfWidth - EdgeMargin;
    best.x = std::clamp(best.x, -side, side);
    return best;
}

void ArcherZone::PlaceGrid(LevelManager& level) {
    // Whole columns only: a remainder that can't fill a row is dropped.
    _enemyCols = _enemiesCount / enemyRows;
    _offsetX = 0.5f - 0.5f * static_cast<float>(_enemyCols);
    _offsetY = 0.5f - 0.5f * static_cast<float>(enemyRows);
    const Node& node = GetNode();
    const Vec3 right = node.Rotation() * Vec3(1, 0, 0);
    const Vec3 up = node.Rotation() * Vec3(0, 1, 0);
    // A row wider than the track closes up to fit it, rather than piling its ends against the walls.
    float room = 2 * (TrackHalfWidth - EdgeMargin);
    Vec3 inside;
    if (const BoxCollider* box = NearestTrigger(node.Position(), inside))
        room = std::min(room, box->Size().x * box->GetNode().WorldScale().x - 2 * EdgeMargin);
    float stepX = _stepX;
    const float span = std::abs(right.x) * _stepX * static_cast<float>(_enemyCols - 1);
    if (span > room)
        stepX *= std::max(room, 0.f) / span;
    for (int i = 0; i < enemyRows; ++i)
        for (int j = 0; j < _enemyCols; ++j) {
            const Vec3 position = node.Position() + stepX * (_offsetX + static_cast<float>(j)) * right +
                                  _stepY * (_offsetY + static_cast<float>(i)) * up;
            if (GuyController* guy = level.AddBadArcherGuy(Reachable(position)))
                ZoneUnits::Add(_zoneBadGuys, *guy);
        }
}

void ArcherZone::Init() {
    _zoneBadGuys.clear();
    _zoneGoodGuys.clear();
    if (LevelManager* level = LevelManager::instance) {
        if (enemyRows > 0) {
            PlaceGrid(*level);
        } else {
            for (int i = 0; i < _enemiesCount; ++i)
                if (GuyController* guy = level->AddBadArcherGuy(Reachable(ScatterPosition())))
                    ZoneUnits::Add(_zoneBadGuys, *guy);
        }
    }
    for (const auto& held : _zoneBadGuys)
        if (GuyController* guy = held.Get()) {
            guy->inMidBattleZone = this;
            guy->SetLevels();
        }
    guyDidEnter = false;
    _sinceLastFall = 0;
    _lastAlive = static_cast<int>(_zoneBadGuys.size());
}

void ArcherZone::CallOff() {
    for (GuyController* guy : _aliveGoodGuys)
        if (guy->state == GuyState::RunningToTargetGuy &&
            std::find(_aliveBadGuys.begin(), _aliveBadGuys.end(), guy->TargetGuy()) != _aliveBadGuys.end())
            guy->state = GuyState::Running;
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
    // The fight's clock runs while our units are in it, and starts again whenever an archer falls. An
    // archer left standing where nobody can get at him would otherwise draw the crowd for ever.
    const int alive = static_cast<int>(_aliveBadGuys.size());
    const bool wasGivenUp = GaveUp();
    if (alive < _lastAlive)
        _sinceLastFall = 0;
    else if (!_aliveGoodGuys.empty())
        _sinceLastFall += Time::Delta();
    _lastAlive = alive;
    if (GaveUp()) {
        // Those still chasing run on up the track; a unit that meets an archer on its way still fights him.
        if (!wasGivenUp)
            CallOff();
        if (!_allGoodGuys.empty())
            ZoneUnits::PairRunning(_aliveBadGuys, _allGoodGuys);
        return;
    }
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
