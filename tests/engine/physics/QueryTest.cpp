/*
 * Asks the world for overlaps, rays and circle casts, and checks what is hit, how far away and in
 * which order. No test here steps the physics, so each query must take in fresh, moved or changed
 * colliders by itself. Hits at an equal distance come in creation order, so the order in which a
 * test makes its balls is part of the test.
 */
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace testing;

/// A square cell of 4 with a square hole of 2 in the middle and a notch cut into its right side.
Node& NotchedCell(std::string name, Vec2 at) {
    Node& cell = Node::Create(std::move(name));
    cell.SetPosition(Vec3(at, 0));
    // The outer path runs counter-clockwise, the hole clockwise. At y = 0 the right wall is solid
    // only from x = 1, the hole's edge, to 1.5, the notch's tip.
    cell.Add<PolygonCollider>().SetPaths({
        {{-2, -2}, {2, -2}, {2, -0.25f}, {1.5f, 0}, {2, 0.25f}, {2, 2}, {-2, 2}},
        {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}},
    });
    return cell;
}

TEST(Queries, SeeAFreshConcaveColliderWithItsHoleBeforeAnyStep) {
    NotchedCell("cell", {10, 0});
    struct Case {
        Vec2 point;
        bool inside;
    };
    // Relative to the centre at x = 10, 8.5 is -1.5, inside the left wall. 11.9 is 1.9, which lies
    // in the notch at y = 0 but in solid wall at y = 1, so a convex hull would fail here.
    for (const Case& c : {Case{{8.5f, 0}, true}, Case{{10, 0}, false}, Case{{11.9f, 0}, false},
                          Case{{11.9f, 1}, true}, Case{{10, 1.5f}, true}, Case{{12.5f, 0}, false}})
        EXPECT_EQ(Physics::OverlapPoint(c.point) != nullptr, c.inside) << c.point.x << ", " << c.point.y;

    // From the middle of the hole, a ray meets the hole's wall; from inside the sand it meets it at once.
    const std::optional<CastHit> out = Physics::Raycast({10, 0}, {0, 1}, 5);
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->distance, 1, 0.02f);
    EXPECT_NEAR(out->normal.y, -1, 1e-4f);
    const std::optional<CastHit> inside = Physics::Raycast({8.5f, 0}, {1, 0}, 5);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0);
    // A collider made of many pieces is still one hit.
    EXPECT_EQ(Physics::RaycastAll({5, 0}, {1, 0}, 10).size(), 1u);
    EXPECT_EQ(Physics::CircleCastAll({10, -3}, 0.2f, {0, 1}, 6).size(), 1u);
}

TEST(Queries, SeeMovedScaledAndChangedCollidersAtOnce) {
    Node& cell = NotchedCell("cell", {0, 0});
    cell.SetPosition({20, 0, -1});
    EXPECT_EQ(Physics::OverlapPoint({-1.5f, 0}), nullptr);
    EXPECT_NE(Physics::OverlapPoint({18.5f, 0}), nullptr);

    Node& ball = Ball("ball", {0, 0}, 0.5f, std::nullopt);
    // Radius 0.5 at scale 2 reaches 1, so 0.9 is inside; radius 0.25 reaches only 0.5. The offset
    // scales too: 0.4 becomes 0.8, and the circle then covers 0.3 to 1.3.
    ball.SetLocalScale(2);
    EXPECT_NE(Physics::OverlapPoint({0.9f, 0}), nullptr);
    ball.Get<CircleCollider>().SetRadius(0.25f);
    EXPECT_EQ(Physics::OverlapPoint({0.9f, 0}), nullptr);
    ball.Get<CircleCollider>().SetOffset({0.4f, 0});
    EXPECT_NE(Physics::OverlapPoint({0.9f, 0}), nullptr);
    // A disabled collider is out of the world.
    ball.Get<CircleCollider>().SetEnabled(false);
    EXPECT_EQ(Physics::OverlapPoint({0.9f, 0}), nullptr);
}

TEST(Queries, OrderHitsByDistanceThenCreationAndFilterByLayerAndTrigger) {
    Ball("far", {0, 6});
    Ball("twinA", {-1, 3});
    Ball("near", {0, 1.5f});
    Ball("twinB", {1, 3});
    Node& trigger = Ball("trigger", {0, 4.5f});
    trigger.Get<CircleCollider>().SetTrigger(true);
    Node& other = Ball("otherLayer", {0, 8});
    other.SetLayer(3);

    const auto names = [](const std::vector<CastHit>& hits) {
        std::vector<std::string> result;
        for (const CastHit& hit : hits)
            result.push_back(hit.collider->GetNode().name);
        return result;
    };
    // Circles touch when their centres are 1.2 + 0.5 = 1.7 apart. "near" overlaps from the start,
    // at distance 0; the twins tie at about 1.63, so creation order decides; the trigger follows
    // at 2.8 and "far" at 4.3.
    EXPECT_THAT(names(Physics::CircleCastAll({0, 0}, 1.2f, {0, 1}, 20)),
                ElementsAre("near", "twinA", "twinB", "trigger", "far", "otherLayer"));
    EXPECT_THAT(names(Physics::CircleCastAll({0, 0}, 1.2f, {0, 1}, 20,
                                             {.layers = LayerMask::Of(0), .triggers = false})),
                ElementsAre("near", "twinA", "twinB", "far"));
    EXPECT_THAT(names(Physics::RaycastAll({0, 0}, {0, 1}, Physics::Unlimited)),
                ElementsAre("near", "trigger", "far", "otherLayer"));
    EXPECT_EQ(Physics::Raycast({0, 0}, {0, 1}, 0.9f), std::nullopt);
    const std::optional<CastHit> first = Physics::CircleCast({0, 0}, 0.5f, {0, 1}, 20);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->distance, 0.5f, 0.02f);
    EXPECT_NEAR(first->point.y, 1, 0.02f);
    EXPECT_NEAR(first->normal.y, -1, 1e-3f);

    // Overlaps: nearest first, and a circle cast that doesn't move is an overlap.
    EXPECT_THAT(Names(Physics::OverlapCircleAll({0, 3}, 1.2f)),
                ElementsAre("twinA", "twinB", "near", "trigger"));
    // All four overlap the circle where it starts, so their distances are all 0 and creation order
    // alone ranks them. That puts "near" between the twins, unlike in the overlap above.
    EXPECT_THAT(names(Physics::CircleCastAll({0, 3}, 1.2f, {0, 1}, 0)),
                ElementsAre("twinA", "near", "twinB", "trigger"));
    EXPECT_THAT(Names(Physics::OverlapBoxAll({0, 3}, {3, 0.1f}, 0)), ElementsAre("twinA", "twinB"));
    // Turned by 90 degrees, the box spans y from 1.5 to 4.5 but only 0.05 to each side, so it
    // slips between the twins.
    EXPECT_THAT(Names(Physics::OverlapBoxAll({0, 3}, {3, 0.1f}, 90)), ElementsAre("near", "trigger"));
}

TEST(Queries, EdgesAreMetByCastsButHoldNoPoints) {
    Node& line = Node::Create("line");
    line.Add<EdgeCollider>().SetPoints({{-2, 1}, {0, 1}, {0, 1.001f}, {2, 1}});
    EXPECT_EQ(Physics::OverlapPoint({0, 1}), nullptr);
    // The circle's centre starts 3 below the line and stops one radius short of it: 3 - 0.5 = 2.5.
    const std::optional<CastHit> hit = Physics::CircleCast({1, -2}, 0.5f, {0, 1}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 0.03f);
    EXPECT_THAT(Names(Physics::OverlapCircleAll({-1, 1.2f}, 0.5f)), ElementsAre("line"));
}

} // namespace
} // namespace fortsack
