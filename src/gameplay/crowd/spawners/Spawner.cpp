/*
 * Turns a good unit's touch on a pickup into a new crowd member. A plain pickup adds its unit
 * inside the trigger call; under the magnet the touch starts a flight, which Update advances until
 * its time is up or its target is gone. Enabling must come before either path, since it sets the
 * collider's radius and picks the mode. The large knight has no flight and joins on the touch
 * itself.
 */
#include "gameplay/crowd/spawners/Spawner.h"

#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "commons/math/KvLerp.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/spawners/SpawnZone.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"

namespace fortsack {

namespace {

// A collider with no unit behind it counts as not good.
bool IsGoodGuy(const Collider& collider) {
    const GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&collider);
    return guy && guy->IsGood();
}

/// Past the checkpoint height the first pickup of each object makes the run's checkpoint call, after the
/// line given, if any.
void PassesCheckpoint(const Node& node, bool& done, std::string_view line = {}) {
    // At or below the limit the flag stays false, so the same object can still make the call on a
    // later pickup.
    if (done || node.Position().y <= KvGameGlobals::checkpointFSLimit)
        return;
    done = true;
    if (!line.empty())
        Log::Info("{}", line);
    if (KvGameManager* game = KvGameManager::instance)
        game->CheckpointFS();
}

} // namespace

void Spawner::Describe(Fields& fields) {
    fields("type", type);
}

void Spawner::Wake() {
    // This must be read before WhenEnabled replaces the radius, or the magnet's reach would be
    // taken for the authored one.
    if (const CircleCollider* circle = GetNode().Find<CircleCollider>())
        _authoredRadius = circle->Radius();
}

void Spawner::WhenEnabled() {
    if (sucking) {
        // Shown again in mid-flight, by a restart: back to where it lay.
        sucking = false;
        GetNode().SetPosition(_suckStartPos);
    }
    const PowerManager* powers = PowerManager::Instance();
    const std::optional<float> reach = powers ? powers->UnitPickupMagnetRadius() : std::nullopt;
    magnet = reach.has_value();
    // Without the magnet the authored radius is written back, so a reach set for an earlier level
    // does not linger.
    if (CircleCollider* circle = GetNode().Find<CircleCollider>())
        circle->SetRadius(reach.value_or(_authoredRadius));
}

void Spawner::TriggerEnter(Collider& other) {
    // SpawnGuy switches the node off, so a further touch reported after it is turned away here and
    // adds no second unit.
    if (!GetNode().IsActiveInHierarchy() || !IsGoodGuy(other))
        return;
    if (!magnet) {
        SpawnGuy();
        return;
    }
    if (sucking)
        return;
    sucking = true;
    _elapsedTime = 0;
    _suckStartPos = GetNode().Position();
    // The duration is fixed at the touch: a soldier 5 units away gives 0.4 × 5 = 2 seconds,
    // however he moves afterwards.
    _suckDuration = SuckSecondsPerUnit * Length(other.GetNode().Position() - _suckStartPos);
    _suckTarget = &other.GetNode();
}

void Spawner::Update() {
    if (!sucking)
        return;
    _elapsedTime += Time::Delta();
    // The end point follows the soldier's current position. If he is gone, the flight ends early
    // and the unit appears where the pickup then is.
    if (_elapsedTime <= _suckDuration && _suckTarget) {
        GetNode().SetPosition(
            KvLerp::EaseInCubic(_suckStartPos, _suckTarget->Position(), _elapsedTime, _suckDuration));
        return;
    }
    Log::Info("suck spawn");
    sucking = false;
    SpawnGuy();
}

void Spawner::SpawnGuy() {
    OnSpawn();
    if (LevelManager* level = LevelManager::instance)
        if (GuyController* guy = level->AddGoodGuy(GetNode().Position(), type))
            guy->SetLevels();
    PassesCheckpoint(GetNode(), guyDidEnter);
    GetNode().SetActive(false);
}

const std::vector<Ref<Spawner>>& SpawnZone::Spawns() {
    // The flag, not an empty list, marks the search as done, so a zone without pickups is searched
    // just once.
    if (!_found) {
        _found = true;
        for (Spawner* spawner : GetNode().AllInChildren<Spawner>(Search::All))
            _spawns.emplace_back(spawner);
    }
    return _spawns;
}

void SpawnZone::ResetSpawners() {
    for (const Ref<Spawner>& spawner : Spawns())
        if (spawner)
            spawner->GetNode().SetActive(true);
}

void LargeKnightSpawner::Describe(Fields& fields) {
    fields("oldAppearance", oldAppearance);
    fields("cuteAppearance", cuteAppearance);
}

void LargeKnightSpawner::Wake() {
    const bool cute = KvGameGlobals::cuteBody;
    if (oldAppearance)
        oldAppearance->GetNode().SetActive(!cute);
    if (cuteAppearance)
        cuteAppearance->GetNode().SetActive(cute);
    if (AppearanceScript* shown = cute ? cuteAppearance.Get() : oldAppearance.Get())
        shown->Setup(KvPlayerData::attack(), KvPlayerData::defense(), true, cute);
}

void LargeKnightSpawner::TriggerEnter(Collider& other) {
    if (guyDidEnter || !GetNode().IsActiveInHierarchy() || !IsGoodGuy(other))
        return;
    OnSpawn();
    if (LevelManager* level = LevelManager::instance)
        if (GuyController* knight = level->AddGoodGuy(GetNode().Position(), GoodGuyType::LargeKnight)) {
            knight->SetLevels();
            knight->SetRotation(EulerAngles(GetNode().Rotation()).z + 180);
        }
    PassesCheckpoint(GetNode(), guyDidEnter, "guyDidEnter");
    GetNode().SetActive(false);
    // Set after the checkpoint call, which does nothing once the flag is true. Below the height
    // limit this line is what records that the knight has joined.
    guyDidEnter = true;
}

template class Registered<Spawner>;
template class Registered<SpawnZone>;
template class Registered<LargeKnightSpawner>;

} // namespace fortsack
