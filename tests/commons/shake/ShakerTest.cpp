/*
 * Checks how trauma builds up, fades and turns into movement of the shaker's node, and that the
 * noise behind it is bounded and smooth. Presets are loaded from generated content; Shake adds a
 * preset's stress to the trauma, or starts again from zero when its second argument is true. The
 * frames then move the node and let the trauma recover in game time.
 */
#include "commons/shake/Shaker.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using testing::RunFrames;

std::shared_ptr<ShakerPreset> Preset(std::string_view fields) {
    static int count = 0;
    // A new path for each preset keeps one call from getting the preset of an earlier one. The
    // fields follow a comma in the JSON, so they can't be empty.
    const std::string path = "Shakes/Preset" + std::to_string(++count);
    Content::AddFile(path + ".json", R"({"type": "ShakerPreset", )" + std::string(fields) + "}");
    return Content::Load<ShakerPreset>(path);
}

TEST(Shaker, TraumaAddsUpToOne) {
    Shaker& shaker = Node::Create("camera").Add<Shaker>();
    const auto preset = Preset(R"("stress": 0.6)");
    shaker.Shake(preset, false);
    shaker.Shake(preset, false);
    // 0.6 + 0.6 would be 1.2, but trauma stops at 1.
    EXPECT_EQ(shaker.Trauma(), 1);
    shaker.Shake(preset, true);
    EXPECT_FLOAT_EQ(shaker.Trauma(), 0.6f);
    shaker.Shake(Preset(R"("frequency": 2)"), true);
    EXPECT_EQ(shaker.Trauma(), 0) << "a new preset has no stress";
}

TEST(Shaker, TheAmplitudeIsTraumaToThePowerAndRecoversWithGameTime) {
    Shaker& shaker = Node::Create("camera").Add<Shaker>();
    shaker.Shake(
        Preset(R"("stress": 0.5, "traumaExponent": 2, "recoverySpeed": 0, "maximumTranslationShake": 4,
                           "maximumAngularShake": 0)"),
        false);
    float largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        const Vec3 offset = shaker.GetNode().LocalPosition();
        largest = std::max({largest, std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
    }
    // 0.5 to the power 2 is 0.25, and 0.25 × 4 = 1 on each axis. Recovery is 0, so this bound
    // holds for all 120 frames.
    EXPECT_LE(largest, 1.f) << "a quarter of the maxima";
    // Without a lower bound a node that never moved would pass too.
    EXPECT_GT(largest, 0.2f);

    shaker.Shake(Preset(R"("stress": 1, "recoverySpeed": 1)"), true);
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(shaker.Trauma(), 1) << "paused, it doesn't recover";
    Time::SetScale(1);
    // Full trauma takes 60 frames to fade at a speed of 1; the extra one allows for rounding.
    RunFrames(61);
    EXPECT_EQ(shaker.Trauma(), 0);
    // One more frame without trauma, after which the node has to be exactly at rest.
    RunFrames(1);
    EXPECT_EQ(shaker.GetNode().LocalPosition(), Vec3(0));
    EXPECT_EQ(shaker.GetNode().LocalRotation(), Quat(1, 0, 0, 0));
}

TEST(Shaker, AnEndlessPresetKeepsItsTrauma) {
    Shaker& shaker = Node::Create("camera").Add<Shaker>();
    shaker.Shake(Preset(R"("stress": 0.7, "endless": true)"), false);
    RunFrames(120);
    EXPECT_FLOAT_EQ(shaker.Trauma(), 0.7f);
}

TEST(Shaker, ShakeOnEnableFindsAShakerAndShakesFromRest) {
    Shaker& shaker = Node::Create("camera").Add<Shaker>();
    Node& door = Node::Create("door");
    door.SetActive(false);
    // Set while the door is inactive, because activating it is what starts the shake.
    door.Add<ShakeOnEnable>().preset = Preset(R"("stress": 0.4)");
    door.SetActive(true);
    EXPECT_FLOAT_EQ(shaker.Trauma(), 0.4f);
    door.SetActive(false);
    door.SetActive(true);
    // Adding to the trauma already there would give 0.8.
    EXPECT_FLOAT_EQ(shaker.Trauma(), 0.4f) << "each time from zero";
}

TEST(Perlin2D, StaysWithinZeroAndOneAndChangesSmoothly) {
    float low = 1, high = 0, largestStep = 0;
    for (int i = 0; i < 2000; ++i) {
        const float y = static_cast<float>(i) * 0.01f;
        const float value = Perlin2D(0.37f, y);
        low = std::min(low, value);
        high = std::max(high, value);
        largestStep = std::max(largestStep, std::abs(value - Perlin2D(0.37f, y + 0.01f)));
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1);
    // Keeps a constant value from passing as smooth noise.
    EXPECT_GT(high - low, 0.3f);
    EXPECT_LT(largestStep, 0.05f);
}

} // namespace
} // namespace fortsack
