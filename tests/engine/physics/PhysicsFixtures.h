#pragma once

#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace fortsack::testing {

/// Every callback that a `Probe` heard, as "node:Callback:other node".
inline std::vector<std::string> heard;

/// Writes each contact and trigger callback, "Stay" included.
class Probe : public Component {
public:
    void CollisionEnter(const Collision& c) override { Note("CollisionEnter", *c.collider, &c); }
    void CollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider, &c); }
    void CollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider, &c); }
    void TriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void TriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void TriggerExit(Collider& other) override { Note("TriggerExit", other); }

    /// Runs inside each enter callback, after it is written down.
    std::function<void(Collider& other)> onEnter;
    Collision lastCollision;

private:
    void Note(const char* what, Collider& other, const Collision* collision = nullptr) {
        heard.push_back(GetNode().name + ":" + what + ":" + other.GetNode().name);
        if (collision)
            lastCollision = *collision;
        if (onEnter && std::string_view(what).ends_with("Enter"))
            onEnter(other);
    }
};

/// Hears only enters and exits, so "Stay" is never made for it.
class EnterExitProbe : public Component {
public:
    void TriggerEnter(Collider& other) override {
        heard.push_back(GetNode().name + ":TriggerEnter:" + other.GetNode().name);
    }
    void TriggerExit(Collider& other) override {
        heard.push_back(GetNode().name + ":TriggerExit:" + other.GetNode().name);
    }
};

/// A node with a circle collider at a place; with a body unless `kind` is empty.
inline Node& Ball(std::string name, Vec2 position, float radius = 0.5f,
                  std::optional<BodyKind> kind = BodyKind::Dynamic, Node* parent = nullptr) {
    Node& node = Node::Create(std::move(name), parent);
    node.SetPosition(Vec3(position, 0));
    if (kind)
        node.Add<Rigidbody>().SetKind(*kind);
    node.Add<CircleCollider>().SetRadius(radius);
    return node;
}

/// A static box collider centred at a place.
inline Node& Wall(std::string name, Vec2 center, Vec2 size, Node* parent = nullptr) {
    Node& node = Node::Create(std::move(name), parent);
    node.SetPosition(Vec3(center, 0));
    node.Add<BoxCollider>().SetSize(size);
    return node;
}

inline std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders)
        names.push_back(collider->GetNode().name);
    return names;
}

} // namespace fortsack::testing
