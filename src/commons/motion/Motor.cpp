/*
 * Drives a node by a speed that ramps up after Move and down after Stop. Move and Stop only record
 * what is wanted; Update does the turning, changes the speed and then shifts the node, in that
 * order. The direction survives Stop, so the node coasts along it while it slows.
 */
#include "commons/motion/Motor.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace fortsack {

namespace {

/// The speed gained or lost in `delta` seconds when the whole change takes `seconds`; all of it at once
/// when it takes no time.
float SpeedChange(float speed, float seconds, float delta) {
    return seconds > 0 ? speed / seconds * delta : speed;
}

} // namespace

void Motor::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("secondsToSpeed", _secondsToSpeed);
    fields("secondsToStop", _secondsToStop);
    fields("forwardAllign", _forwardAllign);
    fields("moveAlongForward", _moveAlongForward);
    fields("maxDegreesDelta", _maxDegreesDelta);
    fields("freezePositionX", _freezePositionX);
    fields("freezePositionY", _freezePositionY);
    fields("freezePositionZ", _freezePositionZ);
}

void Motor::Check() const {
    if (_speed < 0 || _secondsToSpeed < 0 || _secondsToStop < 0)
        throw std::invalid_argument("speed, secondsToSpeed and secondsToStop can't be negative");
}

void Motor::Wake() {
    // Until the first Move, an aligning motor then holds its own rotation instead of turning to
    // the field's default.
    _targetRot = GetNode().Rotation();
}

void Motor::Move(Vec3 direction) {
    _currentDir = Normalized(direction);
    // A direction without length gives nothing to face, so the last target rotation stays.
    if (Length(_currentDir) > 0)
        _targetRot = LookRotation(_currentDir, Vec3(0, 0, -1));
    _accelerating = true;
}

Vec3 Motor::GetForward() const {
    return GetNode().Rotation() * Vec3(0, 0, 1);
}

void Motor::Update() {
    Node& node = GetNode();
    const float delta = Time::Delta();
    Vec3 direction = _currentDir;
    if (_forwardAllign) {
        node.SetRotation(RotateTowards(node.Rotation(), _targetRot, _maxDegreesDelta));
        // Read after the turn above, so the movement follows this update's facing and curves while
        // the node is still turning.
        if (_moveAlongForward)
            direction = GetForward();
    }
    const float change = _accelerating ? SpeedChange(_speed, _secondsToSpeed, delta)
                                       : -SpeedChange(_speed, _secondsToStop, delta);
    // With _speed 10, _secondsToSpeed 2 and a delta of 0.1, each update adds 0.5 until 10 is
    // reached. A lowered _speed cuts the current speed at the next update. The clamp needs _speed
    // to be 0 or more, which Check and SetSpeed enforce.
    _currentSpeed = std::clamp(_currentSpeed + change, 0.f, _speed);

    const Vec3 position = node.Position();
    Vec3 moved = position + direction * _currentSpeed * delta;
    if (_freezePositionX)
        moved.x = position.x;
    if (_freezePositionY)
        moved.y = position.y;
    if (_freezePositionZ)
        moved.z = position.z;
    node.SetPosition(moved);
}

template class Registered<Motor>;

} // namespace fortsack
