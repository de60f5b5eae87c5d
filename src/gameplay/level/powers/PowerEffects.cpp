#include "gameplay/level/powers/PowerEffects.h"

#include "commons/math/KvLerp.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Node.h"
#include "flow/SettingsView.h"

#include <algorithm>

namespace fortsack {

namespace {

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

void LightningScript::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields("lifetime", lifetime);
}

void LightningScript::Start() {
    if (AudioSource* source = audioSource; source && SettingsView::SoundOn())
        source->Play();
    CallAfter("Clear", lifetime, [this] { GetNode().Destroy(); });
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

template class Registered<LightningScript>;
template class Registered<WaterScript>;

} // namespace fortsack
