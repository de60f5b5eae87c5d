#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class b2Body;
class b2Fixture;

namespace fortsack {

class Rigidbody;

/// Which touching colliders a contact query reports.
struct ContactFilter {
    /// Layers of the other collider; all by default.
    std::uint32_t layers = ~0u;
    /// Whether triggers count, on either side.
    bool useTriggers = false;
};

/// A point where two colliders touch, as the last step left it.
struct ContactPoint {
    Collider* collider = nullptr;
    /// In world units.
    Vec2 point;
    /// Points from the other collider towards this one.
    Vec2 normal;
};

/// Receives a collider's shapes, in the collider node's own units (offset applied, before the node's scale).
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void AddCircle(Vec2 center, float radius) = 0;
    /// Simple outlines, convex or not; one that lies inside an odd number of others is a hole.
    virtual void AddOutlines(std::span<const std::vector<Vec2>> outlines) = 0;
    /// A line through the points, closed when `loop`. `before` and `after` are the neighbours of an open
    /// line's ends, so that bodies slide smoothly onto it from a neighbouring piece.
    virtual void AddChain(std::span<const Vec2> points, bool loop, std::optional<Vec2> before,
                          std::optional<Vec2> after) = 0;
};

/// A 2D shape on a node, in the plane of x and y, which follows the node's position, turn about z and scale.
///
/// It belongs to the nearest `Rigidbody` on its node or above it. Without one it is static, and moving its
/// node moves it. Its node's layer decides what it meets (see `Physics::LayersCollide`). While it is disabled
/// or its node is inactive it is out of the world. A trigger meets others without pushing them and reports
/// `TriggerEnter`, `TriggerStay` and `TriggerExit`; a solid one reports `CollisionEnter` and so on.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override;
    void WhenLayerChanged() override;

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    /// Whether "stay" about this collider's contacts is told to its side (the components of its node and of
    /// its body's node); on by default. A side whose handlers would ignore every such call turns it off, so
    /// that the world neither describes nor delivers the call for each touching pair in every step.
    bool HearsStay() const { return _hearsStay; }
    void SetHearsStay(bool hears) { _hearsStay = hears; }

    /// The body it moves with; null for a static collider.
    Rigidbody* AttachedRigidbody() const { return _rigidbody; }
    /// Whether it is in the world now.
    bool IsInWorld() const { return _body != nullptr; }

    /// Replaces the list with the colliders that touch this one after the last step, each once, in the
    /// order they were made. Triggers count as touching when they overlap.
    void GetContacts(std::vector<Collider*>& colliders, const ContactFilter& filter = {}) const;
    /// The same, one entry a point of contact (an overlap of triggers has none).
    void GetContacts(std::vector<ContactPoint>& points, const ContactFilter& filter = {}) const;

protected:
    /// Hands over the shapes; called whenever the collider is (re)built.
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    /// Rebuilds the shapes after a change of the subclass's fields.
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend class PhysicsQueries;

    Vec2 _offset{0};
    bool _trigger = false;
    bool _hearsStay = true;

    // Set while in the world.
    b2Body* _body = nullptr;
    bool _ownsBody = false;
    Rigidbody* _rigidbody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    /// The placement relative to the body, and the scale, that the fixtures were built for.
    Vec2 _builtPosition{0};
    float _builtAngle = 0;
    Vec2 _builtScale{1};
    bool _dirty = false;
    /// Creation order, which breaks ties between query results.
    std::uint64_t _serial;
};

} // namespace fortsack
