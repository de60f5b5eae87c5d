/*
 * Passes a body's settings, pose and pushes on to the Box2D body it holds while it has one. A
 * setter stores its value in the component first and then calls Configure, so a setting made while
 * no world exists stays in its field. Without a body, poses are read from the node, velocities
 * read as zero and pushes are dropped. Angles are degrees for callers and radians in Box2D.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Registered.h"
#include "engine/physics/PhysicsWorld.h"

namespace fortsack {

template class Registered<Rigidbody>;

Rigidbody::~Rigidbody() {
    // Leaving must not bring a world into being, as Get would on first use. IfAlive gives null
    // then and at the program's end, when there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->RemoveBody(*this);
}

void Rigidbody::Describe(Fields& fields) {
    fields("kind", _kind);
    fields("mass", _mass);
    fields("linearDrag", _linearDrag);
    fields("angularDrag", _angularDrag);
    fields("gravityScale", _gravityScale);
    fields("freezeRotation", _freezeRotation);
    fields("interpolate", _interpolate);
}

void Rigidbody::WhenEnabled() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::WhenDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->RemoveBody(*this);
}

void Rigidbody::WhenMoved() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->NoteMoved(*this);
}

void Rigidbody::Configure() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Configure(*this);
}

void Rigidbody::SetKind(BodyKind kind) {
    if (kind == _kind)
        return;
    _kind = kind;
    Configure();
}

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    Configure();
}

void Rigidbody::SetLinearDrag(float drag) {
    _linearDrag = drag;
    Configure();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    Configure();
}

void Rigidbody::SetGravityScale(float scale) {
    _gravityScale = scale;
    Configure();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Configure();
}

// No Configure here: interpolation only affects how the node is shown, and Box2D has no setting
// for it.
void Rigidbody::SetInterpolate(bool interpolate) {
    _interpolate = interpolate;
}

Vec2 Rigidbody::Position() const {
    return _body ? FromB2(_body->GetPosition()) : Vec2(GetNode().Position());
}

float Rigidbody::Rotation() const {
    return Degrees(_body ? _body->GetAngle() : PhysicsWorld::PoseOf(GetNode()).q.GetAngle());
}

void Rigidbody::SetPosition(Vec2 position) {
    if (_body) {
        PhysicsWorld::Get().Sync();
        // The angle is read after Sync, so the teleport keeps the angle the body has by then.
        PhysicsWorld::Get().Teleport(*this, position, _body->GetAngle());
    } else {
        // The plane has no z, so the node keeps its own.
        GetNode().SetPosition(Vec3(position, GetNode().Position().z));
    }
}

void Rigidbody::SetRotation(float degrees) {
    if (_body) {
        PhysicsWorld::Get().Sync();
        PhysicsWorld::Get().Teleport(*this, FromB2(_body->GetPosition()), Radians(degrees));
    }
}

Vec2 Rigidbody::Velocity() const {
    return _body ? FromB2(_body->GetLinearVelocity()) : Vec2(0);
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (_body)
        _body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody::AngularVelocity() const {
    return _body ? Degrees(_body->GetAngularVelocity()) : 0;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (_body)
        _body->SetAngularVelocity(Radians(degreesPerSecond));
}

void Rigidbody::AddForce(Vec2 force) {
    if (!_body)
        return;
    // The true wakes a sleeping body, which would otherwise ignore the force.
    _body->ApplyForceToCenter(ToB2(force), true);
    _pendingForce += force;
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (_body)
        _body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody::AddTorque(float torque) {
    if (!_body)
        return;
    _body->ApplyTorque(torque, true);
    _pendingTorque += torque;
}

// Only records the target, so a second call before the step replaces the first.
void Rigidbody::MovePosition(Vec2 position) {
    _movePosition = position;
}
void Rigidbody::MoveRotation(float degrees) {
    _moveRotation = Radians(degrees);
}

bool Rigidbody::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody::WakeUp() {
    if (_body)
        _body->SetAwake(true);
}

} // namespace fortsack
