#pragma once

#include "engine/math/Math.h"

namespace fortsack {

class Collider;
class Rigidbody;

/// What a contact callback hears about a collision between solid colliders.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// This side's collider, of those on the node or below its body.
    Collider* ownCollider = nullptr;
    /// The other collider's body; null for a collider without one.
    Rigidbody* rigidbody = nullptr;
    /// A point of contact, in world units. At an exit, this and the normal are the last ones seen.
    Vec2 point;
    /// Points from the other collider towards this one.
    Vec2 normal;
    /// This side's velocity less the other's, in units a second, when the contact was seen.
    Vec2 relativeVelocity;
};

} // namespace fortsack
