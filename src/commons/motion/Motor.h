#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// Moves its node along a commanded direction, speeding up to a top speed and slowing to rest when
/// stopped, optionally turning to face where it goes.
class Motor : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void Wake() override;
    void Update() override;

    /// Heads for `direction` (normalised here) and speeds up.
    void Move(Vec3 direction);
    /// Slows to rest.
    void Stop() { _accelerating = false; }

    /// Units per second at the top; never below 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(0.f, speed); }
    float SecondsToSpeed() const { return _secondsToSpeed; }
    void SetSecondsToSpeed(float seconds) { _secondsToSpeed = std::max(0.f, seconds); }
    float SecondsToStop() const { return _secondsToStop; }
    void SetSecondsToStop(float seconds) { _secondsToStop = std::max(0.f, seconds); }
    bool ForwardAllign() const { return _forwardAllign; }
    void SetForwardAllign(bool allign) { _forwardAllign = allign; }
    float CurrentSpeed() const { return _currentSpeed; }
    /// The node's facing: its rotation applied to +z.
    Vec3 GetForward() const;

private:
    float _speed = 0;
    float _secondsToSpeed = 0;
    float _secondsToStop = 0;
    bool _forwardAllign = false;
    bool _moveAlongForward = false;
    /// Degrees per update, not per second.
    float _maxDegreesDelta = 0;
    bool _freezePositionX = false;
    bool _freezePositionY = false;
    bool _freezePositionZ = false;

    bool _accelerating = false;
    float _currentSpeed = 0;
    Vec3 _currentDir{0};
    Quat _targetRot{1, 0, 0, 0};
};

} // namespace fortsack
