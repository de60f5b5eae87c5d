#pragma once

#include "engine/content/Content.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <string_view>

namespace fortsack::testing {

/// The unit world with the track's obstacles to place in it.
class ObstacleWorld : public UnitWorld {
protected:
    /// A copy of an obstacle template, at a place on the track.
    static Node& Place(std::string_view path, Vec3 position) {
        Node& node = Content::LoadTemplate(path).Clone();
        node.SetPosition(position);
        return node;
    }

    static Collider& ColliderOf(GuyController& guy) { return guy.GetNode().Get<CircleCollider>(); }

    /// What physics tells an obstacle when the unit's body begins to touch it.
    static Collision ContactWith(GuyController& guy) {
        Collision contact;
        contact.collider = &ColliderOf(guy);
        contact.rigidbody = guy.GetRigidbody();
        return contact;
    }
};

} // namespace fortsack::testing
