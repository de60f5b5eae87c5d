#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class b2Body;

namespace fortsack {

class Collider;

/// Dynamic bodies are moved by forces and contacts, kinematic ones only by code, static ones not at all.
BOOST_DEFINE_ENUM_CLASS(BodyKind, Dynamic, Kinematic, Static)

/// Makes its node, and the colliders on it and below it, a body of the 2D world. After each step the body's
/// x and y are written to the node, and its turn as a spin about the node's own z; the node's z and its tilt
/// are kept. Moving the node from
/// code teleports the body, keeping its velocity.
///
/// Interpolation: the fixed steps and their `FixedStep` callbacks see the node at the body's pose from the
/// last step. After the frame's last step, an interpolating body's node is placed between the poses of the
/// last two steps by `Time::StepFraction()`, so updates, late updates and drawing see smooth motion at any
/// frame rate, a fraction of a step behind. `Position()` and `Rotation()` always give the body's own pose.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override;

    BodyKind Kind() const { return _kind; }
    void SetKind(BodyKind kind);
    /// In kilograms; the colliders' shapes only spread it.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Slows the body by this fraction of its velocity a second, about.
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    /// How much of the world's gravity acts; 0 by default, since the track is seen from above.
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    bool FreezesRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool Interpolates() const { return _interpolate; }
    void SetInterpolate(bool interpolate);

    /// The body's pose after the last step, in world units and degrees about z.
    Vec2 Position() const;
    float Rotation() const;
    /// Teleports the body and its node.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    /// In units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Pushes the body during the next step, in newtons at its centre of mass.
    void AddForce(Vec2 force);
    /// Changes the body's momentum at once, in newton-seconds.
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);

    /// Moves the body to the position during the next step, meeting what lies on the way.
    void MovePosition(Vec2 position);
    /// Turns the body to the angle, in degrees, during the next step.
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    friend class Collider;

    void Configure();

    BodyKind _kind = BodyKind::Dynamic;
    float _mass = 1;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    float _gravityScale = 0;
    bool _freezeRotation = false;
    bool _interpolate = false;

    b2Body* _body = nullptr;
    std::vector<Collider*> _colliders;
    std::optional<Vec2> _movePosition;
    std::optional<float> _moveRotation;
    // What was pushed on the body for the next step, which bounds how fast it can come out of it.
    Vec2 _pendingForce{0};
    float _pendingTorque = 0;
    Vec2 _savedVelocity{0};
    float _savedAngularVelocity = 0;
    bool _moving = false;
    bool _dirty = false;
    // The poses of the last two steps, for interpolation, and what was last written to the node.
    Vec2 _previousPosition{0}, _currentPosition{0};
    float _previousAngle = 0, _currentAngle = 0;
    Vec2 _shownPosition{0};
    float _shownAngle = 0;
    bool _showingInterpolated = false;
    int _index = -1;
};

} // namespace fortsack
