/*
 * Checks when a transition that plays an animator state reports back: after a single pass of a
 * looping clip, not for a call that a newer one replaced, and straight away where the target
 * cannot play the state. Popup() supplies the animated target of the first two tests, and captured
 * counters show how often a callback ran.
 */
#include "framework/ui/UITransition.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

Node& Popup() {
    Content::AddFile("Test/Popup.json", R"({"name": "Popup",
        "Animator": {"defaultState": "Idle", "states": [
            {"name": "Idle"},
            {"name": "Show", "clip": {"type": "AnimationClip", "length": 0.5, "loop": true,
                                      "curves": [{"property": "scale.x", "keys": [[0, 0], [0.5, 1]]}]}}]},
        "TransitionWithAnimator": {"StateName": "Show"}})");
    return Content::LoadTemplate("Test/Popup").Clone();
}

TEST(TransitionWithAnimator, EndsAfterOnePassOfALoopingState) {
    Node& popup = Popup();
    int done = 0;
    popup.Get<TransitionWithAnimator>().Animate(popup, [&] { ++done; });
    // The clip lasts 0.5 s, which is 30 frames at 60 a second: 25 frames fall short of its end and
    // 35 lie past it.
    RunFrames(25);
    EXPECT_EQ(done, 0);
    RunFrames(10);
    EXPECT_EQ(done, 1);
    RunFrames(60);
    EXPECT_EQ(done, 1);
}

TEST(TransitionWithAnimator, ASecondCallAbandonsTheFirst) {
    Node& popup = Popup();
    TransitionWithAnimator& transition = popup.Get<TransitionWithAnimator>();
    int first = 0, second = 0;
    transition.Animate(popup, [&] { ++first; });
    RunFrames(10);
    transition.Animate(popup, [&] { ++second; });
    RunFrames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(TransitionWithAnimator, ATargetWithoutTheStateCallsBackAtOnce) {
    Node& plain = Node::Create("Plain");
    TransitionWithAnimator& transition = plain.Add<TransitionWithAnimator>();
    int done = 0;
    transition.Animate(plain, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace fortsack
