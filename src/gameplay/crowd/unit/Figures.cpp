/*
 * Drives decorative figures that look like units but take no part in the fight. Two of them pick
 * the rounded or the classic body once, when they start, so a later change of quality doesn't
 * reach them while they run. The hopping one then moves just the chosen body, working its height
 * out afresh from the clock each frame. The running one steers and measures itself every fixed
 * step and passes the animation time on once a frame.
 */
#include "gameplay/crowd/unit/Figures.h"

#include "app/KvGameGlobals.h"
#include "commons/interpolation/Interpolate.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/LookMotion.h"

namespace fortsack {

namespace {

/// Shows the rounded body or the classic one, as the quality has it; gives the one shown.
Node* WearBodyStyle(const Ref<Node>& boxy, const Ref<Node>& cute) {
    // Either body may be missing. The unwanted one is hidden all the same, so a figure without the
    // wanted body shows nothing and null comes back.
    const bool rounded = KvGameGlobals::cuteBody;
    if (cute)
        cute->SetActive(rounded);
    if (boxy)
        boxy->SetActive(!rounded);
    return rounded ? cute.Get() : boxy.Get();
}

} // namespace

void SpawnJump::Describe(Fields& fields) {
    fields("height", _height);
    fields("duration", _duration);
    fields("minDelay", _minDelay);
    fields("maxDelay", _maxDelay);
    fields("boxy", _boxy);
    fields("cute", _cute);
}

void SpawnJump::Wake() {
    _target = WearBodyStyle(_boxy, _cute);
    // Drawn once and kept: the hops follow the shared clock, so figures with equal delays would
    // jump in step.
    _delay = Random::Range(_minDelay, _maxDelay);
}

void SpawnJump::Update() {
    if (!_target)
        return;
    Vec3 position = _target->LocalPosition();
    // Negative z is up. A hop rises and rewinds, so at the default duration of 0.2 s it takes 0.4
    // s.
    position.z = Interpolate::Between(0.f, -_height)
                     .In(_duration)
                     .WithExtraLoops(1, LoopMode::Rewind)
                     .WithEase(Ease::EaseOutQuad)
                     .WithDelay(_delay)
                     .Between(0.f, -_height)
                     .In(_duration)
                     .WithExtraLoops(1, LoopMode::Rewind)
                     .WithEase(Ease::EaseOutQuad)
                     .At(Time::Now(), true);
    _target->SetLocalPosition(position);
}

void CrowdControlGuy::Describe(Fields& fields) {
    fields("target", _target);
    fields("maxSpeed", _maxSpeed);
}

void CrowdControlGuy::Wake() {
    _animator = GetNode().Find<GuyAnimator>();
    _force = GetNode().Find<ConstantForce>();
    _body = GetNode().Find<Rigidbody>();
    // The figure's looks hop, face and sway by its own clock, as a unit's do by the unit's.
    if (GuyAnimator* animator = _animator) {
        for (RotateGuy* rotate : GetNode().AllInChildren<RotateGuy>(Search::All))
            rotate->Bind(*animator);
        for (Oscillator* oscillator : GetNode().AllInChildren<Oscillator>(Search::All))
            oscillator->Bind(*animator);
    }
}

void CrowdControlGuy::FixedStep() {
    if (_target && _body && _force) {
        const Vec3 to = _target->Position();
        // The force is replaced, not added to, and its size doesn't depend on the distance: a
        // target at (3, 4) from the body gives (6, 8) at the default 10.
        _force->force = Normalized(Vec2(to.x, to.y) - _body->Position()) * _maxSpeed;
    }
    if (_animator)
        _animator->UpdateRigidbodyInfo();
}

void CrowdControlGuy::LateUpdate() {
    if (_animator)
        _animator->UpdateAnimation();
}

void NeutralGuyScript::Describe(Fields& fields) {
    fields("boxy", _boxy);
    fields("cute", _cute);
}

void NeutralGuyScript::Start() {
    WearBodyStyle(_boxy, _cute);
}

template class Registered<SpawnJump>;
template class Registered<CrowdControlGuy>;
template class Registered<NeutralGuyScript>;

} // namespace fortsack
