/*
 * Measures a unit's motion and hands out its animation time. Nothing here runs by itself after
 * waking: the owner calls one of the two measuring methods each fixed step and the clock once a
 * frame.
 */
#include "gameplay/crowd/unit/GuyAnimator.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace fortsack {

namespace {
// A large knight's measured velocity is halved, and its squared length quartered once more.
constexpr float LargeKnightVelocityScale = 0.5f;
constexpr float LargeKnightSqrScale = 0.25f;
} // namespace

void GuyAnimator::Describe(Fields& fields) {
    fields("animationsMaxDelay", _animationsMaxDelay);
    fields("animationsDuration", _animationsDuration);
}

void GuyAnimator::Wake() {
    _rb = GetNode().FindInParents<Rigidbody>();
    _delay = Random::Range(0.f, _animationsMaxDelay);
    // Without this the first measured move would be the whole distance from the origin.
    _previousPos = GetNode().Position();
}

void GuyAnimator::UpdateAnimation() {
    OnAnimationUpdate(Time::Now() - _delay);
}

void GuyAnimator::UpdateRigidbodyInfo() {
    const Vec3 position = GetNode().Position();
    // A second call within the same step would measure no move at all.
    DeltaPos = glm::dot(position - _previousPos, position - _previousPos);
    _previousPos = position;
    Velocity = _rb ? _rb->Velocity() : Vec2(0);
    VelocitySqrMagnitude = glm::dot(Velocity, Velocity);
    VelocityMagnitude = std::sqrt(VelocitySqrMagnitude);
}

void GuyAnimator::UpdateRigidbodyInfoForLargeKnight() {
    const Vec3 position = GetNode().Position();
    DeltaPos = glm::dot(position - _previousPos, position - _previousPos);
    _previousPos = position;
    Velocity = (_rb ? _rb->Velocity() : Vec2(0)) * LargeKnightVelocityScale;
    // A body speed of 4 gives a velocity of length 2, a square of 1 and a magnitude of 1, so the
    // magnitude isn't the length of `Velocity`.
    VelocitySqrMagnitude = glm::dot(Velocity, Velocity) * LargeKnightSqrScale;
    VelocityMagnitude = std::sqrt(VelocitySqrMagnitude);
}

template class Registered<GuyAnimator>;

} // namespace fortsack
