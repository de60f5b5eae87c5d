/*
 * Builds nodes from small JSON templates and checks when their TweenAnimation starts, where it
 * starts from and which settings are refused. RunFrames moves time on between the checks.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// The template's own scale of 2 matches neither end of the animation, so a check can tell whether
// the animation has set the scale.
Node& Spawn(const std::string& name, const std::string& fields) {
    Content::AddFile("Templates/" + name + ".json",
                     R"({"name": ")" + name + R"(", "scale": 2, "TweenAnimation": )" + fields + "}");
    return Content::LoadTemplate("Templates/" + name).Clone();
}

TEST(TweenAnimation, PlaysWhenShownAndAlwaysFromTheSameStart) {
    Node& panel = Spawn("Panel", R"({"kind": "Scale", "from": 0, "to": 1, "duration": 0.25, "ease": "OutBack",
        "unscaledTime": true})");
    // No frame has run yet: the start value must be there at once, or the panel would flash at
    // full size.
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    Time::SetScale(0);
    // 0.25 s are 15 frames; the 16th allows for rounding.
    RunFrames(16);
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
    Time::SetScale(1);

    TweenAnimation& animation = panel.Get<TweenAnimation>();
    animation.Rewind();
    RunFrames(10);
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    animation.Play();
    RunFrames(16);
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
    // Hidden and shown again, it comes in afresh.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
}

TEST(TweenAnimation, WithoutAFromItStartsWhereTheNodeFirstWas) {
    Node& node = Spawn("Slide", R"({"kind": "Move", "to": [0, 3, 0], "duration": 0.5, "delay": 0.5,
        "autoPlay": false})");
    TweenAnimation& animation = node.Get<TweenAnimation>();
    RunFrames(10);
    EXPECT_EQ(node.LocalPosition(), Vec3(0));
    animation.Restart();
    // Delay and duration make 60 frames, plus one to spare.
    RunFrames(61);
    EXPECT_EQ(node.LocalPosition(), Vec3(0, 3, 0));
    animation.Restart();
    // Back to the start it recorded at first, not to the 3 it had reached.
    EXPECT_EQ(node.LocalPosition(), Vec3(0));
}

TEST(TweenAnimation, RefusesLoopsOfZero) {
    Content::AddFile("Templates/BadLoops.json", R"({"name": "x", "TweenAnimation": {"loops": 0}})");
    EXPECT_EQ(Content::FindTemplate("Templates/BadLoops"), nullptr);
}

} // namespace
} // namespace fortsack
