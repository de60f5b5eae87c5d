/*
 * Checks how a unit moves through its states: running, charging, climbing, being paused and being
 * removed for standing still. Running is driven by a constant force, so tests read the force to
 * see where a unit wants to go and disable it to make the unit stand. States change only as frames
 * run, apart from the calls and fields a test sets itself. Times are counted in frames at 60 a
 * second.
 */
#include "ads/AdsManager.h"
#include "app/KvGameGlobals.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class Movement : public testing::UnitWorld {};

TEST_F(Movement, RunningForceFollowsSprintAndSize) {
    GuyController& guy = Good({0, 0, 0});
    GuyController& knight = Good({1, 0, 0}, GoodGuyType::LargeKnight);
    RunFrames(1);
    EXPECT_FLOAT_EQ(guy.Force()->force.y, 10);
    EXPECT_FLOAT_EQ(knight.Force()->force.y, 16);
    guy.StartFinalSprint();
    knight.StartFinalSprint();
    RunFrames(1);
    // The sprint multiplies the force by 1.6 for both sizes: 10 becomes 16 and 16 becomes 25.6.
    EXPECT_FLOAT_EQ(guy.Force()->force.y, 16);
    EXPECT_FLOAT_EQ(knight.Force()->force.y, 25.6f);
}

TEST_F(Movement, AChargeEndsWhenItsTargetClimbsOrTimeRunsOut) {
    GuyController& guy = Good({0, 0, 0});
    GuyController& bad = Bad({0, 4, 0});
    GuyController& other = Bad({2, 4, 0});
    guy.SetTargetGuy(&bad);
    RunFrames(1);
    EXPECT_EQ(guy.state, GuyState::RunningToTargetGuy);
    // The target is straight ahead, so nearly all of the running force of 10 must lie along y.
    EXPECT_GT(guy.Force()->force.y, 9) << "towards its target";
    bad.state = GuyState::Climbing;
    RunFrames(1);
    EXPECT_EQ(guy.state, GuyState::Running);
    EXPECT_EQ(guy.TargetGuy(), nullptr);

    other.Freeze(); // holds it where it is, so the charge can't reach it
    guy.GetRigidbody()->SetPosition({-2.5f, 0});
    guy.SetTargetGuy(&other);
    // Without its force the unit stays away from the target, leaving time as the only thing that
    // can end the charge.
    guy.GetNode().Get<ConstantForce>().SetEnabled(false);
    RunFrames(7 * 60 - 10);
    EXPECT_EQ(guy.state, GuyState::RunningToTargetGuy);
    // The two runs bracket the time-out: 410 frames end just before 7 s, and 730 in all end just
    // after 12 s.
    RunFrames(5 * 60 + 20);
    EXPECT_EQ(guy.state, GuyState::Running) << "gave up within 7 to 12 s";
}

TEST_F(Movement, StandingStillOffScreenForTooLongRemovesAUnit) {
    GuyController& stander = Good({0, 40, 0});
    GuyController& mover = Good({1, 40, 0});
    Bad({0, 45, 0});
    // Looks for the unit in the level's list by address, because removal shows there and not in
    // the unit itself.
    const auto inPlay = [&](const GuyController& guy) {
        return std::ranges::count_if(level->goodGuys, [&](const auto& each) { return each.Get() == &guy; }) ==
               1;
    };
    RunFrames(10);
    EXPECT_FALSE(stander.IsVisible());
    // It has moved, which starts the clock once it stands.
    stander.GetNode().Get<ConstantForce>().SetEnabled(false);
    stander.GetRigidbody()->SetVelocity(Vec2(0));
    // 110 frames are 1.83 s and the next 30 make 2.33 s, so the two checks lie on either side of
    // the two-second limit.
    RunFrames(110);
    EXPECT_TRUE(inPlay(stander)) << "under two seconds";
    RunFrames(30);
    EXPECT_FALSE(inPlay(stander));
    EXPECT_TRUE(inPlay(mover)) << "a moving soldier is never removed";
    EXPECT_EQ(level->badGuys.size(), 1u) << "an enemy that never took a target stays";

    KvGameGlobals::timeOutGuyOutside = 0;
    mover.GetNode().Get<ConstantForce>().SetEnabled(false);
    mover.GetRigidbody()->SetVelocity(Vec2(0));
    // Five seconds are more than twice the limit that removed the first soldier.
    RunFrames(300);
    EXPECT_TRUE(inPlay(mover)) << "with no time-out nobody is removed";
}

TEST_F(Movement, AnAdPauseStopsForcesAndTheStateMachine) {
    GuyController& guy = Good({0, 0, 0});
    RunFrames(30);
    AdsManager::IsGamePausedForAds = true;
    RunFrames(2);
    EXPECT_FALSE(guy.Force()->IsEnabled());
    // An ad pause only switches the force off and leaves the body moving, whereas Pause below
    // makes the body kinematic and stops it until Resume.
    const float before = guy.GetRigidbody()->Velocity().y;
    EXPECT_GT(before, 0) << "it keeps its momentum";
    AdsManager::IsGamePausedForAds = false;
    RunFrames(2);
    EXPECT_TRUE(guy.Force()->IsEnabled());

    guy.Pause();
    EXPECT_EQ(guy.GetRigidbody()->Kind(), BodyKind::Kinematic);
    EXPECT_EQ(guy.GetRigidbody()->Velocity(), Vec2(0));
    guy.Resume();
    EXPECT_EQ(guy.GetRigidbody()->Kind(), BodyKind::Dynamic);
    EXPECT_GT(guy.GetRigidbody()->Velocity().y, 0) << "the saved velocity is back";
}

TEST_F(Movement, AUnitClimbsOntoAPyramidTopAndStaysOnItsFloor) {
    Node& top = Node::Create("Top");
    top.tag = "PyramidTop";
    // Up is negative z, so this top lies 0.6 above the ground.
    top.SetLocalPosition({0, 2, -0.6f});
    GuyController& guy = Good({0, 0, 0});
    guy.RunToTarget(&top, 1, Vec3(0));
    EXPECT_EQ(guy.state, GuyState::RunningToTargetPos);
    // Waits for the change of state rather than a fixed time; the 300 frames only keep a unit that
    // never arrives from hanging the test.
    for (int frame = 0; guy.state == GuyState::RunningToTargetPos && frame < 300; ++frame)
        RunFrames(1);
    ASSERT_EQ(guy.state, GuyState::Climbing);
    EXPECT_TRUE(guy.GetNode().Get<CircleCollider>().IsTrigger()) << "it climbs over the others";
    for (int frame = 0; guy.state == GuyState::Climbing && frame < 300; ++frame)
        RunFrames(1);
    EXPECT_EQ(guy.state, GuyState::Running);
    EXPECT_LE(guy.GetNode().Position().z, -0.6f) << "up on the top";
    EXPECT_EQ(guy.GetNode().Layer(), LayerNumber::GuyFloor1);
    // The collider must be solid again after the climb, or the unit would pass through the others
    // on its new floor.
    EXPECT_FALSE(guy.GetNode().Get<CircleCollider>().IsTrigger());

    // This node stays at the origin, below the unit, which now stands near y = 2. A force pointing
    // down therefore shows that it kept this target and did not take the top again.
    Node& other = Node::Create("Other");
    guy.RunToTarget(&other, 2, Vec3(0));
    guy.ClimbOnLargeKnight(&top);
    RunFrames(1);
    EXPECT_LT(guy.Force()->force.y, -0.5f)
        << "a unit that has been on a top ignores the call: it heads back down";
}

TEST_F(Movement, ABigUnitReportsAQuarterOfItsSpeed) {
    GuyController& knight = Good({0, 0, 0}, GoodGuyType::LargeKnight);
    knight.GetNode().Get<ConstantForce>().SetEnabled(false);
    knight.GetRigidbody()->SetVelocity({0, 4});
    // Called directly with the force off, so the speed is exactly the 4 set above and the reported
    // value 4 / 4 = 1.
    knight.GetNode().Get<GuyAnimator>().UpdateRigidbodyInfoForLargeKnight();
    EXPECT_FLOAT_EQ(knight.GetNode().Get<GuyAnimator>().VelocityMagnitude, 1);
}

} // namespace
} // namespace fortsack
