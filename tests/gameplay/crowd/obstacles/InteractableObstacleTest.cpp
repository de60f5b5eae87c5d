#include "gameplay/crowd/obstacles/InteractableObstacle.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/crowd/obstacles/ObstacleBehaviours.h"
#include "gameplay/crowd/obstacles/ObstacleWorld.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class Obstacles : public testing::ObstacleWorld {};

TEST_F(Obstacles, ASawKillsAGoodUnitThatRunsIntoIt) {
    Place("Level/Obstacles/Saw", {0, 1.5f, 0});
    GuyController& guy = Good({0, 0, 0});
    RunFrames(120);
    EXPECT_TRUE(guy.IsDead());
}

TEST_F(Obstacles, OnlyGoodUnitsTouchAndAKillerThatIsOffStillKills) {
    InteractableObstacle& saw = Place("Level/Obstacles/Saw", {0, 8, 0}).Get<InteractableObstacle>();
    RunFrames(1);
    int touches = 0;
    saw.OnGuyTouch.Add([&](GuyController&) { ++touches; });

    GuyController& bad = Bad({2, 3, 0});
    saw.CollisionEnter(ContactWith(bad));
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(bad.IsDead());

    saw.GetNode().Get<ObstacleKiller>().SetEnabled(false);
    GuyController& good = Good({-2, 0, 0});
    saw.CollisionEnter(ContactWith(good));
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(good.IsDead()) << "a switched-off behaviour still hears touches";
}

TEST_F(Obstacles, ABumperThrowsAUnitByItsDistanceFromTheCentre) {
    InteractableObstacle& bumper = Place("Level/Obstacles/Bumper", {0, 10, 0}).Get<InteractableObstacle>();
    GuyController& guy = Good({0.4f, 10, 0});
    RunFrames(1);
    guy.GetNode().SetPosition({0.4f, 10, 0});
    bumper.CollisionEnter(ContactWith(guy));
    const Vec2 velocity = guy.GetRigidbody()->Velocity();
    EXPECT_NEAR(velocity.x, 10, 1e-4f);
    EXPECT_NEAR(velocity.y, 0, 1e-4f);
}

// The lock block slides on a rail from its middle; a touch locks it where it is, red, until the level is
// built again.
TEST_F(Obstacles, ALockBlockRunsItsRailUntilTouchedAndStaysLockedUntilInit) {
    Node& root = Place("Level/Obstacles/LockBlock", {0, 10, 0});
    Node& block = *root.FindChild("Block");
    auto& obstacle = block.Get<InteractableObstacle>();
    auto& locker = block.Get<ObstacleLocker>();
    auto& mover = root.Get<ObstacleMover>();
    Rigidbody& body = *obstacle.Body();
    MeshRenderer& visual = block.FindChild("Visual")->Get<MeshRenderer>();
    RunFrames(1);
    EXPECT_NEAR(body.Position().x, 0, 0.06f) << "it starts at the rail's middle";
    EXPECT_EQ(visual.material->color, Color::Hex(0x6FD45A));

    // A 2.4-long rail run in 2 seconds: the end is half a run, a second, away.
    RunFrames(59);
    EXPECT_NEAR(body.Position().x, 1.2f, 0.06f);
    EXPECT_NEAR(body.Position().y, 10, 1e-4f);

    GuyController& guy = Good({-2, 0, 0});
    obstacle.CollisionEnter(ContactWith(guy));
    EXPECT_TRUE(locker.IsLocked());
    EXPECT_FALSE(mover.IsEnabled());
    EXPECT_EQ(visual.material->color, Color::Hex(0xF0443A));
    const Vec2 lockedAt = body.Position();
    RunFrames(3);
    EXPECT_GT(visual.GetNode().LocalScale().x, 0.9f) << "it bounces as it locks";
    RunFrames(27);
    EXPECT_EQ(body.Position(), lockedAt);
    // The bounce has settled back to the rest scale, within its last frame's step.
    EXPECT_NEAR(visual.GetNode().LocalScale().x, 0.8f, 0.01f);

    // Touching a locked block again changes nothing.
    const float settled = visual.GetNode().LocalScale().x;
    obstacle.CollisionEnter(ContactWith(Good({2, 0, 0})));
    RunFrames(3);
    EXPECT_EQ(visual.GetNode().LocalScale().x, settled);
    EXPECT_TRUE(locker.IsLocked());

    obstacle.Init();
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_TRUE(mover.IsEnabled());
    EXPECT_NEAR(body.Position().x, 0, 1e-4f);
    EXPECT_EQ(visual.material->color, Color::Hex(0x6FD45A));
    RunFrames(15);
    EXPECT_GT(body.Position().x, 0.2f) << "moving again";
}

TEST_F(Obstacles, ARotatorSpinsSteadily) {
    Rigidbody& saw = *Place("Level/Obstacles/Saw", {0, 10, 0}).Get<InteractableObstacle>().Body();
    RunFrames(1);
    const float from = saw.Rotation();
    RunFrames(60);
    // 360 degrees a second for a second is one full turn, give or take a step.
    const float turned = std::fmod(saw.Rotation() - from + 720, 360.f);
    EXPECT_TRUE(turned < 8 || turned > 352) << turned;
}

// A tilter leans its body by the sweep's value on the game clock times the physics step: an amplitude of
// 60 rocks the plank 0.6 degrees each way at a 0.02-s step, and 0.9 at a 0.03-s one.
class Tilter : public Obstacles, public ::testing::WithParamInterface<float> {};

TEST_P(Tilter, LeansByTheSweepTimesTheStep) {
    const float step = GetParam();
    Time::SetFixedDelta(step);
    Content::AddFile("Tests/Tilter.json",
                     R"({"extends": "Level/Obstacles/Seesaw", "with": {"amplitude": 60, "seconds": 1}})");
    Rigidbody& plank = *Place("Tests/Tilter", {0, 14, 0}).Get<InteractableObstacle>().Body();
    RunFrames(1);
    float lowest = 0, highest = 0, worstLag = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        const float angle = plank.Rotation();
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        // The body may be a step behind the clock: 60 degrees a second of sweep, times the step, per step.
        worstLag =
            std::max(worstLag, std::abs(angle - ObstacleMath::PingPong(-30, 30, 1, Time::Now()) * step));
    }
    Time::SetFixedDelta(0.02f);
    const float reach = 30 * step;
    EXPECT_LT(lowest, -0.9f * reach);
    EXPECT_GT(highest, 0.9f * reach);
    EXPECT_GE(lowest, -reach - 1e-4f);
    EXPECT_LE(highest, reach + 1e-4f);
    EXPECT_LT(worstLag, 60 * step * step * 1.5f);
}

// The shipped seesaw rocks some 35 degrees each way at the usual step.
TEST_F(Obstacles, TheSeesawRocksAboutThirtyFiveDegreesEachWay) {
    Rigidbody& plank = *Place("Level/Obstacles/Seesaw", {0, 14, 0}).Get<InteractableObstacle>().Body();
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, plank.Rotation());
        highest = std::max(highest, plank.Rotation());
    }
    EXPECT_NEAR(lowest, -35, 2);
    EXPECT_NEAR(highest, 35, 2);
}

INSTANTIATE_TEST_SUITE_P(FixedSteps, Tilter, ::testing::Values(0.02f, 0.03f));

TEST_F(Obstacles, ALooseBodyGoesBackToItsPlaceAndAngle) {
    Node& barrel = Place("Level/Obstacles/Barrel", {1, 12, 0});
    Node& bodyNode = *barrel.FindChild("Body");
    RunFrames(1);
    Rigidbody& body = bodyNode.Get<Rigidbody>();
    body.SetPosition({-1, 15});
    body.SetRotation(40);
    bodyNode.Get<ObstacleBody>().Init();
    EXPECT_NEAR(body.Position().x, 1, 1e-4f);
    EXPECT_NEAR(body.Position().y, 12, 1e-4f);
    EXPECT_NEAR(body.Rotation(), 0, 1e-4f);
}

TEST(ObstacleMath, PingPongRunsThereAndBack) {
    struct Case {
        float time, expected;
    };
    for (const Case c : {Case{0, -1}, {0.5f, 0}, {1, 1}, {1.5f, 0}, {2, -1}, {2.25f, -0.5f}})
        EXPECT_NEAR(ObstacleMath::PingPong(-1, 1, 1, c.time), c.expected, 1e-5f) << c.time;
}

} // namespace
} // namespace fortsack
