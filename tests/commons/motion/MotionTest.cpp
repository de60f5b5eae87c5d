/*
 * Tests the movement components by running frames, mostly on nodes cloned from small pieces of
 * JSON, so that reading their fields from content is exercised too. A frame lasts 1/60 s, which is
 * what turns frame counts into the expected speeds. Path is a plain value and is tested without a
 * scene, and the switch is triggered by direct calls so that its layer check doesn't depend on
 * physics.
 */
#include "commons/motion/Follow.h"
#include "commons/motion/Motor.h"
#include "commons/motion/Path.h"
#include "commons/motion/SceneEffects.h"
#include "commons/motion/Switch.h"
#include "commons/shake/Shaker.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Node.h"
#include "framework/scene/LayerNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {

/// Counts what a switch calls.
class SwitchCounter : public Component {
public:
    // Publishes Count by name, which lets the plate's JSON refer to it as SwitchCounter.Count.
    void Describe(Fields& fields) override { fields.Action("Count", this, &SwitchCounter::Count); }
    void Count() { ++count; }
    int count = 0;
};

// Registers the component, so that content can create it from its class name.
template class Registered<SwitchCounter>;

namespace {

using namespace testing;

// The file is stored with its extension but loaded without it. Each test uses a path of its own,
// so one test's content doesn't stand in for another's.
Node& FromContent(const std::string& path, const std::string& json) {
    Content::AddFile(path + ".json", json);
    return Content::LoadTemplate(path).Clone();
}

TEST(Motor, SpeedsUpSlowsDownAndKeepsFrozenAxes) {
    Node& node = FromContent("Test/Mover", R"({"name": "Mover", "Motor": {"speed": 10, "secondsToSpeed": 0.5,
        "secondsToStop": 0.25, "freezePositionY": true}})");
    Motor& motor = node.Get<Motor>();
    motor.Move({1, 1, 0});
    // 15 frames are 0.25 s, half of the time to full speed, hence 5 of 10.
    RunFrames(15);
    EXPECT_NEAR(motor.CurrentSpeed(), 5, 0.01f);
    RunFrames(15);
    EXPECT_FLOAT_EQ(motor.CurrentSpeed(), 10);
    EXPECT_GT(node.Position().x, 0);
    // The direction has a y part, but the axis is frozen.
    EXPECT_EQ(node.Position().y, 0);
    motor.Stop();
    // Stopping takes 0.25 s, exactly these 15 frames; the later frames check that nothing drifts
    // on.
    RunFrames(15);
    EXPECT_EQ(motor.CurrentSpeed(), 0);
    const float stoppedAt = node.Position().x;
    RunFrames(5);
    EXPECT_EQ(node.Position().x, stoppedAt);
}

TEST(Motor, WithoutTimeToSpeedItChangesSpeedAtOnce) {
    Node& node = Node::Create("Mover");
    Motor& motor = node.Add<Motor>();
    motor.SetSpeed(4);
    // A negative time is stored as zero. Dividing by that zero could turn the position into NaN,
    // which is checked below.
    motor.SetSecondsToSpeed(-1);
    EXPECT_EQ(motor.SecondsToSpeed(), 0);
    motor.Move({0, 2, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(motor.CurrentSpeed(), 4);
    EXPECT_FALSE(std::isnan(node.Position().y));
    motor.Stop();
    RunFrames(1);
    EXPECT_EQ(motor.CurrentSpeed(), 0);
}

TEST(Follow, KeepsItsOffsetAndAGreaterThanAxisOnlyRises) {
    Node& scene = FromContent("Test/Chase", R"({"name": "Chase", "children": [
        {"name": "Leader", "position": [0, 5, 0]},
        {"name": "Camera", "position": [1, 2, -3],
         "Follow": {"target": "Leader", "yConstrain": "GreaterThan", "followZ": false}}]})");
    Node& leader = *scene.FindChild("Leader");
    Node& camera = *scene.FindChild("Camera");
    leader.SetPosition({2, 9, 4});
    RunFrames(1);
    // The offset from the start is (1, -3, -3), so x becomes 2 + 1 and y 9 - 3. The z axis isn't
    // followed and keeps its -3.
    EXPECT_EQ(camera.Position(), Vec3(3, 6, -3));
    leader.SetPosition({2, 7, 4});
    RunFrames(1);
    // Following would put y at 7 - 3 = 4, below the 6 already reached.
    EXPECT_EQ(camera.Position(), Vec3(3, 6, -3)) << "it never moves back down y";
    // Goes back to where the camera began, even though that lies lower than the constraint would
    // let it follow.
    camera.Get<Follow>().ToInitialPos();
    EXPECT_EQ(camera.Position(), Vec3(1, 2, -3));
}

TEST(Path, WalksByTheShareOfItsLength) {
    const Vec3 corners[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const Path path(corners);
    EXPECT_FLOAT_EQ(path.Length(), 2);
    // The share is taken of the whole length of 2: 0.75 means 1.5 along, all of the first leg and
    // half of the second. Shares outside 0 to 1 stop at the ends.
    const std::pair<float, Vec3> cases[] = {
        {0.75f, {1, 0.5f, 0}}, {0.25f, {0.5f, 0, 0}}, {2, {1, 1, 0}}, {-1, {0, 0, 0}}};
    for (const auto& [t, expected] : cases)
        EXPECT_EQ(path.Get(t), expected) << t;
    EXPECT_THROW(path[3], std::out_of_range);

    Path kept(corners);
    const Vec3 one[] = {{5, 5, 5}};
    // The single point is refused without an error and the earlier three are kept.
    kept.Set(one);
    EXPECT_EQ(kept.PointCount(), 3u) << "one point is not a path";
}

TEST(Switch, FiresOnceAndOnlyForSoldiers) {
    Node& plate = FromContent("Test/Plate", R"({"name": "Plate", "SwitchCounter": {},
        "CircleCollider": {"radius": 0.5, "trigger": true},
        "Switch": {"collider2D": ".", "onSwitchTriggered": ["SwitchCounter.Count"]}})");
    Switch& trigger = plate.Get<Switch>();
    Node& rock = Node::Create("Rock");
    rock.SetLayer(LayerNumber::Map);
    Collider& rockCollider = rock.Add<CircleCollider>();
    Node& soldier = Node::Create("Soldier");
    soldier.SetLayer(LayerNumber::Guy);
    Collider& soldierCollider = soldier.Add<CircleCollider>();

    // The rock is on the Map layer, so it neither fires the switch nor uses it up.
    trigger.TriggerEnter(rockCollider);
    EXPECT_EQ(plate.Get<SwitchCounter>().count, 0);
    trigger.TriggerEnter(soldierCollider);
    // The second entry has to be ignored by the switch itself: it is a direct call, which a
    // disabled collider wouldn't hold back.
    trigger.TriggerEnter(soldierCollider);
    EXPECT_EQ(plate.Get<SwitchCounter>().count, 1);
    EXPECT_FALSE(plate.Get<CircleCollider>().IsEnabled());
    RunFrames(40);
    EXPECT_NEAR(plate.Position().z, 0.199f, 0.001f);
}

TEST(PerlinNoiseOffset, LiftsByTheNoiseOfWhereItStands) {
    Node& stone = FromContent("Test/Stone", R"({"name": "Stone", "position": [3, 4, 2],
        "PerlinNoiseOffset": {"increment": 0.1, "scale": 0.5}})");
    RunFrames(1);
    // The noise is read at x and y plus the increment, halved by the scale and added to the z of
    // 2; then the sum is negated. With noise between 0 and 1, z ends between -2 and -2.5.
    EXPECT_NEAR(stone.LocalPosition().z, -(2 + Perlin2D(3.1f, 4.1f) * 0.5f), 1e-5f);
    EXPECT_EQ(stone.LocalPosition().x, 3);
}

} // namespace
} // namespace fortsack
