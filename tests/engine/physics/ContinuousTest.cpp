#include "engine/content/Content.h"
#include "engine/physics/PhysicsFixtures.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace fortsack {
namespace {

using namespace testing;

constexpr float Step = 0.02f;

// Steps skip continuous collision while no body can travel 0.1 in a step, that is 5 units a second.
class Continuous : public ::testing::Test {
protected:
    Continuous() {
        Content::AddFile("Settings/Physics.json", R"({"type": "PhysicsSettings", "discreteTravel": 0.1})");
    }

    static bool StepSearchesImpacts() {
        Physics::Step(Step);
        return PhysicsWorld::Get().World().GetContinuousPhysics();
    }
};

TEST_F(Continuous, OnlyAStepWhereSomethingMayMoveFarSearchesImpacts) {
    const struct {
        const char* what;
        std::function<void(Rigidbody&)> set;
        bool searches;
    } cases[] = {
        {"at rest", [](Rigidbody&) {}, false},
        {"slow",
         [](Rigidbody& body) {
             body.SetVelocity({3, 4});
         },
         false},
        {"fast",
         [](Rigidbody& body) {
             body.SetVelocity({0, 6});
         },
         true},
        {"kicked",
         [](Rigidbody& body) {
             body.AddImpulse({0, 6});
         },
         true},
        // 300 N on 1 kg for a step adds 6 units a second.
        {"pushed",
         [](Rigidbody& body) {
             body.AddForce({300, 0});
         },
         true},
        {"falling", [](Rigidbody& body) { body.SetGravityScale(30); }, true},
        // A ball 1 wide spinning at 600 degrees a second: the corner of its box, 0.85 out, moves 9 a second.
        {"spinning", [](Rigidbody& body) { body.SetAngularVelocity(600); }, true},
        {"spinning slowly", [](Rigidbody& body) { body.SetAngularVelocity(200); }, false},
    };
    for (const auto& c : cases) {
        for (const BodyKind kind : {BodyKind::Dynamic, BodyKind::Kinematic}) {
            Node& node = Ball("ball", {0, 0}, 0.5f, kind);
            Rigidbody& body = node.Get<Rigidbody>();
            c.set(body);
            // Kicks, pushes and gravity move only dynamic bodies.
            const std::string_view what = c.what;
            const bool pushed = what == "kicked" || what == "pushed" || what == "falling";
            EXPECT_EQ(StepSearchesImpacts(), c.searches && !(kind == BodyKind::Kinematic && pushed))
                << c.what << (kind == BodyKind::Kinematic ? " kinematic" : " dynamic");
            // A push lasts one step only.
            body.SetVelocity({0, 0});
            body.SetAngularVelocity(0);
            body.SetGravityScale(0);
            EXPECT_FALSE(StepSearchesImpacts()) << c.what;
            node.Destroy();
            RunFrames(1);
        }
    }
}

TEST_F(Continuous, AFastSmallBodyStillStopsAtAThinWall) {
    Wall("wall", {1, 0}, {0.02f, 4});
    Rigidbody& shot = Ball("shot", {0, 0}, 0.1f).Get<Rigidbody>();
    shot.SetVelocity({40, 0}); // 0.8 a step, far more than the wall and the shot are thick.
    for (int i = 0; i < 10; ++i)
        Physics::Step(Step);
    EXPECT_LT(shot.Position().x, 1);
}

TEST_F(Continuous, ASlowCrowdPressedOnAWallStaysOutOfIt) {
    Wall("wall", {0, 1}, {4, 0.05f});
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < 20; ++i) {
        Rigidbody& body =
            Ball("unit", {-1 + 0.21f * static_cast<float>(i % 10), 0.5f - 0.21f * static_cast<float>(i / 10)},
                 0.1f)
                .Get<Rigidbody>();
        body.SetLinearDrag(4);
        crowd.push_back(&body);
    }
    for (int i = 0; i < 200; ++i) {
        for (Rigidbody* body : crowd)
            body->AddForce({0, 10});
        EXPECT_FALSE(StepSearchesImpacts()) << i;
    }
    for (const Rigidbody* body : crowd)
        EXPECT_LT(body->Position().y, 1 - 0.025f - 0.1f + 0.02f);
}

} // namespace
} // namespace fortsack
