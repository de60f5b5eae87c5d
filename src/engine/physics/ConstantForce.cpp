/*
 * Signs the component up with the physics world while it is enabled; signing off tolerates a world
 * that is already gone.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/content/Registered.h"
#include "engine/physics/PhysicsWorld.h"

namespace fortsack {

template class Registered<ConstantForce>;

void ConstantForce::Describe(Fields& fields) {
    fields("force", force);
}

void ConstantForce::WhenEnabled() {
    PhysicsWorld::Get().AddForce(*this);
}

void ConstantForce::WhenDisabled() {
    if (PhysicsWorld* world = PhysicsWorld::IfAlive())
        world->RemoveForce(*this);
}

} // namespace fortsack
