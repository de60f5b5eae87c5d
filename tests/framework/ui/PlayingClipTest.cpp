/*
 * Checks clips played on an animator through a handle that tells whether the clip is playing, has
 * ended or was stopped. Ending and stopping are separate outcomes with their own callbacks, and
 * both hand the animator back to its states. Frames of 1/60 s move the clips on, so the tests
 * count frames to land just before or after a clip's length. The later tests cover a component
 * that owns its current clip and routines that wait for one.
 */
#include "framework/ui/PlayingClip.h"

#include "engine/Frames.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "framework/lifecycle/Lifecycle.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

// Builds a clip that stretches x from 1 to 2 over its length. Loaded is called by hand because the
// clip does not come from a content file.
std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    AnimationCurve grow;
    grow.property = "scale.x";
    grow.keys = {{0, Vec4(1)}, {length, Vec4(2)}};
    clip->curves.push_back(grow);
    clip->Loaded();
    return clip;
}

struct Playback : ::testing::Test {
    Playback() { Lifecycle::ModifyPlayerLoop(); }

    Node& node = Node::Create("Icon");
    Animator& animator = node.Add<Animator>();
};

TEST_F(Playback, AClipEndsOnceAfterItsLength) {
    const auto playing = AnimatorExtensions::PlayClipSimple(animator, Clip(1, false));
    int ended = 0;
    playing->OnClipEnded.Add([&] { ++ended; });
    // 59 frames stay just short of the clip's 1 s, and two more take it past the end. The three
    // after that would show a second end event.
    RunFrames(59);
    EXPECT_TRUE(playing->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(playing->IsPlaying());
    RunFrames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(playing->IsFinished());
    EXPECT_FALSE(animator.IsPlayingClip()) << "the animator is handed back to its states";
}

TEST_F(Playback, AStoppedClipIsNoLongerPlayingAndNeverEnds) {
    for (const bool loop : {false, true}) {
        const auto playing = AnimatorExtensions::PlayClipSimple(animator, Clip(1, loop));
        int ended = 0, stopped = 0;
        playing->OnClipEnded.Add([&] { ++ended; });
        playing->OnClipStopped = [&] { ++stopped; };
        RunFrames(1);
        EXPECT_TRUE(playing->IsPlaying());
        playing->Stop();
        // The second stop must do nothing, so the callback still counts 1.
        playing->Stop();
        EXPECT_FALSE(playing->IsPlaying()) << "loop " << loop;
        // 90 frames are 1.5 s, well past the length, so an end event that was still pending would
        // show up here.
        RunFrames(90);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(stopped, 1);
        EXPECT_FALSE(animator.IsPlayingClip());
    }
}

TEST_F(Playback, ALoopingClipPlaysUntilStopped) {
    const auto playing = AnimatorExtensions::PlayClipSimple(animator, Clip(0.5f, true));
    // 120 frames are 2 s, four passes of the half-second clip.
    RunFrames(120);
    EXPECT_TRUE(playing->IsPlaying());
}

TEST_F(Playback, SimpleAnimationReplacesItsClipAndForgetsItWhenItEnds) {
    Content::AddFile("Test/Pulse.json",
                     R"({"name": "Pulse", "Animator": {}, "SimpleAnimation": {"animator": ".",
        "animationClip": {"type": "AnimationClip", "length": 1,
                          "curves": [{"property": "scale.x", "keys": [[0, 1], [1, 2]]}]}}})");
    Node& pulse = Content::LoadTemplate("Test/Pulse").Clone();
    SimpleAnimation& simple = pulse.Get<SimpleAnimation>();
    const auto first = simple.Play();
    int firstStopped = 0, firstEnded = 0;
    first->OnClipStopped = [&] { ++firstStopped; };
    first->OnClipEnded.Add([&] { ++firstEnded; });
    RunFrames(30);
    const auto second = simple.Play();
    EXPECT_EQ(firstStopped, 1);
    EXPECT_EQ(simple.GetPlayingClip(), second);
    // The first clip would have ended at frame 60. This runs to frame 75, when the second clip,
    // started at frame 30, is only 0.75 s in.
    RunFrames(45);
    EXPECT_TRUE(simple.IsPlayingClip()) << "the first clip's end must not clear its successor";
    RunFrames(20);
    EXPECT_FALSE(simple.IsPlayingClip());
    EXPECT_EQ(firstEnded, 0);
}

/// Waits on a clip and notes the frame it resumes in.
class ClipWaiter : public Component {
public:
    // The handle is taken by value, so the coroutine keeps its own share of it while it is
    // suspended.
    Routine WaitFor(std::shared_ptr<PlayingClip> clip) {
        co_await clip->WaitForEnd();
        resumed = true;
    }
    bool resumed = false;
};

TEST_F(Playback, ARoutineWaitingOnAClipGoesOnAfterItIsStopped) {
    ClipWaiter& waiter = node.Add<ClipWaiter>();
    // A looping clip does not end by itself, so only the stop can wake the routine.
    const auto playing = AnimatorExtensions::PlayClipSimple(animator, Clip(1, true));
    waiter.StartRoutine(waiter.WaitFor(playing));
    RunFrames(5);
    EXPECT_FALSE(waiter.resumed);
    playing->Stop();
    RunFrames(1);
    EXPECT_TRUE(waiter.resumed);
}

/// Runs the toolbox routine and notes when it is done.
class ClipRunner : public Component {
public:
    Routine Run(std::shared_ptr<AnimationClip> clip) {
        co_await AnimatorExtensions::PlayClip(GetNode().Find<Animator>(), clip);
        done = true;
    }
    bool done = false;
};

TEST_F(Playback, TheToolboxRoutineEndsAfterOneLengthEvenForALoop) {
    ClipRunner& runner = node.Add<ClipRunner>();
    runner.StartRoutine(runner.Run(Clip(0.5f, true)));
    // One length of 0.5 s is 30 frames: at 25 the routine is still waiting, and at 35 it is done
    // and has released the animator.
    RunFrames(25);
    EXPECT_FALSE(runner.done);
    EXPECT_TRUE(animator.IsPlayingClip());
    RunFrames(10);
    EXPECT_TRUE(runner.done);
    EXPECT_FALSE(animator.IsPlayingClip());
}

} // namespace
} // namespace fortsack
