#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace fortsack {

class Collider;

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    /// Whether triggers count.
    bool triggers = true;
};

/// Where a cast met a collider, in world units. A cast that starts inside a collider meets it at distance 0,
/// at the origin, with the normal against the direction.
struct CastHit {
    /// Valid until the collider is destroyed; keep a `Ref` to hold it longer.
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// The 2D world of bodies and colliders, in the plane of x (across the track) and y (along it). It ignores z.
///
/// It advances in the fixed steps, after the components' `FixedStep`, and then delivers the contact and
/// trigger callbacks that the step raised, to the components of both colliders' nodes (and of their bodies'
/// nodes), disabled ones too. "Enter" and "Exit" come once per pair of colliders, however many pieces touch;
/// "Stay" comes once per pair in every step after the one that began the contact, and only to components
/// that override it, on the sides whose collider hears it (`Collider::SetHearsStay`). A callback waiting for
/// a node that has since gone inactive, or has come back in a new life, is dropped; so is one that involves a
/// destroyed collider. What a handler changes (a new body, a parked one) is heard after the next step.
///
/// Queries see every change of a collider at once, before any step. Results come one per collider, nearest
/// first, and colliders at the same distance in the order they were created.
class Physics {
public:
    /// A distance for casts that have no limit.
    static constexpr float Unlimited = 1e6f;

    static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                          QueryFilter filter = {});
    static std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                           QueryFilter filter = {});

    /// Sweeps a circle of `radius` from `origin`; with distance 0 it finds what the circle overlaps.
    static std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                             QueryFilter filter = {});
    static std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                              QueryFilter filter = {});

    /// The colliders that hold the point; outlines (edge colliders) never do.
    static Collider* OverlapPoint(Vec2 point, QueryFilter filter = {});
    static std::vector<Collider*> OverlapPointAll(Vec2 point, QueryFilter filter = {});
    static Collider* OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, QueryFilter filter = {});
    /// A box of `size` turned by `angle` degrees about its centre.
    static Collider* OverlapBox(Vec2 center, Vec2 size, float angle = 0, QueryFilter filter = {});
    static std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angle = 0,
                                                QueryFilter filter = {});

    /// The collision matrix, which starts as the asset "Settings/Physics" says (everything collides without
    /// it).
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);

    /// While false the fixed steps leave the world alone, and only `Step` advances it.
    static bool IsAutoStepping();
    static void SetAutoStepping(bool automatic);

    /// Advances the world by some seconds and delivers the callbacks that the step raised.
    static void Step(float seconds);

    /// Brings bodies and colliders up to date with nodes that have moved. Steps and queries do this
    /// themselves.
    static void SyncTransforms();
};

} // namespace fortsack
