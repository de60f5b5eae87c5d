/*
 * Plays the powers' effects as timed routines on scene nodes. For the flame and the gust, Init()
 * ties the effect to a unit and starts Grow(), which drives size and volume in fixed steps, while
 * the trigger callbacks burn or push what they touch. Both hold the unit twice: through a LifeRef
 * for what concerns its present life, and through a plain Ref for the PowerDone() report, after
 * which the effect destroys its own node. The rain's Init() places it and starts its sound, and
 * the one-shot effects run on a timer.
 */
#include "gameplay/level/powers/PowerEffects.h"

#include "commons/math/KvLerp.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/PowerManager.h"

#include <algorithm>

namespace fortsack {

namespace {

// The flame rides on the blade, which points up; it grows from a spark over a second, burns three more and
// dies down.
constexpr Vec3 FlameOnWeapon{0, 0, -0.5f};
constexpr float FlameFadeSeconds = 1;
constexpr float FlameHoldSeconds = 3;
// The gust shrinks to this size too, so a change here shows in both effects.
constexpr float FlameSmallest = 0.01f;
constexpr float FlameLargest = 2;
// Each burn heals the carrier by this share of its health.
constexpr float FlameHeal = 0.05f;

// The gust gathers, speeds up and dies away, a second each, and pushes with this much impulse at unit
// distance; closer than `GustNearest` counts as that close.
constexpr float GustPhaseSeconds = 1;
constexpr float GustTopSpeed = 4;
constexpr float GustSmallest = 0.25f;
constexpr float GustLargest = 0.6f;
constexpr float GustPush = 2;
constexpr float GustNearest = 0.1f;

// The shower's swell and fade, and how long it holds between them.
constexpr float ShowerFadeSeconds = 1;
constexpr float ShowerHoldSeconds = 2;

// The pool grows after the first drops, to at least this size, holds and shrinks.
constexpr float PoolDelaySeconds = 1;
constexpr float PoolGrowSeconds = 2;
constexpr float PoolHoldSeconds = 0.75f;
constexpr float PoolShrinkSeconds = 0.2f;
constexpr float PoolSmallest = 0.01f;
constexpr float PoolLeast = 1;
constexpr float PoolPerDistance = 4;

} // namespace

void OneShotEffect::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields("lifetime", lifetime);
}

void OneShotEffect::Start() {
    if (AudioSource* source = audioSource; source && SettingsView::SoundOn())
        source->Play();
    // The timer starts even when no sound plays, so a muted effect is still cleared away.
    CallAfter("Clear", lifetime, [this] { GetNode().Destroy(); });
}

void FireScript::Describe(Fields& fields) {
    fields("defaultDamage", defaultDamage);
    fields("audioSource", audioSource);
}

void FireScript::Wake() {
    _transform = &GetNode();
    // Init() widens the collider found here, so this has to run first; without a collider that
    // step is skipped.
    _circleCollider2D = GetNode().Find<CircleCollider>();
}

void FireScript::Init(GuyController& guy, float radiusMultiplier, int maxUse, float damageMultiplier) {
    _guy = guy;
    _carrier = guy;
    Node* weapon = guy.currentAppearance && guy.currentAppearance->ActiveWeapon
                       ? &guy.currentAppearance->ActiveWeapon->GetNode()
                       : &guy.GetNode();
    GetNode().SetParent(weapon, Keep::Local);
    GetNode().SetLocalPosition(FlameOnWeapon);
    // Until this is set, the count of 0 makes TriggerEnter() ignore contacts. With 3 uses the
    // flame burns three enemies, then rides on without burning until its time is up.
    _maxUse = maxUse;
    _finalDamage = defaultDamage * damageMultiplier;
    // The present radius is multiplied, so calling Init() twice on one flame would widen it twice:
    // with a multiplier of 1.5, a radius of 1 becomes 1.5 and then 2.25.
    if (CircleCollider* collider = _circleCollider2D)
        collider->SetRadius(collider->Radius() * radiusMultiplier);
    if (GetNode().IsActiveInHierarchy())
        StartRoutine("Grow_CR", Grow());
}

void FireScript::WhenDisabled() {
    // A carrier that fell goes back to its pool with its looks: the flame must not ride on into their next
    // wearer's life.
    if (!_ended)
        End();
}

// Runs about 5 seconds, 1 to grow, 3 to hold and 1 to die down, unless the carrier falls first.
Routine FireScript::Grow() {
    // The sound setting is read once, so switching it later doesn't change a flame that already
    // burns.
    AudioSource* source = SettingsView::SoundOn() ? audioSource.Get() : nullptr;
    if (source) {
        source->volume = 0;
        source->Play();
    }
    // Time is read from the clock rather than counted in steps, so the phase takes about a second
    // whatever the step length. The last step lies short of the full second, so the flame holds
    // slightly below its full size.
    for (const float start = Time::Now(); Time::Now() - start < FlameFadeSeconds;) {
        const float elapsed = Time::Now() - start;
        GetNode().SetLocalScale(KvLerp::EaseInCubic(FlameSmallest, FlameLargest, elapsed, FlameFadeSeconds));
        if (source)
            source->volume = KvLerp::EaseInOutCubic(0.f, 1.f, elapsed, FlameFadeSeconds);
        co_await WaitFixedStep();
    }
    co_await WaitSeconds(FlameHoldSeconds);
    for (const float start = Time::Now(); Time::Now() - start < FlameFadeSeconds;) {
        const float elapsed = Time::Now() - start;
        GetNode().SetLocalScale(KvLerp::EaseOutCubic(FlameLargest, FlameSmallest, elapsed, FlameFadeSeconds));
        if (source)
            source->volume = KvLerp::EaseInOutCubic(1.f, 0.f, elapsed, FlameFadeSeconds);
        co_await WaitFixedStep();
    }
    End();
}

void FireScript::End() {
    // Set first, so that a disabling brought about by Destroy() doesn't enter End() again and
    // report the flame twice. It also stops further burns.
    _ended = true;
    if (GuyController* carrier = _carrier)
        if (PowerManager* powers = PowerManager::Instance())
            powers->PowerDone(*carrier);
    // Grow() keeps its source in a local that is out of reach here, so the source is stopped
    // whatever the sound setting.
    if (AudioSource* source = audioSource)
        source->Stop();
    GetNode().Destroy();
}

void FireScript::TriggerEnter(Collider& other) {
    if (_maxUse <= 0 || _ended)
        return;
    GuyController* bad = GuyPoolManager::Instance().GetGuyForCollider(&other);
    GuyController* carrier = _guy;
    // Good units, fallen ones and colliders of no unit cost no use. Once the carrier's life is
    // over there is nobody to heal, and the burn is dropped as well.
    if (!bad || bad->IsGood() || bad->IsDead() || !carrier)
        return;
    carrier->Heal(FlameHeal);
    bad->Burn(_finalDamage);
    --_maxUse;
}

void WindScript::Describe(Fields& fields) {
    fields("speed", speed);
    fields("audioSource", audioSource);
}

void WindScript::Init(GuyController& good, GuyController& bad) {
    guy = good;
    _raiser = good;
    GetNode().SetPosition(good.GetNode().Position());
    // The direction is taken once, in the plane, so the gust doesn't follow an enemy that moves
    // aside.
    const Vec2 direction = Normalized(Vec2(bad.GetNode().Position() - good.GetNode().Position()));
    move = Vec3(direction, 0);
    StartRoutine("Grow_CR", Grow());
}

void WindScript::Update() {
    // Adds nothing while the gust gathers, since `speed` is 0 then. At the top speed of 4, a frame
    // of 0.02 seconds moves it 0.08.
    GetNode().SetPosition(GetNode().Position() + move * speed * Time::Delta());
}

Routine WindScript::Grow() {
    AudioSource* source = SettingsView::SoundOn() ? audioSource.Get() : nullptr;
    // Keeps Update() from moving the gust, for the first loop sets the position itself.
    speed = 0;
    if (source) {
        source->volume = 0;
        source->Play();
    }
    for (const float start = Time::Now(); Time::Now() - start < GustPhaseSeconds;) {
        const float elapsed = Time::Now() - start;
        // If the raiser's life ends while the gust gathers, the gust stays where it was and sweeps
        // from there.
        if (const GuyController* raiser = guy)
            GetNode().SetPosition(raiser->GetNode().Position());
        GetNode().SetLocalScale(KvLerp::EaseInCubic(GustSmallest, GustLargest, elapsed, GustPhaseSeconds));
        if (source)
            source->volume = KvLerp::EaseInOutCubic(0.f, 1.f, elapsed, GustPhaseSeconds);
        co_await WaitFixedStep();
    }
    for (const float start = Time::Now(); Time::Now() - start < GustPhaseSeconds;) {
        speed = KvLerp::EaseInOutCubic(1.f, GustTopSpeed, Time::Now() - start, GustPhaseSeconds);
        co_await WaitFixedStep();
    }
    for (const float start = Time::Now(); Time::Now() - start < GustPhaseSeconds;) {
        const float elapsed = Time::Now() - start;
        speed = KvLerp::EaseInOutCubic(GustTopSpeed, 0.f, elapsed, GustPhaseSeconds);
        GetNode().SetLocalScale(KvLerp::EaseOutCubic(GustLargest, FlameSmallest, elapsed, GustPhaseSeconds));
        if (source)
            source->volume = KvLerp::EaseInOutCubic(1.f, 0.f, elapsed, GustPhaseSeconds);
        co_await WaitFixedStep();
    }
    if (GuyController* raiser = _raiser)
        if (PowerManager* powers = PowerManager::Instance())
            powers->PowerDone(*raiser);
    if (source)
        source->Stop();
    GetNode().Destroy();
}

// Called for as long as an overlap lasts, so the impulses add up.
void WindScript::TriggerStay(Collider& other) {
    GuyController* unit = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (unit && unit->IsGood())
        return;
    // The collider may sit on a child of the node with the body. Colliders of no unit get this far
    // too, so loose bodies are pushed as well.
    if (Rigidbody* body = other.GetNode().FindInParents<Rigidbody>()) {
        const Vec2 apart = body->Position() - Vec2(GetNode().Position());
        // Nearer bodies are pushed harder, but one at the gust's very centre has no way to go.
        const float distance = std::max(Length(apart), GustNearest);
        // At distance 0.5 the impulse is 2 / 0.5 = 4; from 0.1 inwards it is held at 20, where the
        // bare division would grow without limit.
        body->AddImpulse(GustPush * Normalized(apart) / distance);
    }
    // Good units have left above, so this breaks an enemy's charge alone.
    if (unit && unit->state == GuyState::RunningToTargetGuy)
        unit->LoseTargetGuy();
}

void WaterScript::Describe(Fields& fields) {
    fields("distance", distance);
    fields("model", model);
    fields("party", party);
    fields("collider2D", collider2D);
    fields("audioSource", audioSource);
}

void WaterScript::Init(Vec3 position, float /*size*/) {
    GetNode().SetPosition(position);
    if (SettingsView::SoundOn())
        StartRoutine("Sound_CR", Sound());
}

// Lasts about 4 seconds: 1 to swell, 2 to hold and 1 to fade. It touches the sound alone, so the
// node stays when it is over.
Routine WaterScript::Sound() {
    AudioSource* source = audioSource;
    if (!source)
        co_return;
    source->volume = 0;
    source->Play();
    for (const float start = Time::Now(); Time::Now() - start < ShowerFadeSeconds;) {
        source->volume = KvLerp::EaseInOutCubic(0.f, 1.f, Time::Now() - start, ShowerFadeSeconds);
        co_await WaitFixedStep();
    }
    // The loop ends before the curve reaches its end, so the full volume is set by hand.
    source->volume = 1;
    co_await WaitSeconds(ShowerHoldSeconds);
    for (const float start = Time::Now(); Time::Now() - start < ShowerFadeSeconds;) {
        source->volume = KvLerp::EaseInOutCubic(1.f, 0.f, Time::Now() - start, ShowerFadeSeconds);
        co_await WaitFixedStep();
    }
    source->Stop();
}

Routine WaterScript::GrowPool() {
    co_await WaitSeconds(PoolDelaySeconds);
    Node* pool = model;
    if (pool)
        pool->SetActive(true);
    const float size = std::max(PoolPerDistance * distance, PoolLeast);
    for (const float start = Time::Now(); Time::Now() - start < PoolGrowSeconds;) {
        if (pool)
            pool->SetLocalScale(
                KvLerp::EaseOutCubic(PoolSmallest, size, Time::Now() - start, PoolGrowSeconds));
        co_await WaitFixedStep();
    }
    if (CircleCollider* collider = collider2D)
        collider->SetEnabled(true);
    if (ParticleSystem* drops = party)
        drops->Stop();
    co_await WaitSeconds(PoolHoldSeconds);
    for (const float start = Time::Now(); Time::Now() - start < PoolShrinkSeconds;) {
        if (pool)
            pool->SetLocalScale(
                KvLerp::EaseInCubic(size, PoolSmallest, Time::Now() - start, PoolShrinkSeconds));
        co_await WaitFixedStep();
    }
    GetNode().Destroy();
}

template class Registered<OneShotEffect>;
template class Registered<LightningScript>;
template class Registered<FireScript>;
template class Registered<WindScript>;
template class Registered<WaterScript>;

} // namespace fortsack
