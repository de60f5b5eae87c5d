#include "gameplay/crowd/obstacles/InteractableObstacle.h"

#include "engine/content/Registered.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/unit/GuyController.h"

namespace fortsack {

void InteractableObstacle::Describe(Fields&) {}

void InteractableObstacle::Wake() {
    if (Rigidbody* body = Body()) {
        body->SetKind(BodyKind::Kinematic);
        body->SetGravityScale(0);
    }
    // A layer number, not a mask: it is compared with the toucher's own layer, so units climbing on the
    // upper floors and enemies never count.
    _guyLayer = LayerNumber::Guy;
}

void InteractableObstacle::Start() {
    OnInit.RaiseGuarded();
}

void InteractableObstacle::Init() {
    OnInit.RaiseGuarded();
}

Rigidbody* InteractableObstacle::Body() {
    if (!_body)
        _body = GetNode().Find<Rigidbody>();
    return _body.Get();
}

void InteractableObstacle::FreezeBody() {
    // A static body ignores the moves of the mover, rotator and tilter as well as every contact.
    if (Rigidbody* body = Body()) {
        body->SetVelocity(Vec2(0));
        body->SetAngularVelocity(0);
        body->SetKind(BodyKind::Static);
        body->SetFreezeRotation(true);
    }
}

void InteractableObstacle::ReleaseBody() {
    if (Rigidbody* body = Body()) {
        body->SetKind(BodyKind::Kinematic);
        body->SetFreezeRotation(false);
    }
}

void InteractableObstacle::CollisionEnter(const Collision& collision) {
    if (!collision.collider)
        return;
    Node& other = collision.collider->GetNode();
    if (other.Layer() != _guyLayer)
        return;
    if (GuyController* guy = other.FindInParents<GuyController>())
        OnGuyTouch.RaiseGuarded(*guy);
}

void ObstacleBehaviour::Describe(Fields& fields) {
    fields("disableOnGuyTouch", _disableOnGuyTouch);
    fields.Required("obstacle", _obstacle);
}

void ObstacleBehaviour::WhenEnabled() {
    // Replacing this behaviour's handlers, never adding a second pair. Nothing comes off on disable, so a
    // behaviour that a touch switched off still hears the next initialisation and touches.
    if (InteractableObstacle* obstacle = _obstacle.Get()) {
        obstacle->OnInit.Set(this, [this] { Init(); });
        obstacle->OnGuyTouch.Set(this, [this](GuyController& touched) { GuyTouch(touched); });
    }
}

void ObstacleBehaviour::Init() {
    SetEnabled(true);
    if (InteractableObstacle* obstacle = _obstacle.Get())
        obstacle->ReleaseBody();
    OnInit();
}

void ObstacleBehaviour::GuyTouch(GuyController& touched) {
    SetEnabled(!_disableOnGuyTouch);
    OnGuyTouch(touched);
}

Rigidbody* ObstacleBehaviour::Body() const {
    return _obstacle ? _obstacle->Body() : nullptr;
}

template class Registered<InteractableObstacle>;

} // namespace fortsack
