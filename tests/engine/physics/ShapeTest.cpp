#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsFixtures.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

TEST(Shapes, FollowTheirNodesScaleAndTurn) {
    Node& box = Node::Create("box");
    box.SetPosition({0, 0, 0});
    box.SetLocalScale({2, 0.5f, 1});
    box.Add<BoxCollider>().SetSize({1, 1});
    Node& capsule = Node::Create("capsule");
    capsule.SetPosition({10, 0, 0});
    capsule.SetRotation(Euler(0, 0, 90)); // Its length now lies across the track.
    capsule.Add<CapsuleCollider>().SetSize({1, 3});
    Node& disc = Node::Create("disc");
    disc.SetPosition({20, 0, 0});
    disc.SetLocalScale({0.5f, 2, 1}); // A stretched circle takes the larger scale.
    disc.Add<CircleCollider>().SetRadius(0.5f);

    struct Case {
        Vec2 point;
        bool inside;
    };
    for (const Case& c :
         {Case{{0.95f, 0}, true}, Case{{0, 0.3f}, false}, Case{{11.4f, 0}, true}, Case{{10, 0.6f}, false},
          Case{{8.55f, 0}, true}, Case{{20.9f, 0}, true}, Case{{21.1f, 0}, false}})
        EXPECT_EQ(Physics::OverlapPoint(c.point) != nullptr, c.inside) << c.point.x << ", " << c.point.y;

    // With its ends along its short side it is only a disc.
    capsule.Get<CapsuleCollider>().SetDirection(CapsuleDirection::Horizontal);
    EXPECT_EQ(Physics::OverlapPoint({11.4f, 0}), nullptr);
    EXPECT_NE(Physics::OverlapPoint({10.45f, 0}), nullptr);
}

TEST(Shapes, EdgesHoldBodiesFromOneSideAndJoinSmoothly) {
    // Two lines end to end, each naming the other's far point as its neighbour, make one smooth floor.
    Node& first = Node::Create("first");
    first.Add<EdgeCollider>().SetPoints({{-4, 0}, {0, 0}});
    first.Get<EdgeCollider>().SetNeighbours(std::nullopt, Vec2(4, 0));
    Node& second = Node::Create("second");
    second.Add<EdgeCollider>().SetPoints({{0, 0}, {4, 0}});
    second.Get<EdgeCollider>().SetNeighbours(Vec2(-4, 0), std::nullopt);

    // Running left to right, the solid side lies below: a ball coming from below slides along under it.
    Rigidbody& ball = Ball("ball", {-3, -0.6f}).Get<Rigidbody>();
    ball.SetGravityScale(-1);
    ball.SetVelocity({3, 0});
    ball.SetAngularDrag(0);
    for (int i = 0; i < 100; ++i) {
        Physics::Step(0.02f);
        EXPECT_GT(ball.Velocity().x, 1) << "caught at x " << ball.Position().x;
    }
    EXPECT_GT(ball.Position().x, 0.5f); // Well past the joint.
    EXPECT_NEAR(ball.Position().y, -0.51f, 0.02f);

    // From above it passes through.
    Rigidbody& other = Ball("other", {-2, 1}).Get<Rigidbody>();
    other.SetVelocity({0, -5});
    for (int i = 0; i < 25; ++i)
        Physics::Step(0.02f);
    EXPECT_LT(other.Position().y, -1);
}

} // namespace
} // namespace fortsack
