#include "gameplay/crowd/pickups/Coin.h"

#include "app/feedback/HapticManager.h"
#include "commons/interpolation/Interpolate.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"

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
    _available = true;
    if (_rotationTarget)
        _defaultHeight = _rotationTarget->LocalPosition().z;
}

void Coin::Init() {
    _glowing = false;
    if (_rotationTarget) {
        _rotationTarget->SetActive(true);
        const Vec3 at = GetNode().Position();
        // Neighbours start at different angles, so a row of gems doesn't turn in step.
        _rotationTarget->SetLocalRotation(Euler(0, 0, (at.x + at.y) * _degreesPerWorldUnit));
    }
    if (_collider)
        _collider->SetEnabled(true);
    if (_glow)
        _glow->GetNode().SetLocalScale(0);
}

void Coin::TriggerEnter(Collider& other) {
    // Only soldiers pick gems up; a stray body on the track does not.
    if (!_available || !GuyPoolManager::Instance().GetGuyForCollider(&other))
        return;
    _available = false;
    PickUp();
    if (const auto tune = KvGameManager::gameGlobalsRemoteTune(); tune && tune->hapticGems)
        if (HapticManager* haptics = HapticManager::instance)
            haptics->Vibrate(HapticTypes::LightImpact);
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
    if (_rotationTarget)
        _rotationTarget->SetActive(false);
    OnCoinPickedUp(*this);
}

void Coin::Update() {
    const float delta = Time::Delta();
    if (_rotationTarget) {
        _rotationTarget->SetRotation(Euler(0, 0, -_rotationSpeed * delta) * _rotationTarget->Rotation());
        Vec3 local = _rotationTarget->LocalPosition();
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
    const float alpha =
        Interpolate::Between(1.f, 0.f).In(GlowFadeTime).WithDelay(_glowSizeSeconds).At(_timePassed, false);
    _glow->color.a = alpha;
    if (alpha <= 0)
        _glowing = false;
}

template class Registered<Coin>;

} // namespace fortsack
