#include "engine/physics/Collider.h"

#include "engine/content/Registered.h"
#include "engine/physics/PhysicsWorld.h"

namespace fortsack {
namespace {

std::uint64_t created = 0;

} // namespace

Collider::Collider() : _serial(++created) {}

Collider::~Collider() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Detach(*this);
}

void Collider::Describe(Fields& fields) {
    fields("offset", _offset);
    fields("trigger", _trigger);
}

void Collider::WhenEnabled() {
    PhysicsWorld::Get().Attach(*this);
}

void Collider::WhenDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Detach(*this);
}

void Collider::WhenMoved() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->NoteMoved(*this);
}

void Collider::WhenLayerChanged() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Refilter(*this);
}

void Collider::SetOffset(Vec2 offset) {
    if (offset == _offset)
        return;
    _offset = offset;
    Rebuild();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _trigger)
        return;
    _trigger = trigger;
    Rebuild();
}

void Collider::Rebuild() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->Rebuild(*this);
}

} // namespace fortsack
