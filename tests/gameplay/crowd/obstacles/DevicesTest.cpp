#include "ads/AdsManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/obstacles/BullScript.h"
#include "gameplay/crowd/obstacles/Gate.h"
#include "gameplay/crowd/obstacles/Mover.h"
#include "gameplay/crowd/obstacles/ObstacleWorld.h"
#include "gameplay/crowd/obstacles/Portal.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class Devices : public testing::ObstacleWorld {};

TEST_F(Devices, APortalCarriesAGoodUnitOnceKeepingItsOffsetAndSpeed) {
    Node& pair = Place("Level/Obstacles/Portals", {0, 20, 0});
    Portal& a = pair.FindChild("PortalA")->Get<Portal>();
    Portal& b = pair.FindChild("PortalB")->Get<Portal>();
    GuyController& guy = Good({-2, 0, 0});
    GuyController& bad = Bad({2, 0, 0});
    RunFrames(1);
    guy.GetRigidbody()->SetPosition({0.2f, 20.1f});
    guy.GetRigidbody()->SetVelocity({0.5f, 2});

    a.TriggerEnter(ColliderOf(bad));
    EXPECT_NEAR(bad.GetRigidbody()->Position().y, 0, 1e-4f) << "enemies stay";

    a.TriggerEnter(ColliderOf(guy));
    EXPECT_NEAR(guy.GetRigidbody()->Position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(guy.GetRigidbody()->Position().y, 23.1f, 1e-4f);
    EXPECT_EQ(guy.GetRigidbody()->Velocity(), Vec2(0.5f, 2));
    EXPECT_NEAR(a.GetNode().LocalScale().x, Portal::PopScale, 1e-4f) << "both pop";
    EXPECT_NEAR(b.GetNode().LocalScale().x, Portal::PopScale, 1e-4f);

    // Landing in the other portal sends it nowhere.
    b.TriggerEnter(ColliderOf(guy));
    EXPECT_NEAR(guy.GetRigidbody()->Position().y, 23.1f, 1e-4f);
    RunFrames(30);
    EXPECT_NEAR(a.GetNode().LocalScale().x, 1, 1e-4f) << "the pop settles";
}

TEST_F(Devices, AGateOpensOnceAndInitClosesIt) {
    Node& node = Place("Level/Obstacles/Gate", {0, 20, 0});
    Gate& gate = node.Get<Gate>();
    Node& wall = *node.FindChild("Wall");
    GuyController& guy = Good({-2, 0, 0});
    RunFrames(1);
    gate.TriggerEnter(ColliderOf(guy));
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_FALSE(wall.IsActive());
    wall.SetActive(true);
    gate.TriggerEnter(ColliderOf(guy));
    EXPECT_TRUE(wall.IsActive()) << "an open gate ignores later entries";
    gate.Init();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_TRUE(wall.IsActive());
}

// A row of timed gates: each line is a door that the first entry bursts, and lamps that show its timer.
TEST_F(Devices, CrossingALaterTimedGateRetiresTheEarlierOnes) {
    Node& node = Place("Level/Obstacles/TimedGates", {0, 20, 0});
    GateManager& manager = node.Get<GateManager>();
    Node* lines[3];
    for (int i = 0; i < 3; ++i)
        lines[i] = node.FindChild("Line" + std::to_string(i));
    GateTimer& first = lines[0]->Get<GateTimer>();
    GateTimer& second = lines[1]->Get<GateTimer>();
    GateTimer& third = lines[2]->Get<GateTimer>();
    const auto lamp = [](Node& line) {
        return line.FindChild("RightPost")->FindChild("Lamp")->Get<MeshRenderer>().color;
    };
    const auto door = [](Node& line) { return line.FindChild("Door")->IsActive(); };
    GuyController& guy = Good({-2, 0, 0});
    RunFrames(1);
    const Color idle = lamp(*lines[2]);
    EXPECT_TRUE(door(*lines[0]) && door(*lines[1]) && door(*lines[2])) << "closed until something comes";

    lines[2]->Get<Gate>().TriggerEnter(ColliderOf(guy));
    third.TriggerEnter(ColliderOf(guy));
    RunFrames(1);
    EXPECT_FALSE(door(*lines[2]));
    EXPECT_TRUE(door(*lines[0]));
    EXPECT_FALSE(first.IsEnabled());
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_TRUE(third.IsEnabled());
    const Color lit = lamp(*lines[2]);
    EXPECT_NE(lit, idle) << "a crossed line lights up";
    EXPECT_NE(lamp(*lines[0]), idle) << "a retired line goes dark";
    EXPECT_NE(lamp(*lines[0]), lit);

    RunFrames(120);
    const Color fading = lamp(*lines[2]);
    EXPECT_NE(fading, lit);
    third.TriggerEnter(ColliderOf(guy)); // every entry restarts the countdown
    RunFrames(1);
    EXPECT_NEAR(lamp(*lines[2]).b, lit.b, 0.02f) << "and lights the lamps again";
    RunFrames(169);
    EXPECT_FALSE(manager.HasTimedOut());
    RunFrames(15);
    EXPECT_TRUE(third.HasTimedOut());
    EXPECT_TRUE(manager.HasTimedOut());
    EXPECT_FALSE(first.HasTimedOut());
    EXPECT_EQ(lamp(*lines[2]), idle) << "run out, the lamps are back at rest";

    manager.Init();
    EXPECT_TRUE(first.IsEnabled());
    EXPECT_FALSE(third.Crossed());
    EXPECT_FALSE(manager.HasTimedOut());
    RunFrames(1);
    EXPECT_EQ(lamp(*lines[0]), idle);
}

TEST_F(Devices, ASliderRunsOnTheGameClockUntilAGoodUnitEntersItsPath) {
    Content::AddFile("Tests/Slider.json",
                     R"({"extends": "Level/Obstacles/Slider", "with": {"reverse": true}})");
    Node& node = Place("Tests/Slider", {0, 20, 0});
    Mover& mover = node.Get<Mover>();
    Trigger2DListener& sensor = node.FindChild("Sensor")->Get<Trigger2DListener>();
    GuyController& good = Good({-2, 0, 0});
    GuyController& bad = Bad({2, 0, 0});
    RunFrames(1);
    // Reversed, it stands at its higher end at the clock's start: 1/60 s into a 1.5 s run of length 2.
    EXPECT_NEAR(node.LocalPosition().x, 1 - 2 * Time::Now() / 1.5f, 1e-4f);
    EXPECT_GT(node.LocalPosition().x, 0.95f);

    sensor.TriggerEnter(ColliderOf(bad));
    EXPECT_TRUE(mover.IsMoving());
    sensor.TriggerEnter(ColliderOf(good));
    EXPECT_FALSE(mover.IsMoving());
    const float stoppedAt = node.LocalPosition().x;
    RunFrames(20);
    EXPECT_EQ(node.LocalPosition().x, stoppedAt);
    mover.Init();
    EXPECT_TRUE(mover.IsMoving());
    EXPECT_EQ(node.LocalPosition().x, 0);
}

TEST_F(Devices, AJumperBridgeHoldsWhileSteppedOnAndThenDropsIntoItsPit) {
    Node& node = Place("Level/Obstacles/Jumper", {0, 20, 0});
    Node& bridge = *node.FindChild("Bridge");
    Jumper& jumper = bridge.Get<Jumper>();
    Node& drop = *node.FindChild("Drop");
    // Units stand still while an ad shows, so each stays where it is put.
    AdsManager::IsGamePausedForAds = true;
    GuyController& passer = Good({-2, 0, 0});
    RunFrames(10);
    EXPECT_EQ(bridge.Position().z, 0);

    jumper.TriggerEnter(ColliderOf(passer));
    RunFrames(24);
    // Easing in like a fall: after half its 0.8 s it has dropped a quarter of its 1.5.
    EXPECT_NEAR(bridge.Position().z, 1.5f * 0.25f, 0.02f);
    EXPECT_NEAR(bridge.Position().y, 20, 1e-5f);
    jumper.TriggerEnter(ColliderOf(passer));
    RunFrames(1);
    EXPECT_LT(bridge.Position().z, 0.01f) << "each soldier stepping on starts the fall again";
    EXPECT_FALSE(drop.IsActive()) << "the pit stays covered meanwhile";

    // A soldier that stops on the bridge starts it once, when it steps on, and goes down with it.
    GuyController& idler = Good({0, 20, 0});
    RunFrames(70);
    ASSERT_TRUE(jumper.Arrived());
    EXPECT_NEAR(bridge.Position().z, 1.5f, 1e-5f);
    EXPECT_TRUE(drop.IsActive());
    // Running again, as the crowd always is, it finds the pit under its feet.
    AdsManager::IsGamePausedForAds = false;
    RunFrames(2);
    EXPECT_TRUE(idler.InHole);

    // Down for good: the pit takes whoever comes, and nobody brings the bridge back.
    EXPECT_FALSE(bridge.Get<BoxCollider>().IsEnabled());
    GuyController& late = Good({0.3f, 18.4f, 0});
    for (int frame = 0; frame < 60 && !late.InHole; ++frame)
        RunFrames(1);
    EXPECT_TRUE(late.InHole);
    EXPECT_NEAR(bridge.Position().z, 1.5f, 1e-5f);
}

TEST_F(Devices, ABullWalksAlongItsFacingAtAboutItsWalkingSpeed) {
    Node& node = Place("Level/Obstacles/Bull", {0, 30, 0});
    node.SetLocalRotation(Euler(0, 0, 90)); // facing -x
    BullScript& bull = node.Get<BullScript>();
    Rigidbody& body = node.Get<Rigidbody>();
    RunFrames(1);
    EXPECT_NE(bull.state, BullScript::BullState::walking);
    RunFrames(180);
    EXPECT_EQ(bull.state, BullScript::BullState::walking);
    EXPECT_LT(body.Position().x, -1);
    EXPECT_NEAR(body.Position().y, 30, 0.05f);
    // Pushed only while slower than its walking speed, it never runs away.
    const float speed = Length(body.Velocity());
    EXPECT_GT(speed, 0.8f);
    EXPECT_LT(speed, BullScript::walkSpeed + 0.3f);
}

} // namespace
} // namespace fortsack
