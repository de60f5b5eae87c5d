/*
 * Turns scene nodes, either by a set speed in Update or by the distance moved in FixedStep. The
 * side a turn is multiplied on matters: on the left of the current rotation it is about world
 * axes, on the right about the node's own. Speeds are scaled by the frame's time, so the pace
 * doesn't depend on the frame rate.
 */
#include "commons/motion/Rotators.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <glm/geometric.hpp>

namespace fortsack {

namespace {

constexpr Vec3 WorldAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

} // namespace

void AutoRotator::Describe(Fields& fields) {
    fields("rotationSpeed", _rotationSpeed);
    fields("axis", _axis);
}

float AutoRotator::GetAngle(Axis axis) const {
    return axis == _axis ? _rotationSpeed * Time::Delta() : 0;
}

void AutoRotator::Update() {
    Node& node = GetNode();
    const Vec3 turn(GetAngle(Axis::x), GetAngle(Axis::y), GetAngle(Axis::z));
    node.SetRotation(Euler(turn) * node.Rotation());
}

void Rotate::Describe(Fields& fields) {
    fields("speed", speed);
    fields("eulerAngles", eulerAngles);
}

void Rotate::Update() {
    Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * Euler(eulerAngles * speed * Time::Delta()));
}

void RotateObject::Describe(Fields& fields) {
    fields("speed", speed);
    fields("rotateAxis", rotateAxis);
}

void RotateObject::Update() {
    Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * AngleAxis(speed * Time::Delta(), rotateAxis));
}

void RotateAtAwake::Wake() {
    GetNode().SetRotation(Quat(1, 0, 0, 0));
}

void RotationSimulator::Describe(Fields& fields) {
    fields("radius", _radius);
}

void RotationSimulator::Start() {
    _lastPosition = GetNode().Position();
}

void RotationSimulator::FixedStep() {
    Node& node = GetNode();
    const Vec3 position = node.Position();
    const Vec3 moved = _lastPosition - position;
    // Stored before the early returns, so ground covered while the radius is 0 isn't rolled off
    // later in one jump.
    _lastPosition = position;
    const float distance = Length(moved);
    if (_radius == 0 || distance == 0)
        return;
    // `moved` points backwards and up is -z, so the two signs cancel: a move along +x turns about
    // -y. A move straight along z gives a zero vector, which can't be normalized.
    const Vec3 axis = glm::cross(WorldAxes[2], moved);
    if (Length(axis) == 0)
        return;
    // Travelling one radius turns a ball by one radian: 0.1 at radius 0.5 is 0.2 radians, about
    // 11.5 degrees.
    const float degrees = distance / _radius * (180 / Pi);
    node.SetRotation(AngleAxis(degrees, Normalized(axis)) * node.Rotation());
}

template class Registered<AutoRotator>;
template class Registered<Rotate>;
template class Registered<RotateObject>;
template class Registered<RotateAtAwake>;
template class Registered<RotationSimulator>;

} // namespace fortsack
