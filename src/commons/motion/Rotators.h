#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

BOOST_DEFINE_ENUM_CLASS(Axis, x, y, z)

/// Turns its node about one world axis at a steady speed.
class AutoRotator : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// This frame's turn in degrees about `axis`: nothing unless it is the configured one.
    float GetAngle(Axis axis) const;

private:
    /// Degrees per second.
    float _rotationSpeed = 0;
    Axis _axis = Axis::z;
};

/// Turns its node in its own space by Euler angles per second, times a speed.
class Rotate : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float speed = 1;
    Vec3 eulerAngles{0};
};

/// Turns its node in its own space about an axis, as shop items on show do.
class RotateObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    /// Degrees per second.
    float speed = 25;
    Vec3 rotateAxis{0, 0, 1};
};

/// Straightens its node in the world when it wakes.
class RotateAtAwake : public Component {
public:
    void Wake() override;
};

/// Rolls its node like a ball of a radius as it moves in the plane, each fixed step.
class RotationSimulator : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void FixedStep() override;

private:
    float _radius = 0.5f;
    Vec3 _lastPosition{0};
};

} // namespace fortsack
