/*
 * Gives each crowd power its battle behaviour on top of the base class's budget of attacks. Earth,
 * wind and fire answer an enemy contact, provided that a shared check of budget, carrier and
 * cool-down passes. Ice, lightning and water poll for a due target in each tick and apply their
 * effect to the unit they get. The enabling call must come first, since it fills the enemy list
 * and the budget that the strikes draw on. Two base-class helpers, the boulder throw and the rain,
 * are defined here too.
 */
#include "gameplay/level/powers/LegacyPowers.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/powers/BoulderScript.h"
#include "gameplay/level/powers/PowerData.h"
#include "gameplay/level/powers/PowerEffects.h"

#include <glm/geometric.hpp>

namespace fortsack {

namespace {

// A lightning bolt takes this share of a boss's or hero's health, and an ordinary unit's life.
constexpr float LightningDamage = 0.05f;

// A boulder is thrown at this speed towards the enemy; the fire's reach is doubled and burns at most ten.
constexpr float BoulderSpeed = 5;
constexpr float FireRadiusMultiplier = 2;
constexpr int FireMaxBurns = 10;

// Compares by identity against the unit that each reference still yields. A power that has no list
// counts as carrying nothing.
bool Carries(const std::optional<std::vector<LifeRef<GuyController>>>& guysWithPower,
             const GuyController& good) {
    if (!guysWithPower)
        return false;
    for (const LifeRef<GuyController>& carrier : *guysWithPower)
        if (carrier.Get() == &good)
            return true;
    return false;
}

// What the three contact powers share: a budget of strikes, at most one per cool-down (strictly after it,
// so even a cool-down of 0 allows one an instant), and none from a unit whose effect still runs.
bool ContactAttackAllowed(const std::optional<std::vector<LifeRef<GuyController>>>& guysWithPower,
                          const GuyController& good, int remainingAttacks, float coolDown,
                          float lastContactTime) {
    // With a cool-down of 2 and a last contact at 10, a touch at 12 is refused and one at 12.1
    // passes. The initial last contact of -1 lets a cool-down of 0.5 pass at time 0 already.
    return remainingAttacks > 0 && !Carries(guysWithPower, good) && coolDown < Time::Now() - lastContactTime;
}

} // namespace

void PowerEarth::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    // Starts an empty carrier list for the battle. Carriers left over from the battle before are
    // forgotten, so they may strike again.
    _guysWithPower.emplace();
}

void PowerEarth::OnEnemyHit(GuyController& good, GuyController& bad) {
    if (!ContactAttackAllowed(_guysWithPower, good, _remainingAttacks, _powerData->coolDown,
                              _lastContactTime))
        return;
    // Both positions are read at the moment of contact, so the boulder's course is fixed and
    // doesn't follow a target that moves on.
    ThrowBoulder(good.GetNode().Position(), bad.GetNode().Position());
    // The thrower isn't held: it throws again after the cool-down.
    _lastContactTime = Time::Now();
    --_remainingAttacks;
}

void PowerWind::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    // The list must exist before the first contact, because `OnEnemyHit` appends through the
    // optional without testing it.
    _guysWithPower.emplace();
}

void PowerWind::OnEnemyHit(GuyController& good, GuyController& bad) {
    if (!ContactAttackAllowed(_guysWithPower, good, _remainingAttacks, _powerData->coolDown,
                              _lastContactTime))
        return;
    if (Node* gust = PlaceEffect("Powers/WindEffect", good.GetNode().Position()))
        if (WindScript* wind = gust->Find<WindScript>()) {
            // Only a gust that really started makes its unit a carrier. Otherwise the unit would
            // be barred with no running effect to end the bar through `RemoveGuy`.
            wind->Init(good, bad);
            _guysWithPower->emplace_back(good);
        }
    // The cool-down restarts and an attack is spent even when no gust could be made, so a missing
    // template can't cause a new try at every contact.
    _lastContactTime = Time::Now();
    --_remainingAttacks;
}

void PowerFire::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    _guysWithPower.emplace();
}

void PowerFire::OnEnemyHit(GuyController& good, GuyController& /*bad*/) {
    if (!ContactAttackAllowed(_guysWithPower, good, _remainingAttacks, _powerData->coolDown,
                              _lastContactTime))
        return;
    // The flame is taken straight from the pool, not through `PlaceEffect`, so it is neither put
    // under the world's decoration nor positioned here; it is handed only its unit.
    PrefabManager* prefabs = PrefabManager::instance;
    if (Node* flame = prefabs ? prefabs->GetNewInstance("Powers/FireEffect") : nullptr)
        if (FireScript* fire = flame->Find<FireScript>()) {
            // The unit is listed before the flame starts, so it already counts as a carrier while
            // `Init` runs.
            _guysWithPower->emplace_back(good);
            fire->Init(good, FireRadiusMultiplier, FireMaxBurns, 1);
        }
    _lastContactTime = Time::Now();
    --_remainingAttacks;
}

void PowerIce::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    _tickActive = true;
}

// The target returned is visible, alive and not yet frozen, and its attack is already paid for.
// With no target, nothing happens in this frame and the next one asks again.
void PowerIce::Tick() {
    if (!_tickActive)
        return;
    if (GuyController* target = TakeTickTarget()) {
        target->Freeze();
        target->DidFreeze();
    }
}

void PowerLightning::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    _tickActive = true;
}

void PowerLightning::Tick() {
    if (!_tickActive)
        return;
    if (GuyController* target = TakeTickTarget()) {
        // The position is taken before the damage, so the bolt's place doesn't depend on what the
        // damage does to the unit.
        const Vec3 at = target->GetNode().Position();
        target->Damage(LightningDamage);
        PlaceEffect("Powers/LightningEffect", at);
    }
}

void PowerWater::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    // The rain needs the enemy list that the base call has just filled. It spends none of the
    // budget, which is left whole for the conversions in `Tick`.
    Rain();
    _tickActive = true;
}

void PowerWater::Tick() {
    if (!_tickActive)
        return;
    if (GuyController* target = TakeTickTarget())
        target->Convert();
}

// From (0, 0, 0) to (4, 0, 0) the boulder appears at (2, 0, 0) with velocity (5, 0). The direction
// is normalised, so the distance doesn't change the speed, and z is dropped from it. The dust is
// placed even when no boulder could be made.
void Power::ThrowBoulder(Vec3 from, Vec3 to) {
    if (Node* boulder = PlaceEffect("Powers/EarthBoulder", (from + to) * 0.5f)) {
        if (BoulderScript* script = boulder->Find<BoulderScript>())
            script->Init(1);
        if (Rigidbody* body = boulder->Find<Rigidbody>())
            body->SetVelocity(BoulderSpeed * Normalized(Vec2(to - from)));
    }
    PlaceEffect("Powers/EarthEffect", from);
}

// Finds the nearest and the farthest enemy in one pass, both measured from the world's origin and
// not from each other. For enemies at distances 4, 7 and 10 and a strength of 0.5, the rain is
// centred on the one at 4 and `Init` receives 5.
void Power::Rain() {
    const GuyController* nearest = nullptr;
    float nearestDistance = 0;
    float farthest = 0;
    for (const LifeRef<GuyController>& unit : _enemies) {
        const GuyController* guy = unit;
        if (!guy)
            continue;
        const float distance = glm::length(guy->GetNode().Position());
        // The null test accepts the first living enemy, whatever its distance; the starting 0
        // alone would never be beaten.
        if (!nearest || distance < nearestDistance) {
            nearest = guy;
            nearestDistance = distance;
        }
        farthest = std::max(farthest, distance);
    }
    if (!nearest)
        return;
    if (Node* rain = PlaceEffect("Powers/WaterEffect", nearest->GetNode().Position()))
        if (WaterScript* water = rain->Find<WaterScript>())
            water->Init(nearest->GetNode().Position(), _powerData->powerStrength * farthest);
}

} // namespace fortsack
