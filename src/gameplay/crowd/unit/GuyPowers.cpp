// What powers and rewarded features do to a unit: burning, healing, freezing, conversion, invincibility.
#include "app/KvGameGlobals.h"
#include "commons/math/KvLerp.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/CuteBossScript.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

namespace fortsack {

namespace {

constexpr float BossBurnShare = 0.01f; // a boss's burn damage is a percentage
constexpr float FreezeSetupSeconds = 8;
constexpr float ThawMin = 4, ThawRange = 5;
constexpr float ConvertBossShare = 0.1f;
// The ice a frozen unit wears comes from the pool that the level's first build fills; the others are new.
constexpr const char* FreezeEffect = "Units/FreezeFXParent";
constexpr const char* ThawEffect = "Units/FreezeExplode";
constexpr const char* BurnEffect = "Powers/FireDeath";
constexpr float SwellSeconds = 0.25f, SettleSeconds = 0.5f;

Node* EffectParent() {
    WorldObject* world = WorldObject::instance;
    return world ? world->bushParentNode.Get() : nullptr;
}

Node* NewEffect(const std::string& path, Vec3 position) {
    PrefabManager* prefabs = PrefabManager::instance;
    Node* effect = prefabs ? prefabs->GetNewInstance(path) : nullptr;
    if (effect) {
        effect->SetParent(EffectParent());
        effect->SetPosition(position);
    }
    return effect;
}

} // namespace

// Damage is a share of the full health, not points: with a scaledMaxHealth of 200, 0.5 takes 100
// from an ordinary unit, while a boss loses 1 for the same value.
void GuyController::Burn(float damage) {
    SetHealth(_currentHealth - scaledMaxHealth * damage * (IsBoss ? BossBurnShare : 1.f));
    if (_currentHealth <= 0) {
        _targetGuy = nullptr;
        NewEffect(BurnEffect, GetNode().Position());
        Die(true, false);
    }
}

void GuyController::Heal(float fraction) {
    // Capped at full health: 90 of 100 healed by 0.25 gives 100, not 115.
    SetHealth(std::min(_currentHealth + scaledMaxHealth * fraction, scaledMaxHealth));
}

void GuyController::Freeze() {
    isFrozen = willFreeze = true;
    // A fallback: Update thaws the unit after this time if DidFreeze hasn't come to clear
    // willFreeze and, for an ordinary unit, set the real thaw time.
    _unfreezeTime = Time::Now() + FreezeSetupSeconds;
    if (_animator)
        _animator->SetEnabled(false);
    if (cuteBoss) {
        cuteBoss->SetEnabled(false);
        if (cuteBoss->cuteAnimator)
            cuteBoss->cuteAnimator->SetEnabled(false);
    }
    // Held in place: only the slow drift of the frozen state moves it.
    if (_rigidbody) {
        _rigidbody->SetVelocity(Vec2(0));
        _rigidbody->SetKind(BodyKind::Kinematic);
    }
    if (PrefabManager* prefabs = PrefabManager::instance)
        if (Node* fx = prefabs->GetPooledInstance(FreezeEffect)) {
            // The effect's own rotation is read before it changes parent and written back after,
            // while its position and scale are reset to the unit's.
            const Quat rotation = fx->LocalRotation();
            fx->SetParent(&GetNode(), Keep::Local);
            fx->SetLocalPosition(Vec3(0));
            fx->SetLocalRotation(rotation);
            fx->SetLocalScale(1);
            fx->SetActive(true);
            _freezeFX = fx;
        }
}

void GuyController::DidFreeze() {
    willFreeze = false;
    if (IsBoss)
        CallAfter("UnFreeze", KvGameGlobals::unfreezeTime, [this] { UnFreeze(); });
    else
        _unfreezeTime = Time::Now() + ThawMin + Random::Value() * ThawRange;
}

void GuyController::UnFreeze() {
    if (_animator)
        _animator->SetEnabled(true);
    if (cuteBoss) {
        cuteBoss->SetEnabled(true);
        if (cuteBoss->cuteAnimator)
            cuteBoss->cuteAnimator->SetEnabled(true);
    }
    // Clearing both flags lets Update steer again, so the animators are switched back on and the
    // body made dynamic in the same call.
    isFrozen = false;
    if (_rigidbody)
        _rigidbody->SetKind(BodyKind::Dynamic);
    if (_freezeFX)
        _freezeFX->Destroy();
    _freezeFX = nullptr;
    willFreeze = false;
    if (IsBoss)
        _freezeFX = NewEffect(ThawEffect, GetNode().Position());
}

void GuyController::Convert() {
    if (IsBoss) {
        // A boss isn't converted but loses a tenth of its full health. If that brings it to zero,
        // the health check in Update ends it.
        SetHealth(_currentHealth - ConvertBossShare * scaledMaxHealth);
        return;
    }
    if (IsGood() || _converting)
        return;
    // Set before the routine starts, so that a second call during the animation can't add a second
    // good unit.
    _converting = true;
    if (LevelManager* level = LevelManager::instance)
        level->BeginConversion(*this);
    StartRoutine("Convert_CR", Conversion());
}

Routine GuyController::Conversion() {
    // Both loops scale from this starting size, so the factors don't build up from step to step.
    // The x scale stands for all three axes.
    const float size = GetNode().LocalScale().x;
    for (const float start = Time::Now(); Time::Now() - start < SwellSeconds;) {
        GetNode().SetLocalScale(size *
                                KvLerp::EaseOutBounce(0.75f, 1.25f, Time::Now() - start, SwellSeconds));
        co_await WaitFixedStep();
    }
    for (const float start = Time::Now(); Time::Now() - start < SettleSeconds;) {
        GetNode().SetLocalScale(size * KvLerp::EaseOutBounce(2.f, 1.f, Time::Now() - start, SettleSeconds));
        co_await WaitFixedStep();
    }
    // The loops stop at the first step past their time, which needn't land on the exact end value,
    // so the size is set outright.
    GetNode().SetLocalScale(size);
    if (LevelManager* level = LevelManager::instance)
        if (GuyController* convert = level->AddGoodGuy(GetNode().Position(), GoodGuyType::GoodGuy))
            convert->_defaultDir = {0, 1};
    // The old unit dies even when no good one could be added. Its position is read above, before
    // Die.
    Die(true, false);
}

// A new call replaces the running timer, which would otherwise end the new period early. With a
// duration of zero or less no timer starts, and the invincibility lasts until something else ends
// it.
void GuyController::SetInvincible(float duration) {
    if (_invincibleRoutine.IsRunning())
        _invincibleRoutine.Stop();
    _invincibleRoutine = {};
    if (duration > 0)
        _invincibleRoutine = StartRoutine(EndInvincibility(duration));
    SetIsInvincible(true);
}

Routine GuyController::EndInvincibility(float duration) {
    co_await WaitSeconds(duration);
    SetIsInvincible(false);
    _invincibleRoutine = {};
}

} // namespace fortsack
