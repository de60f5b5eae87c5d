#include "engine/core/Time.h"
#include "engine/physics/PhysicsFixtures.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

/// Writes where its node stands in each fixed step and each update.
class Watcher : public Component {
public:
    void FixedStep() override {
        const Rigidbody& body = GetNode().Get<Rigidbody>();
        inStep.push_back(GetNode().Position().y - body.Position().y);
    }
    void Update() override { inUpdate.push_back(GetNode().Position().y); }

    std::vector<float> inStep, inUpdate;
};

TEST(Rigidbody, InterpolatesForUpdatesButStepsSeeTheBodysOwnPose) {
    Node& ball = Ball("ball", {0, 0});
    ball.SetPosition({0, 0, -0.4f});
    Rigidbody& body = ball.Get<Rigidbody>();
    body.SetInterpolate(true);
    body.SetVelocity({0, 3});
    Watcher& watcher = ball.Add<Watcher>();

    RunFrames(60); // 60 Hz frames over 50 Hz steps.
    for (float offset : watcher.inStep)
        EXPECT_EQ(offset, 0);
    // Each frame moves on by about a 60th of the speed: no frame stands still or jumps a whole step.
    for (std::size_t i = 10; i < watcher.inUpdate.size(); ++i)
        EXPECT_NEAR(watcher.inUpdate[i] - watcher.inUpdate[i - 1], 3 / 60.f, 0.012f) << i;
    // A fraction of a step behind the body, and physics left z alone.
    EXPECT_LE(ball.Position().y, body.Position().y);
    EXPECT_GT(ball.Position().y, body.Position().y - 3 * Time::FixedDelta() - 1e-4f);
    EXPECT_FLOAT_EQ(ball.Position().z, -0.4f);
}

TEST(Rigidbody, MovingTheNodeTeleportsTheBodyAndKeepsItsVelocity) {
    Node& ball = Ball("ball", {0, 0});
    Rigidbody& body = ball.Get<Rigidbody>();
    body.SetVelocity({1, 0});
    ball.SetPosition({5, 5, 2});
    Physics::Step(0.5f);
    EXPECT_NEAR(body.Position().x, 5.5f, 1e-4f);
    EXPECT_NEAR(ball.Position().y, 5, 1e-4f);
    EXPECT_FLOAT_EQ(ball.Position().z, 2);

    // Turning the node turns the body; the body's turn comes back to the node about z only.
    ball.SetRotation(Euler(30, 0, 90));
    body.SetAngularDrag(0);
    body.SetAngularVelocity(90);
    Physics::Step(0.5f);
    EXPECT_NEAR(body.Rotation(), 135, 0.1f);
    EXPECT_NEAR(EulerAngles(ball.Rotation()).x, 30, 0.1f);
}

TEST(Rigidbody, ForcesImpulsesAndKinematicMoves) {
    Rigidbody& heavy = Ball("heavy", {0, 0}).Get<Rigidbody>();
    heavy.SetMass(4);
    heavy.AddImpulse({8, 0});
    EXPECT_NEAR(heavy.Velocity().x, 2, 1e-4f);
    heavy.SetVelocity({0, 0});
    heavy.AddForce({4, 0}); // One step of 1 m/s² for 0.1 s.
    Physics::Step(0.1f);
    EXPECT_NEAR(heavy.Velocity().x, 0.1f, 1e-4f);

    // A kinematic body goes where it is moved, pushing a dynamic one out of its way, and stops there.
    Rigidbody& gate = Ball("gate", {5, 0}, 0.5f, BodyKind::Kinematic).Get<Rigidbody>();
    Rigidbody& unit = Ball("unit", {6.2f, 0}).Get<Rigidbody>();
    for (int i = 1; i <= 10; ++i) {
        gate.MovePosition({5 + 0.05f * static_cast<float>(i), 0});
        Physics::Step(0.02f);
    }
    EXPECT_NEAR(gate.Position().x, 5.5f, 1e-4f);
    EXPECT_EQ(gate.Velocity(), Vec2(0));
    EXPECT_GT(unit.Position().x, 6.45f);

    // Pausing a unit: kinematic, it stands still under force; dynamic again, it moves.
    unit.SetVelocity({0, 0});
    unit.SetKind(BodyKind::Kinematic);
    unit.AddForce({100, 0});
    Physics::Step(0.02f);
    EXPECT_EQ(unit.Velocity(), Vec2(0));
    unit.SetKind(BodyKind::Dynamic);
    unit.AddForce({100, 0});
    Physics::Step(0.02f);
    EXPECT_GT(unit.Velocity().x, 1);
}

TEST(Rigidbody, CollidersJoinTheNearestBodyAboveAndStandAloneWithoutOne) {
    Node& unit = Node::Create("unit");
    Node& weapon = Node::Create("weapon", &unit);
    weapon.SetLocalPosition({1, 0, 0});
    CircleCollider& blade = weapon.Add<CircleCollider>();
    blade.SetRadius(0.25f);
    EXPECT_EQ(blade.AttachedRigidbody(), nullptr);

    Rigidbody& body = unit.Add<Rigidbody>();
    EXPECT_EQ(blade.AttachedRigidbody(), &body);
    body.SetVelocity({0, 2});
    Physics::Step(0.5f);
    EXPECT_NEAR(weapon.Position().y, 1, 1e-4f);
    EXPECT_NE(Physics::OverlapPoint({1, 1}), nullptr);

    // Moving the child alone moves its shape on the body.
    weapon.SetLocalPosition({-1, 0, 0});
    EXPECT_EQ(Physics::OverlapPoint({1, 1}), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({-1, 1}), &blade);

    // Without the body the collider stays where it is, now static, and still follows its node.
    body.SetEnabled(false);
    EXPECT_EQ(blade.AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({-1, 1}), &blade);
    unit.SetPosition({10, 0, 0});
    EXPECT_EQ(Physics::OverlapPoint({9, 0}), &blade);
}

TEST(Rigidbody, AStaticColliderMovedByItsNodePushesBodies) {
    Node& door = Wall("door", {0, 0}, {4, 0.5f});
    Rigidbody& unit = Ball("unit", {0, 1}).Get<Rigidbody>();
    for (int i = 1; i <= 20; ++i) {
        door.SetPosition({0, 0.05f * static_cast<float>(i), 0});
        Physics::Step(0.02f);
    }
    EXPECT_GT(unit.Position().y, 1.7f);
}

TEST(Rigidbody, AWorldOffAutomaticSteppingMovesOnlyWhenSteppedByHand) {
    Rigidbody& body = Ball("ball", {0, 0}).Get<Rigidbody>();
    body.SetVelocity({1, 0});
    Physics::SetAutoStepping(false);
    RunFrames(10);
    EXPECT_EQ(body.Position().x, 0);
    Physics::Step(0.1f);
    EXPECT_NEAR(body.Position().x, 0.1f, 1e-5f);
    Physics::SetAutoStepping(true);
    RunFrames(10);
    EXPECT_GT(body.Position().x, 0.2f);
}

} // namespace
} // namespace fortsack
