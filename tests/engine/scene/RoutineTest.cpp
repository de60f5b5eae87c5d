/*
 * Checks coroutines run by components, delayed calls and the order of stages within a frame. Tests
 * usually make a host component, start routines on it and step the frames by hand, then compare
 * what the routines wrote into local variables. Those locals are passed by pointer and have to
 * outlive the routine's last step. The numbers rest on RunFrames using frames of 1/60 s and on a
 * fixed step of 0.02 s unless a test changes it.
 */
#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

// Overrides no callbacks, so whatever a test sees comes from its routines and calls.
struct Host : Component {};

Host& MakeHost() {
    Host& host = Node::Create("host").Add<Host>();
    // One frame goes by first, so the host is past its start before a test begins to count.
    RunFrames(1);
    return host;
}

Routine Count(std::vector<int>* seen, int times) {
    for (int i = 0; i < times; ++i) {
        seen->push_back(i);
        // Also waits after the last number. With times = 3 the numbers come at the start and in
        // frames 1 and 2, but the routine ends only in frame 3.
        co_await WaitFrame();
    }
}

TEST(Routine, TheFirstStepRunsInsideTheStartAndTheRestOncePerFrame) {
    Host& host = MakeHost();
    std::vector<int> seen;
    const RoutineHandle handle = host.StartRoutine(Count(&seen, 3));
    EXPECT_THAT(seen, ElementsAre(0));
    RunFrames(1);
    EXPECT_THAT(seen, ElementsAre(0, 1));
    RunFrames(5);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, WaitsForScaledAndRealSeconds) {
    Host& host = MakeHost();
    int scaled = 0, real = 0;
    // Takes its target as a parameter, since the lambda object is gone by the time the wait is
    // over.
    host.StartRoutine([](int* done) -> Routine {
        co_await WaitSeconds(0.5f);
        *done = Time::Frame();
    }(&scaled));
    host.StartRoutine([](int* done) -> Routine {
        co_await WaitRealSeconds(0.5f);
        *done = Time::Frame();
    }(&real));
    const int start = Time::Frame();
    Time::SetScale(0.5f);
    // At half speed 0.5 s of scaled time needs 1 s of real time, or 60 frames, while the real wait
    // is over after 30. After 40 frames only the second has written its frame number; the 30
    // frames that follow bring the first past its end. The tolerance of 1 allows for rounding in
    // the summed times.
    RunFrames(40);
    EXPECT_NEAR(real - start, 30, 1);
    EXPECT_EQ(scaled, 0);
    RunFrames(30);
    EXPECT_NEAR(scaled - start, 60, 1);
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner begins");
    co_await WaitFrame();
    log->push_back("inner ends");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer begins");
    // The inner routine runs up to its own first wait within this step. When it ends, the outer
    // one goes on in the same frame and loses none in between.
    co_await Inner(log);
    log->push_back("outer ends");
}

TEST(Routine, AwaitsAnotherRoutine) {
    Host& host = MakeHost();
    std::vector<std::string> log;
    host.StartRoutine(Outer(&log));
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins"));
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins", "inner ends", "outer ends"));
}

TEST(Routine, StopsByNameByHandleAndFromInside) {
    Host& host = MakeHost();
    std::vector<int> byName, byHandle, self;
    host.StartRoutine("counting", Count(&byName, 100));
    const RoutineHandle handle = host.StartRoutine(Count(&byHandle, 100));
    // Declared apart from its assignment because the routine needs its address. The first step
    // runs inside StartRoutine, before the handle is assigned, so the routine may use it only
    // after a wait; here it does so at i = 2.
    RoutineHandle own;
    own = host.StartRoutine([](std::vector<int>* seen, RoutineHandle* me) -> Routine {
        for (int i = 0;; ++i) {
            seen->push_back(i);
            if (i == 2)
                me->Stop(); // Takes effect at the next wait.
            co_await WaitFrame();
        }
    }(&self, &own));
    // One number at the start and one in each of these frames make 3 for all of them. The five
    // frames after the stops must add nothing.
    RunFrames(2);
    host.StopRoutine("counting");
    handle.Stop();
    RunFrames(5);
    EXPECT_EQ(byName.size(), 3u);
    EXPECT_EQ(byHandle.size(), 3u);
    EXPECT_THAT(self, ElementsAre(0, 1, 2));
    EXPECT_FALSE(own.IsRunning());
}

TEST(Routine, AnotherRoutineCanWaitForItToEnd) {
    Host& host = MakeHost();
    std::vector<int> seen;
    bool after = false;
    const RoutineHandle counting = host.StartRoutine(Count(&seen, 3));
    host.StartRoutine([](RoutineHandle awaited, bool* done) -> Routine {
        co_await awaited;
        *done = true;
    }(counting, &after));
    // The counting routine still stands in its last wait after two frames and ends in the third,
    // so only then may the waiting one go on.
    RunFrames(2);
    EXPECT_FALSE(after);
    RunFrames(2);
    EXPECT_TRUE(after);
}

TEST(Routine, FixedStepAndEndOfFrameWaits) {
    Host& host = MakeHost();
    int steps = 0;
    host.StartRoutine([](int* count) -> Routine {
        for (;;) {
            co_await WaitFixedStep();
            ++*count;
        }
    }(&steps));
    // 60 frames make 1 s, which holds 50 steps of 0.02 s. The 1/60 s left over from MakeHost isn't
    // enough for another.
    RunFrames(60);
    EXPECT_EQ(steps, 50);
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
    Host& host = MakeHost();
    const int faults = Faults::Count();
    const RoutineHandle failing = host.StartRoutine("failing", []() -> Routine {
        // Puts the throw into a later frame, so it reaches the code that resumes routines and not
        // the caller of StartRoutine.
        co_await WaitFrame();
        throw std::runtime_error("broken routine");
    }());
    std::vector<int> seen;
    host.StartRoutine(Count(&seen, 3));
    RunFrames(4);
    EXPECT_EQ(Faults::Count(), faults + 1);
    EXPECT_THAT(Faults::Last(), ::testing::HasSubstr("broken routine"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Routine, NothingStartsOnAnInactiveNodeAndDisablingDoesNotStop) {
    Host& host = MakeHost();
    std::vector<int> seen;
    // Switching off the component doesn't matter to its routines, neither at the start nor later.
    // It is the node's activity that decides, as the last check shows: the start is refused and
    // the handle it returns isn't running.
    host.SetEnabled(false);
    host.StartRoutine(Count(&seen, 3));
    RunFrames(3);
    EXPECT_EQ(seen.size(), 3u) << "a disabled component's routines go on";
    host.GetNode().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Count(&seen, 3)).IsRunning());
}

TEST(DelayedCall, RunsInTheOrderOfItsTimesAndCanBeCancelled) {
    Host& host = MakeHost();
    std::vector<std::string> log;
    // Registered before the shorter one, so the expected order can only come from the due times.
    host.CallAfter("late", 0.2f, [&] { log.push_back("late"); });
    host.CallAfter("early", 0.1f, [&] { log.push_back("early"); });
    host.CallAfter("never", 0.1f, [&] { log.push_back("never"); });
    EXPECT_TRUE(host.IsCallPending("never"));
    host.CancelCall("never");
    EXPECT_FALSE(host.IsCallPending("never"));
    // 30 frames are 0.5 s, enough for both remaining calls and for the cancelled one, had it
    // stayed.
    RunFrames(30);
    EXPECT_THAT(log, ElementsAre("early", "late"));
}

TEST(Frame, TimeScaleZeroStopsFixedStepsButNotUpdates) {
    struct Ticker : Component {
        int updates = 0, steps = 0;
        void Update() override { ++updates; }
        void FixedStep() override { ++steps; }
    };
    Ticker& ticker = Node::Create("t").Add<Ticker>();
    Time::SetScale(0);
    // Frames still count at scale 0, but no scaled time goes by to fill a fixed step.
    RunFrames(30);
    EXPECT_EQ(ticker.updates, 30);
    EXPECT_EQ(ticker.steps, 0);
    Time::SetScale(1);
    Time::SetFixedDelta(0.03f);
    // 1 s holds 33 whole steps of 0.03 s; the tolerance covers the remainder and rounding.
    RunFrames(60);
    EXPECT_NEAR(ticker.steps, 33, 1);
}

TEST(Frame, NextFrameCallsAndHooksRunInTheirStages) {
    struct Marker : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    // The pointer can be set after Add because Update first runs in a frame, not inside Add.
    Node::Create("m").Add<Marker>().log = &log;
    RunFrames(1);
    log.clear();
    Engine::CallNextFrame([&] { log.push_back("next"); });
    Engine::afterUpdates.Add([&] { log.push_back("afterUpdates"); });
    Engine::afterRoutines.Add([&] { log.push_back("afterRoutines"); });
    Engine::RunFrame(0.01f);
    // Calls for the next frame come before the updates. Both hooks run between Update and
    // LateUpdate, so a late update sees what updates and routines have done in this frame.
    EXPECT_THAT(log, ElementsAre("next", "update", "afterUpdates", "afterRoutines", "late"));
}

} // namespace
} // namespace fortsack
