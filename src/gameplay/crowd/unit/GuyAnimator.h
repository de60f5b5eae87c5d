#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Rigidbody;

/// Measures its unit's motion every fixed step and, once a frame, raises the animation clock that the
/// parts of the look follow. Each unit's clock is offset at random, so a crowd doesn't move in step.
class GuyAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// Raises `OnAnimationUpdate` with this unit's animation time.
    void UpdateAnimation();
    void UpdateRigidbodyInfo();
    /// As `UpdateRigidbodyInfo`, but reports a quarter of the speed, so big units hop and sway slower.
    void UpdateRigidbodyInfoForLargeKnight();

    /// The length of one animation cycle, in seconds.
    float Duration() const { return _animationsDuration; }

    Event<float> OnAnimationUpdate;
    Vec2 Velocity{0};
    float VelocityMagnitude = 0;
    float VelocitySqrMagnitude = 0;
    /// The squared distance moved during the last fixed step.
    float DeltaPos = 0;

private:
    float _animationsMaxDelay = 0.5f;
    float _animationsDuration = 0.4f;
    Ref<Rigidbody> _rb;
    float _delay = 0;
    Vec3 _previousPos{0};
};

} // namespace fortsack
