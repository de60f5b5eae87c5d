/*
 * Answers ray, circle, point and box queries against the Box2D world, and hands layer, stepping
 * and sync calls on to `PhysicsWorld`. Each query builds its own `PhysicsQueries`, which syncs the
 * world, takes filtered candidates from the broad phase and tests their exact shapes. `Hit` merges
 * the results per collider and `Sorted` moves them out, so an object serves one query and is then
 * spent. The forms that return a single result run the full query and take its front.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace fortsack {

// Gathers candidates from the broad phase, tests each against the query's own shape, and keeps one hit per
// collider, ordered by distance and then by the colliders' creation.
class PhysicsQueries {
public:
    // Syncing here, before any lookup, keeps the broad phase from answering with the places that
    // moved nodes have left.
    explicit PhysicsQueries(QueryFilter filter) : _world(PhysicsWorld::Get()), _filter(filter) {
        _world.Sync();
    }

    // The broad phase works with enlarged boxes, so a candidate may lie outside `box`, and callers
    // must still test the shape. The order follows the tree and means nothing; `Sorted` sets the
    // final one.
    std::vector<b2Fixture*> Candidates(const b2AABB& box) {
        struct Callback final : b2QueryCallback {
            PhysicsQueries& query;
            std::unordered_set<b2Fixture*> seen;
            std::vector<b2Fixture*> found;
            explicit Callback(PhysicsQueries& query) : query(query) {}
            bool ReportFixture(b2Fixture* fixture) override {
                // A chain has one proxy per child, so the tree can report the same fixture several
                // times; `seen` lets it through once.
                if (query.Passes(fixture) && seen.insert(fixture).second)
                    found.push_back(fixture);
                // Returning false would end the search at the first fixture.
                return true;
            }
        } callback(*this);
        _world.World().QueryAABB(&callback, box);
        // A member of a local object isn't moved implicitly on return, so without the move the
        // vector would be copied.
        return std::move(callback.found);
    }

    // Fixtures without a collider are passed over, which also lets `Hit` rely on a collider being
    // there.
    bool Passes(const b2Fixture* fixture) const {
        const Collider* collider = ColliderOf(fixture);
        return collider && (_filter.triggers || !fixture->IsSensor()) &&
               _filter.layers.Has(collider->GetNode().Layer());
    }

    // The index given to `try_emplace` is where a new hit will land. If a collider's first fixture
    // is hit at distance 3 and its second at 2, the second replaces the entry in place; at an
    // equal distance the first stays.
    void Hit(b2Fixture* fixture, Vec2 point, Vec2 normal, float distance) {
        Collider* collider = ColliderOf(fixture);
        const auto [found, added] = _index.try_emplace(collider, _hits.size());
        if (added)
            _hits.push_back({collider, point, normal, distance});
        else if (distance < _hits[found->second].distance)
            _hits[found->second] = {collider, point, normal, distance};
    }

    // Must come last: sorting makes the positions in `_index` stale, and the hits are moved out.
    std::vector<CastHit> Sorted() {
        std::stable_sort(_hits.begin(), _hits.end(), [](const CastHit& a, const CastHit& b) {
            return a.distance < b.distance ||
                   (a.distance == b.distance && a.collider->_serial < b.collider->_serial);
        });
        return std::move(_hits);
    }

    std::vector<Collider*> SortedColliders() {
        std::vector<Collider*> colliders;
        for (const CastHit& hit : Sorted())
            colliders.push_back(hit.collider);
        return colliders;
    }

    // How far a point lies from a fixture's shape; 0 inside.
    static float Distance(const b2Fixture* fixture, int child, b2Vec2 point) {
        if (fixture->TestPoint(point))
            return 0;
        b2DistanceInput input;
        input.proxyA.Set(fixture->GetShape(), child);
        // The proxy keeps only a pointer to this array, so it must live until `b2Distance`
        // returns.
        const b2Vec2 single[] = {point};
        input.proxyB.m_vertices = single;
        input.proxyB.m_count = 1;
        input.proxyB.m_radius = 0;
        input.transformA = fixture->GetBody()->GetTransform();
        input.transformB.SetIdentity();
        // Counting radii measures to a circle's rim: a point 3 from the centre of a circle of
        // radius 1 is 2 away.
        input.useRadii = true;
        b2SimplexCache cache;
        // A count of zero makes `b2Distance` start afresh instead of reading the uninitialised
        // cache.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        return output.distance;
    }

    // Every collider that a shape placed at a pose overlaps.
    std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& pose, b2Vec2 center) {
        b2AABB box;
        shape.ComputeAABB(&box, pose, 0);
        for (b2Fixture* fixture : Candidates(box)) {
            const b2Shape* other = fixture->GetShape();
            const b2Transform& otherPose = fixture->GetBody()->GetTransform();
            // Stays infinite unless some child overlaps. Only overlapping children count towards
            // the distance, which serves to order the colliders from the query's centre.
            float nearest = INFINITY;
            for (int32 child = 0; child < other->GetChildCount(); ++child)
                if (b2TestOverlap(&shape, 0, other, child, pose, otherPose))
                    nearest = std::min(nearest, Distance(fixture, child, center));
            if (nearest < INFINITY)
                Hit(fixture, FromB2(center), Vec2(0), nearest);
        }
        return SortedColliders();
    }

    std::vector<CastHit> Ray(Vec2 origin, Vec2 direction, float distance) {
        direction = Normalized(direction);
        // The cap keeps the end point finite: an infinite distance times a zero component of the
        // direction would be NaN.
        distance = std::min(distance, Physics::Unlimited);
        const b2Vec2 start = ToB2(origin);
        // A ray that starts inside a collider meets it at once.
        b2AABB point{start - b2Vec2(b2_linearSlop, b2_linearSlop),
                     start + b2Vec2(b2_linearSlop, b2_linearSlop)};
        // Box2D's own ray doesn't report a convex shape that it starts in, so these hits are found
        // separately.
        for (b2Fixture* fixture : Candidates(point))
            if (fixture->TestPoint(start))
                Hit(fixture, origin, -direction, 0);
        // Box2D asserts that a ray has some length. Without one, only the hits at the origin
        // remain.
        if (direction != Vec2(0) && distance > 0) {
            struct Callback final : b2RayCastCallback {
                PhysicsQueries& query;
                float distance;
                Callback(PhysicsQueries& query, float distance) : query(query), distance(distance) {}
                float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                    float fraction) override {
                    // `fraction` is a share of the whole ray: 0.25 of a ray of 8 is a distance of
                    // 2.
                    if (query.Passes(fixture))
                        query.Hit(fixture, FromB2(point), FromB2(normal), fraction * distance);
                    // 1 keeps the ray at full length, so farther colliders are reported too;
                    // returning `fraction` would clip it at this hit.
                    return 1;
                }
            } callback(*this, distance);
            _world.World().RayCast(&callback, start, ToB2(origin + direction * distance));
        }
        return Sorted();
    }

    std::vector<CastHit> Circle(Vec2 origin, float radius, Vec2 direction, float distance) {
        direction = Normalized(direction);
        // Without a direction the sweep shrinks to an overlap test at the origin.
        distance = direction == Vec2(0) ? 0 : std::min(std::max(distance, 0.f), Physics::Unlimited);
        b2CircleShape circle;
        circle.m_radius = std::max(radius, 0.f);
        const b2Transform start(ToB2(origin), b2Rot(0));
        const Vec2 end = origin + direction * distance;
        // Covers the whole sweep: radius 1 from (0, 0) to (4, 0) gives a box from (-1, -1) to (5,
        // 1).
        const b2AABB box{ToB2(glm::min(origin, end) - radius), ToB2(glm::max(origin, end) + radius)};
        for (b2Fixture* fixture : Candidates(box)) {
            const b2Shape* shape = fixture->GetShape();
            const b2Transform& pose = fixture->GetBody()->GetTransform();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                // Nothing can beat distance 0, so this child needs no cast.
                if (b2TestOverlap(shape, child, &circle, 0, pose, start)) {
                    Hit(fixture, origin, -direction, 0);
                    continue;
                }
                if (distance <= 0)
                    continue;
                b2ShapeCastInput input;
                input.proxyA.Set(shape, child);
                input.proxyB.Set(&circle, 0);
                input.transformA = pose;
                input.transformB = start;
                // The fixture stands still and the circle moves, so `lambda` is the share of this
                // translation covered before contact: 0.5 of 6 gives distance 3.
                input.translationB = ToB2(direction * distance);
                b2ShapeCastOutput output;
                if (b2ShapeCast(&output, &input) && output.lambda <= 1)
                    Hit(fixture, FromB2(output.point), FromB2(output.normal), output.lambda * distance);
            }
        }
        return Sorted();
    }

private:
    PhysicsWorld& _world;
    QueryFilter _filter;
    // Holds one entry per collider, in order of first contact until `Sorted` runs.
    std::vector<CastHit> _hits;
    // Only looked up, never walked, so addresses can't change an order.
    std::unordered_map<Collider*, std::size_t> _index;
};

namespace {

// Expects hits already sorted, so the front is the nearest; the copy outlives the vector.
template <class T>
std::optional<T> First(std::vector<T> all) {
    return all.empty() ? std::nullopt : std::optional(all.front());
}

Collider* FirstCollider(const std::vector<Collider*>& all) {
    return all.empty() ? nullptr : all.front();
}

} // namespace

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    return First(RaycastAll(origin, direction, distance, filter));
}

std::vector<CastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    return PhysicsQueries(filter).Ray(origin, direction, distance);
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                           QueryFilter filter) {
    return First(CircleCastAll(origin, radius, direction, distance, filter));
}

std::vector<CastHit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                            QueryFilter filter) {
    return PhysicsQueries(filter).Circle(origin, radius, direction, distance);
}

Collider* Physics::OverlapPoint(Vec2 point, QueryFilter filter) {
    return FirstCollider(OverlapPointAll(point, filter));
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, QueryFilter filter) {
    PhysicsQueries query(filter);
    const b2Vec2 p = ToB2(point);
    // A box of no size still finds the boxes around the point. All hits are at distance 0, so the
    // colliders come out in order of creation.
    for (b2Fixture* fixture : query.Candidates({p, p}))
        if (fixture->TestPoint(p))
            query.Hit(fixture, point, Vec2(0), 0);
    return query.SortedColliders();
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return FirstCollider(OverlapCircleAll(center, radius, filter));
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
    b2CircleShape circle;
    // A negative radius counts as 0.
    circle.m_radius = std::max(radius, 0.f);
    return PhysicsQueries(filter).Overlap(circle, b2Transform(ToB2(center), b2Rot(0)), ToB2(center));
}

Collider* Physics::OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    return FirstCollider(OverlapBoxAll(center, size, angle, filter));
}

// A negative size acts like its positive twin, and (4, 0) becomes half extents of 2 and
// `b2_linearSlop`. The angle comes in degrees, while `b2Rot` takes radians.
std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
    // A box of no width still finds what lies along it.
    const Vec2 half = glm::max(glm::abs(size) * 0.5f, Vec2(b2_linearSlop));
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    return PhysicsQueries(filter).Overlap(box, b2Transform(ToB2(center), b2Rot(Radians(angle))),
                                          ToB2(center));
}

bool Physics::LayersCollide(int a, int b) {
    return PhysicsWorld::Get().LayersCollide(a, b);
}
void Physics::SetLayersCollide(int a, int b, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(a, b, collide);
}
bool Physics::IsAutoStepping() {
    return PhysicsWorld::Get().autoStepping;
}
void Physics::SetAutoStepping(bool automatic) {
    PhysicsWorld::Get().autoStepping = automatic;
}
void Physics::Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}
// Queries in this class don't need this call first, as each syncs when it is built.
void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

} // namespace fortsack
