/*
 * Drives the tween system frame by frame and checks values, callbacks and handles as time passes.
 * Value stands in for an animated property, while the later tests use scene nodes as targets.
 * Frames last 1/60 s, so durations translate into counts, and tests often run one frame more than
 * needed to allow for rounding. Tweens live in shared state beyond the objects they change, which
 * is why the fixture kills them and restores the time scale after each test.
 */
#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

constexpr float Frame = 1 / 60.f;

// Tweens outlive a test's locals, so none may be left running into the next test of the process.
class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        Tweens::KillAll();
        Time::SetScale(1);
    }
};

// A value that the tests drive through a getter and a setter.
struct Value {
    float value = 0;
    // Tells a value that was never touched from one that was written with the same number.
    int writes = 0;

    // Getter and setter both hold this, so a Value must stay in place until its tween has ended or
    // been killed.
    Tween To(float to, float duration) {
        return Tweens::To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 to, duration);
    }
};

TEST_F(TweenTest, ReachesItsEndValueExactlyWhateverTheEase) {
    for (const Ease ease : {Ease::Linear, Ease::OutBack, Ease::InOutElastic, Ease::OutBounce, Ease::InExpo}) {
        Value v;
        bool completed = false;
        v.To(10, 0.5f).SetEase(ease).OnComplete([&] { completed = true; });
        // Half a second is 30 frames: after 29 the tween is still under way, after 31 it must be
        // over.
        RunFrames(29);
        EXPECT_FALSE(completed) << EnumName(ease);
        RunFrames(2);
        EXPECT_TRUE(completed) << EnumName(ease);
        // Compared exactly: an ease that overshoots or rounds must still land on the end value
        // itself.
        EXPECT_EQ(v.value, 10) << EnumName(ease);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayHasPassed) {
    Value v;
    v.To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    RunFrames(15);
    EXPECT_EQ(v.writes, 0);
    v.value = 4; // changed during the delay: the tween starts from here
    // The first 15 frames use up the delay and the next 30 are half of the duration: 4 + (10 - 4)
    // / 2 = 7.
    RunFrames(15 + 30);
    EXPECT_NEAR(v.value, 7, 0.15f);
    RunFrames(31);
    EXPECT_EQ(v.value, 10);
}

TEST_F(TweenTest, ZeroDurationGivesTheEndValueAtOnce) {
    Value v;
    v.value = 3;
    int completions = 0;
    v.To(8, 0).SetEase(Ease::InOutBack).OnComplete([&] { ++completions; });
    // A sequence that holds nothing but a callback has no length either, and completes the count
    // of two below.
    Sequence empty = Tweens::NewSequence();
    empty.AppendCallback([&] { ++completions; });
    RunFrames(1);
    EXPECT_EQ(v.value, 8);
    EXPECT_EQ(completions, 2);
    // A zero duration with endless loops is over as well, rather than spinning in place.
    Value w;
    w.To(1, 0).SetLoops(-1, LoopType::Yoyo);
    RunFrames(1);
    // Progress worked out as 0 / 0 would write NaN here.
    EXPECT_FALSE(std::isnan(w.value));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    Value restart, yoyo, endless;
    int restartDone = 0, yoyoDone = 0;
    restart.To(1, 0.5f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++restartDone; });
    yoyo.To(1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
    Tween spin = endless.To(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

    // 45 frames are 0.75 s, halfway through the second loop: one value climbs from 0 again while
    // the other comes back from 1, so both stand near 0.5.
    RunFrames(45); // three quarters of the way through both loops
    EXPECT_NEAR(restart.value, 0.5f, 0.05f);
    EXPECT_NEAR(yoyo.value, 0.5f, 0.05f);
    RunFrames(16);
    EXPECT_EQ(restart.value, 1);
    // After an even number of yoyo loops, the end is the start value.
    EXPECT_EQ(yoyo.value, 0);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);

    RunFrames(600);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_GE(endless.value, 0);
    EXPECT_LE(endless.value, 1);
}

TEST_F(TweenTest, KillAndCompleteByHandle) {
    Value a, b;
    std::vector<std::string> events;
    Tween first = a.To(5, 1).OnComplete([&] { events.push_back("a complete"); }).OnKill([&] {
        events.push_back("a kill");
    });
    Tween second = b.To(5, 1).OnComplete([&] { events.push_back("b complete"); }).OnKill([&] {
        events.push_back("b kill");
    });
    RunFrames(10);
    first.Kill();
    // With true the tween first jumps to its end and completes; the plain Kill above leaves the
    // value where it was and skips OnComplete.
    second.Kill(true);
    EXPECT_THAT(events, ElementsAre("a kill", "b complete", "b kill"));
    EXPECT_LT(a.value, 5);
    EXPECT_EQ(b.value, 5);
    EXPECT_FALSE(first.IsActive());
    // A dead handle does nothing, however it is used.
    first.Kill(true);
    first.Restart();
    // Setters on a dead handle still return something to chain on, but the callback is not kept.
    first.SetDelay(1).SetLoops(3).OnComplete([&] { events.push_back("late"); });
    RunFrames(100);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, PauseHoldsTheTweenWhereItIs) {
    Value v;
    Tween tween = v.To(1, 1).SetEase(Ease::Linear);
    RunFrames(30);
    tween.Pause();
    const float held = v.value;
    RunFrames(60);
    EXPECT_EQ(v.value, held);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // 30 + 31 frames cover the full second, so the 60 paused frames have not counted.
    RunFrames(31);
    EXPECT_EQ(v.value, 1);
}

TEST_F(TweenTest, RestartAndRewindGoBackToTheStartValues) {
    Value v;
    v.value = 2;
    Tween tween = v.To(6, 1).SetEase(Ease::Linear);
    RunFrames(30);
    // Rewind writes the start value at once and leaves the tween standing, as the next ten frames
    // show.
    tween.Rewind();
    EXPECT_EQ(v.value, 2);
    RunFrames(10);
    EXPECT_EQ(v.value, 2);
    tween.Restart();
    // Half of the second from the start value again: 2 + (6 - 2) / 2 = 4.
    RunFrames(30);
    EXPECT_NEAR(v.value, 4, 0.1f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Value scaled, unscaled;
    bool called = false;
    scaled.To(1, 0.25f);
    unscaled.To(1, 0.25f).SetUnscaledTime();
    Tweens::DelayedCall(
        0.25f, [&] { called = true; }, true);
    // With the scale at 0, scaled time stands still; only what was told to use unscaled time moves
    // on.
    Time::SetScale(0);
    RunFrames(16);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_EQ(unscaled.value, 1);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayedCallWaitsForItsSeconds) {
    std::vector<int> frames;
    const int start = Time::Frame();
    Tweens::DelayedCall(0.5f, [&] { frames.push_back(Time::Frame() - start); });
    // If the killed call still ran, its -1 would be a second entry in the list.
    Tween cancelled = Tweens::DelayedCall(0.2f, [&] { frames.push_back(-1); });
    cancelled.Kill();
    RunFrames(60);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(frames[0], 30, 1);
}

TEST_F(TweenTest, AThrowingCallbackIsAFaultThatEndsOnlyItsTween) {
    Value good;
    const int faults = Faults::Count();
    Tween bad = Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("broken"); });
    good.To(1, 0.5f);
    // Enough for both: the throw comes after 0.1 s, and the other tween needs 30 frames in the
    // same passes to finish.
    RunFrames(40);
    EXPECT_EQ(Faults::Count(), faults + 1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(good.value, 1);
}

TEST_F(TweenTest, ATweenMadeDuringThePassFirstMovesInTheNextFrame) {
    Value v;
    // The delay of 0 makes the callback run in the first pass, so the new tween is created while
    // the tweens are being advanced. It takes its first tenth in the frame after.
    Tweens::DelayedCall(0, [&] { v.To(1, 10 * Frame).SetEase(Ease::Linear); });
    RunFrames(1);
    EXPECT_EQ(v.writes, 0);
    RunFrames(1);
    EXPECT_NEAR(v.value, 0.1f, 1e-4f);
}

// Sequences

TEST_F(TweenTest, AppendedStepsFollowEverythingPlacedSoFar) {
    Value a, b, c;
    std::vector<std::pair<std::string, int>> calls;
    const int start = Time::Frame();
    const auto mark = [&](std::string name) {
        // The name is copied because the parameter is gone when the callback runs; calls and start
        // are locals of the test and outlive it.
        return [&, name] { calls.emplace_back(name, Time::Frame() - start); };
    };
    Sequence sequence = Tweens::NewSequence();
    // On the sequence's own time line, a runs from 0 to 0.5 s, b beside it to 0.25 s, and c from
    // 0.25 s to 1 s. The interval therefore begins at 1 s, not at the end of a, and the appended
    // callback comes at 1.5 s, frame 90.
    sequence.Append(a.To(1, 0.5f).SetEase(Ease::Linear))
        .Join(b.To(1, 0.25f).SetEase(Ease::Linear))
        .Insert(0.25f, c.To(1, 0.75f).SetEase(Ease::Linear)) // runs to 1 s: later appends wait for it
        .InsertCallback(0.5f, mark("insert"))
        .AppendInterval(0.5f)
        .AppendCallback(mark("append"));
    sequence.OnComplete(mark("complete"));

    // One frame before c begins at frame 15, a is through 14 of its 30 frames and b through 14 of
    // its 15.
    RunFrames(14);
    EXPECT_NEAR(a.value, 14 / 30.f, 0.02f);
    EXPECT_NEAR(b.value, 14 / 15.f, 0.02f);
    EXPECT_EQ(c.writes, 0); // not reached yet, so not touched
    RunFrames(16);
    // At frame 30, c has run 15 of its 45 frames.
    EXPECT_NEAR(c.value, 1 / 3.f, 0.03f);
    RunFrames(62);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "insert");
    EXPECT_NEAR(calls[0].second, 30, 1);
    EXPECT_EQ(calls[1].first, "append");
    EXPECT_NEAR(calls[1].second, 90, 1);
    EXPECT_EQ(calls[2].first, "complete");
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(c.value, 1);
}

TEST_F(TweenTest, ASequenceStepStartsFromWhereThePreviousStepLeftTheValue) {
    Value v;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(v.To(2, 0.25f)).Append(v.To(-1, 0.25f).SetEase(Ease::Linear));
    RunFrames(15);
    EXPECT_EQ(v.value, 2);
    RunFrames(8);
    // The second step has run 8 of its 15 frames from 2 towards -1: 2 - 3 * 8 / 15 = 0.4. Had it
    // read its start when it was made, it would have set out from 0.
    EXPECT_NEAR(v.value, 0.5f, 0.15f);
    RunFrames(8);
    EXPECT_EQ(v.value, -1);
}

TEST_F(TweenTest, SequenceLoopsReplayStepsAndCallbacks) {
    Value v;
    int callbacks = 0, completions = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([&] { ++callbacks; }).Append(v.To(1, 0.25f));
    sequence.SetLoops(3).OnComplete([&] { ++completions; });
    // A loop takes 15 frames, so frame 20 lies in the second one and the callback has run twice.
    RunFrames(20);
    EXPECT_EQ(callbacks, 2);
    EXPECT_LT(v.value, 1);
    RunFrames(40);
    EXPECT_EQ(callbacks, 3);
    // OnComplete belongs to the sequence as a whole, not to each of its loops.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(v.value, 1);
}

TEST_F(TweenTest, ASequenceCanOnlyTakeFreshTweensBeforeItBegins) {
    Value a, b;
    Tween running = a.To(1, 1);
    RunFrames(1);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(running); // already moving: stays on its own
    sequence.Append(b.To(1, 0.5f));
    // The two are the running tween and the sequence; b now belongs to the sequence and is not
    // counted separately.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    RunFrames(1);
    sequence.AppendInterval(5); // too late: the sequence has begun
    RunFrames(30);
    // Its length is still the 0.5 s of b. Had the late interval been taken, the sequence would go
    // on for five more seconds.
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(running.IsActive());
}

// Targets

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Node& box = Node::Create("box");
    Node& other = Node::Create("other");
    int completions = 0;
    Tweens::Scale(box, 2, 1).OnComplete([&] { ++completions; });
    Tweens::LocalMove(box, Vec3(1, 2, 3), 1).OnComplete([&] { ++completions; });
    Tweens::Scale(other, 3, 1);
    RunFrames(10);
    EXPECT_TRUE(Tweens::IsTweening(box));
    // Returns how many tweens it ended, here the scale and the move.
    EXPECT_EQ(Tweens::Complete(box), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_EQ(box.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_EQ(Tweens::Kill(other), 1);
    EXPECT_LT(other.LocalScale().x, 3);
}

TEST_F(TweenTest, ADestroyedTargetDropsItsTweensWithoutTouchingThem) {
    Node& doomed = Node::Create("doomed");
    const int faults = Faults::Count();
    bool called = false;
    // Both callbacks set the flag, because neither may run once the target is gone.
    Tweens::Move(doomed, Vec3(5), 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(doomed, 2, 0.5f))
        .Append(Tweens::LocalRotateBy(doomed, Vec3(0, 0, 360), 0.5f));
    RunFrames(5);
    doomed.Destroy();
    RunFrames(2);
    // The move has dropped out with its node.
    EXPECT_EQ(Tweens::ActiveCount(), 1); // the sequence has no target of its own, so it runs out its time
    // The two steps of 0.5 s last 60 frames in all, so by now the sequence has run through without
    // its target.
    RunFrames(60);
    EXPECT_FALSE(called);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Faults::Count(), faults);
}

TEST_F(TweenTest, NodeShortcutsEndWhereTheySay) {
    Node& node = Node::Create("node");
    node.SetLocalScale(Vec3(1, 2, 3));
    Tweens::PunchScale(node, Vec3(0.5f), 0.3f, 6, 0.5f);
    Tween shake = Tweens::ShakePosition(node, 0.4f, Vec3(1), 20);
    Tweens::LocalRotateBy(node, Vec3(0, 0, 270), 0.5f).SetEase(Ease::Linear);
    // Early enough that all three are still running: they last 18, 24 and 30 frames.
    RunFrames(6);
    EXPECT_NE(node.LocalScale(), Vec3(1, 2, 3));
    EXPECT_NE(node.LocalPosition(), Vec3(0));
    RunFrames(30);
    // Punch and shake have to return to the exact start, without a remainder from their swings.
    EXPECT_EQ(node.LocalScale(), Vec3(1, 2, 3));
    EXPECT_EQ(node.LocalPosition(), Vec3(0));
    // More than half a turn: the spin goes the long way round, as asked.
    const Quat expected = Euler(0, 0, 270);
    // A quaternion and its negative are the same rotation, so the sign of the product doesn't
    // matter.
    EXPECT_NEAR(std::abs(glm::dot(node.LocalRotation(), expected)), 1, 1e-4f);
    EXPECT_FALSE(shake.IsActive());
}

} // namespace
} // namespace fortsack
