/*
 * Gives the hero his own form of the elemental powers. Enabling one sets a budget of attacks from
 * the power's damage multiplier, and the tick then pairs a living hero with a target and hands
 * both to the element's strike. Fire works differently, lighting one aura on the hero when
 * enabled, and water also rains once at that moment.
 */
#include "gameplay/level/powers/HeroPowers.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/powers/PowerData.h"
#include "gameplay/level/powers/PowerEffects.h"

#include <cmath>

namespace fortsack {

namespace {

// As the crowd's: a bolt takes this share before the hero's factor.
constexpr float LightningDamage = 0.05f;
// The hero's fire reaches three times as far as a soldier's.
constexpr float FireRadiusMultiplier = 3;

// Rounded down to whole attacks: a multiplier of 2.7 gives 2, and one below 1 gives none.
int HeroBudget(const Power& power) {
    return static_cast<int>(std::floor(power.CurrentDamageMultiplier()));
}

} // namespace

GuyController* PowerTickHero::LivingHero() const {
    GuyController* hero = CurrentHero();
    return hero && !hero->IsDead() ? hero : nullptr;
}

void PowerTickHero::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    Power::OnPowerEnabled(enemies);
    _tickActive = true;
    _remainingAttacks = HeroBudget(*this);
}

void PowerTickHero::Tick() {
    if (!_tickActive)
        return;
    // The hero is checked before a target is taken, so a fallen hero uses none up.
    GuyController* hero = LivingHero();
    if (!hero)
        return;
    if (GuyController* target = TakeTickTarget())
        Strike(*hero, *target);
}

void PowerEarthHero::Strike(GuyController& hero, GuyController& target) {
    ThrowBoulder(hero.GetNode().Position(), target.GetNode().Position());
}

void PowerWindHero::Strike(GuyController& hero, GuyController& target) {
    // The hero isn't held as a carrier: its next gust waits only on the tick.
    if (Node* gust = PlaceEffect("Powers/WindEffect", hero.GetNode().Position()))
        if (WindScript* wind = gust->Find<WindScript>())
            wind->Init(hero, target);
}

void PowerFireHero::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    // Calls the root version directly, so the tick isn't switched on here; the budget goes to the
    // aura instead.
    Power::OnPowerEnabled(enemies);
    _remainingAttacks = HeroBudget(*this);
    // The aura rides on the hero: a fallen hero lights none.
    GuyController* hero = CurrentHero();
    if (!hero || hero->IsDead())
        return;
    PrefabManager* prefabs = PrefabManager::instance;
    if (Node* flame = prefabs ? prefabs->GetNewInstance("Powers/FireEffect") : nullptr) {
        // An instance without the script could do nothing, so it is destroyed instead of being
        // left in the scene.
        if (FireScript* fire = flame->Find<FireScript>())
            fire->Init(*hero, FireRadiusMultiplier, _remainingAttacks, CurrentDamageMultiplier());
        else
            flame->Destroy();
    }
}

void PowerIceHero::Strike(GuyController& /*hero*/, GuyController& target) {
    target.Freeze();
    target.DidFreeze();
}

void PowerLightningHero::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    PowerTickHero::OnPowerEnabled(enemies);
    // Set after the base call, so that it has the last word: the next tick is due one full
    // cooldown from now.
    _nextTick = Time::Now() + _powerData->coolDown;
}

void PowerLightningHero::Strike(GuyController& /*hero*/, GuyController& target) {
    // Read before the damage, so the effect's place doesn't depend on what the hit does to the
    // target.
    const Vec3 at = target.GetNode().Position();
    // A multiplier of 3 makes this 0.15.
    target.Damage(CurrentDamageMultiplier() * LightningDamage);
    PlaceEffect("Powers/LightningEffect", at);
}

void PowerWaterHero::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    PowerTickHero::OnPowerEnabled(enemies);
    // The rain needs a living hero at the moment of enabling; it isn't tried again later here.
    if (LivingHero())
        Rain();
}

void PowerWaterHero::Strike(GuyController& /*hero*/, GuyController& target) {
    target.Convert();
}

} // namespace fortsack
