/*
 * Takes a gem from lying on the track to being spent. Wake keeps the authored radius and height,
 * and must run before Init, which sets the reach and who may take the gem from the level's power.
 * TriggerEnter claims the gem and either calls PickUp at once or starts a flight that Update
 * advances through Fly and that ends in PickUp. PickUp starts the glow, which Update then plays
 * out.
 */
#include "gameplay/crowd/pickups/Coin.h"

#include "app/feedback/HapticManager.h"
#include "commons/interpolation/Interpolate.h"
#include "commons/math/KvLerp.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/PowerManager.h"

namespace fortsack {

void Coin::Describe(Fields& fields) {
    fields("rotationTarget", _rotationTarget);
    fields("rotationSpeed", _rotationSpeed);
    fields("pickUpFX", _pickUpFX);
    fields("sound", _sound);
    fields("glow", _glow);
    fields("glowMaxDiameter", _glowMaxDiameter);
    fields("glowSizeSeconds", _glowSizeSeconds);
    fields("degreesPerWorldUnit", _degreesPerWorldUnit);
}

void Coin::Wake() {
    _collider = GetNode().Find<Collider>();
    if (const CircleCollider* circle = GetNode().Find<CircleCollider>())
        _authoredRadius = circle->Radius();
    _available = true;
    // Read before the hop first moves the target; Update measures each hop from this height.
    if (_rotationTarget)
        _defaultHeight = _rotationTarget->LocalPosition().z;
}

void Coin::Init() {
    _glowing = false;
    if (_rotationTarget) {
        _rotationTarget->SetActive(true);
        // With the default 20 degrees per unit, gems at (1, 2) and (1, 3) start at 60 and 80
        // degrees.
        const Vec3 at = GetNode().Position();
        // Neighbours start at different angles, so a row of gems doesn't turn in step.
        _rotationTarget->SetLocalRotation(Euler(0, 0, (at.x + at.y) * _degreesPerWorldUnit));
    }
    if (_collider)
        _collider->SetEnabled(true);
    if (_glow)
        _glow->GetNode().SetLocalScale(0);
    // The magnet, when it is the level's power, reaches farther.
    const PowerManager* powers = PowerManager::Instance();
    const std::optional<float> reach = powers ? powers->CoinMagnetRadius() : std::nullopt;
    _magnetised = reach.has_value();
    // A reach exists only when there is a manager, so testing _magnetised first also guards the
    // pointer.
    _heroOnly = _magnetised && powers->IsHeroEnabled();
    // Without a magnet this puts the authored radius back, undoing the wider reach of an earlier
    // level.
    if (CircleCollider* circle = GetNode().Find<CircleCollider>())
        circle->SetRadius(reach.value_or(_authoredRadius));
}

void Coin::TriggerEnter(Collider& other) {
    // Only soldiers pick gems up; a stray body on the track does not.
    GuyController* soldier = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (!_available || !soldier || (_magnetised && _heroOnly && soldier->GuyType() != GoodGuyType::GoodHero))
        return;
    // Claimed at the touch, not on arrival, so a second soldier entering the trigger during the
    // flight can't take the gem too.
    _available = false;
    if (!_magnetised) {
        PickUp();
    } else if (!_sucking) {
        _sucking = true;
        _elapsedTime = 0;
        _suckStartPos = GetNode().Position();
        // The duration is fixed by the distance at the touch: 4 units give 2 s, even if the
        // soldier runs on meanwhile.
        _suckDuration = SuckSecondsPerUnit * glm::distance(_suckStartPos, other.GetNode().Position());
        _suckTarget = &other.GetNode();
        // Update skips the hop during the flight, so a gem caught in mid-hop would otherwise fly
        // with that extra height.
        if (_rotationTarget) {
            Vec3 local = _rotationTarget->LocalPosition();
            local.z = _defaultHeight;
            _rotationTarget->SetLocalPosition(local);
        }
    }
    if (const auto tune = KvGameManager::gameGlobalsRemoteTune(); tune && tune->hapticGems)
        if (HapticManager* haptics = HapticManager::instance)
            haptics->Vibrate(HapticTypes::LightImpact);
}

bool Coin::Fly(float delta) {
    _elapsedTime += delta;
    // The target's place is read anew each frame, so the gem follows a moving soldier. A null
    // target ends the flight at once, and the gem is still picked up.
    if (const Node* target = _suckTarget; target && _elapsedTime <= _suckDuration) {
        // Up is negative z here, as in the hop, so subtracting ends the flight above the soldier.
        GetNode().SetPosition(KvLerp::EaseInCubic(_suckStartPos, target->Position() - Vec3(0, 0, SuckAbove),
                                                  _elapsedTime, _suckDuration));
        return true;
    }
    _sucking = false;
    PickUp();
    return false;
}

void Coin::PickUp() {
    _glowing = true;
    _timePassed = 0;
    if (_collider)
        _collider->SetEnabled(false);
    if (_pickUpFX)
        _pickUpFX->Play();
    if (_sound)
        _sound->Play();
    // Only the turning part is hidden, not this node, whose Update still has the glow to play.
    if (_rotationTarget)
        _rotationTarget->SetActive(false);
    // Raised last, so handlers find the gem already hidden and its collider off.
    OnCoinPickedUp(*this);
}

void Coin::Update() {
    const float delta = Time::Delta();
    if (_rotationTarget)
        _rotationTarget->SetRotation(Euler(0, 0, -_rotationSpeed * delta) * _rotationTarget->Rotation());
    // Once Fly has arrived it returns false, and the same frame goes on to start the glow.
    if (_sucking && Fly(delta))
        return;
    if (_rotationTarget) {
        Vec3 local = _rotationTarget->LocalPosition();
        // The phase comes from the shared game clock, not from a timer per gem, which keeps the
        // wave in step. In each 2.5 s period a gem rests for 2 s, then rises and returns in 0.25 s
        // each; one 10 units farther along y does so 1 s later.
        local.z = Interpolate::Between(_defaultHeight, _defaultHeight - HopHeight)
                      .In(HopTime)
                      .WithExtraLoops(1, LoopMode::Rewind)
                      .WithEase(Ease::EaseOutQuad)
                      .WithDelay(HopRest)
                      .At(Wrap(Time::Now() - GetNode().Position().y * HopWavePerUnit, HopPeriod), true);
        _rotationTarget->SetLocalPosition(local);
    }
    if (!_glowing || !_glow)
        return;
    _timePassed += delta;
    _glow->GetNode().SetLocalScale(Interpolate::Between(0.f, _glowMaxDiameter)
                                       .In(_glowSizeSeconds)
                                       .WithEase(Ease::EaseOutQuad)
                                       .At(_timePassed, false));
    // The fade waits for the swelling to end: by default the glow reaches full size at 0.3 s and
    // is gone at 0.5 s, which stops the effect.
    const float alpha =
        Interpolate::Between(1.f, 0.f).In(GlowFadeTime).WithDelay(_glowSizeSeconds).At(_timePassed, false);
    _glow->color.a = alpha;
    if (alpha <= 0)
        _glowing = false;
}

template class Registered<Coin>;

} // namespace fortsack
