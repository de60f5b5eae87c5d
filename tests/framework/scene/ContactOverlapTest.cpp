/*
 * Checks how overlap watchers report touching colliders: an enter at the start of a touch and a
 * stay on each Update while it lasts. Bodies are placed by hand and physics is stepped explicitly
 * before Update is called, so each touch or gap is set up on purpose.
 */
#include "framework/scene/ContactOverlap.h"

#include "engine/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

// Makes a body of radius 0.5, so two of them touch when their centres are less than 1 apart.
Node& Ball(const char* name, Vec2 at, BodyKind kind = BodyKind::Dynamic) {
    Node& node = Node::Create(name);
    node.SetPosition(Vec3(at, 0));
    node.Add<Rigidbody>().SetKind(kind);
    node.Add<CircleCollider>().SetRadius(0.5f);
    return node;
}

TEST(ContactOverlap, TellsAnEnterOncePerTouchAndAStayEveryCall) {
    Node& source = Ball("source", {0, 0}, BodyKind::Kinematic);
    // At a distance of 0.9 the two circles overlap by 0.1.
    Node& other = Ball("other", {0.9f, 0});
    Collider2DOverlap overlap(source.Get<CircleCollider>(), {});
    std::vector<std::string> heard;
    overlap.onColliderEnter2D.Add([&](Collider*& c) { heard.push_back("enter " + c->GetNode().name); });
    overlap.onColliderStay2D.Add([&](Collider*& c) { heard.push_back("stay " + c->GetNode().name); });

    Physics::Step(0.02f);
    overlap.Update();
    overlap.Update();
    // The first Update tells both enter and stay, the second just stay.
    EXPECT_THAT(heard, ElementsAre("enter other", "stay other", "stay other"));

    heard.clear();
    // The step after the move lets physics take up the new position before Update looks again.
    other.Get<Rigidbody>().SetPosition({5, 0});
    Physics::Step(0.02f);
    overlap.Update(); // Apart: no exit, and the next touch is a new enter.
    other.Get<Rigidbody>().SetPosition({0.9f, 0});
    Physics::Step(0.02f);
    overlap.Update();
    EXPECT_THAT(heard, ElementsAre("enter other", "stay other"));
}

TEST(ContactOverlap, PointsComeWithTheirColliderAndAGoneSourceIsAWarning) {
    Node& source = Ball("source", {0, 0}, BodyKind::Kinematic);
    Ball("other", {0.9f, 0});
    ContactPoint2DOverlap overlap(source.Get<CircleCollider>(), {});
    int entered = 0;
    // Counts a point only if it carries a collider, so 1 means one enter with its collider set.
    overlap.onColliderEnter2D.Add([&](ContactPoint& point) { entered += point.collider != nullptr; });
    Physics::Step(0.02f);
    overlap.Update();
    EXPECT_EQ(entered, 1);

    testing::LogCapture log;
    source.Get<CircleCollider>().Destroy();
    // Runs a frame so that the destroyed collider is really gone before Update. The watcher
    // outlives its source and must warn instead of using it.
    Engine::RunFrame(0.001f);
    overlap.Update();
    EXPECT_THAT(log.lines,
                ElementsAre("warning: [Collider2DOverlap] No collider source. Terminating update."));
}

} // namespace
} // namespace fortsack
