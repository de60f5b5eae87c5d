/*
 * Runs the frame loop by hand through RunFrames and checks when, how often and in which order
 * callbacks fire. The Lifecycle tests share a fixture that calls ModifyPlayerLoop before each of
 * them, while the others work on the loop description, on routine waits and on passing work to the
 * main thread. Callbacks write into locals of the test, and expectations are read after the frames
 * have run. Fault totals and frame numbers are compared with a starting value, not with zero.
 */
#include "framework/lifecycle/Lifecycle.h"

#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/lifecycle/FrameLoop.h"
#include "framework/lifecycle/RoutineRunner.h"
#include "framework/lifecycle/VexaThreading.h"

#include <gmock/gmock.h>

#include <thread>

namespace fortsack {

/// Notes where its update falls among the frame's steps.
class UpdateProbe : public Component {
public:
    // Dereferences the pointer unchecked, so steps must be set before the first frame runs.
    void Update() override { steps->push_back("update"); }
    std::vector<std::string>* steps = nullptr;
};

namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() { Lifecycle::ModifyPlayerLoop(); }
};

TEST_F(LifecycleTest, NextFrameRunsBeforeTheUpdatesAndOnUpdateAfterThem) {
    std::vector<std::string> steps;
    Node::Create("probe").Add<UpdateProbe>().steps = &steps;
    // The list is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the temporary lambda, which is gone once this statement ends,
    // while the routine goes on for many frames.
    Node::Create("host").Add<RoutineRunner>().StartRoutine([](std::vector<std::string>* steps) -> Routine {
        for (;;) {
            co_await WaitFrame();
            steps->push_back("routine");
        }
    }(&steps));
    // The entries of this first frame are cleared, so the list checked below covers exactly the
    // two frames that follow.
    RunFrames(1);
    steps.clear();
    Lifecycle::onUpdate.Add([&] { steps.push_back("on update"); });
    Lifecycle::onNextFrame.Add([&] { steps.push_back("next frame"); });
    RunFrames(2);
    // The first frame gives four entries and the second three: the onNextFrame call is used up
    // after one run, while the onUpdate subscriber stays.
    EXPECT_THAT(
        steps, ElementsAre("next frame", "update", "on update", "routine", "update", "on update", "routine"));
}

TEST_F(LifecycleTest, ANextFrameCallAddedByOneRunsAFrameLater) {
    std::vector<int> frames;
    // The inner Add happens while onNextFrame is being raised. It must wait for the following
    // frame, and since three frames run but two entries are expected, neither call may repeat.
    Lifecycle::onNextFrame.Add([&] {
        frames.push_back(Time::Frame());
        Lifecycle::onNextFrame.Add([&] { frames.push_back(Time::Frame()); });
    });
    RunFrames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(LifecycleTest, AFailingSubscriberDoesNotStopTheOthers) {
    int later = 0;
    // The failing subscriber is added first, so a pass that stopped at the exception would leave
    // later at 0. Each of the two frames counts one fault, hence faults + 2.
    Lifecycle::onUpdate.Add([] { throw std::runtime_error("broken"); });
    Lifecycle::onUpdate.Add([&] { ++later; });
    const int faults = Faults::Count();
    RunFrames(2);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(Faults::Count(), faults + 2);
}

TEST_F(LifecycleTest, ASecondPassesOncePerWholeRealSecond) {
    std::vector<double> raised;
    Lifecycle::onSecondPassed.Add([&] { raised.push_back(Time::RealNow()); });
    // 37 frames of 0.1 s make 3.7 s, which crosses seconds 1, 2 and 3. The tolerance of 0.11
    // allows for a raise that comes up to one frame late.
    RunFrames(37, 0.1f);
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_NEAR(raised[0], 1.0, 0.11);
    EXPECT_NEAR(raised[2], 3.0, 0.11);
    // The clock goes from about 3.7 to 6.2 s and crosses 4, 5 and 6 in a single frame, yet the
    // count rises by just one.
    RunFrames(1, 2.5f);
    EXPECT_EQ(raised.size(), 4u) << "a frame that jumps seconds raises once";
}

TEST(FrameLoop, InsertAfterFindsTheStageDepthFirstAndRefusesDuplicates) {
    // This is a copy that is never passed to FrameLoop::Set, so the inserts below leave the
    // running loop alone.
    FrameLoopSystem loop = FrameLoop::GetCurrent();
    const FrameLoopSystem step{"Step", [] {}, {}};
    // The last argument says whether a step of the same type may be there already: false refuses
    // the second Step, true lets it in. An unknown stage is refused either way.
    EXPECT_TRUE(PlayerLoopExtensions::InsertAfter(loop, "ComponentUpdates", step, false));
    EXPECT_FALSE(PlayerLoopExtensions::InsertAfter(loop, "ComponentUpdates", step, false));
    EXPECT_TRUE(PlayerLoopExtensions::InsertAfter(loop, "ComponentUpdates", step, true));
    EXPECT_FALSE(PlayerLoopExtensions::InsertAfter(loop, "NoSuchStage", step, true));
    const auto update = std::find_if(loop.subSystems.begin(), loop.subSystems.end(),
                                     [](const FrameLoopSystem& system) { return system.type == "Update"; });
    // Stops the test here if the stage is missing, because the iterator is dereferenced below.
    ASSERT_NE(update, loop.subSystems.end());
    std::vector<std::string> types;
    for (const FrameLoopSystem& system : update->subSystems)
        types.push_back(system.type);
    EXPECT_THAT(types, ElementsAre("ComponentUpdates", "Step", "Step", "Routines"));
}

TEST(FrameLoop, InstallingAgainReplacesTheStepsAndAStrayStepChangesNothing) {
    int runs = 0;
    FrameLoopSystem loop = FrameLoop::GetCurrent();
    PlayerLoopExtensions::InsertAfter(loop, "Clocks", {"Counter", [&] { ++runs; }, {}}, false);
    // Setting the same description twice must not add up: the Counter step still runs once in the
    // next frame.
    FrameLoop::Set(loop);
    FrameLoop::Set(loop);
    RunFrames(1);
    EXPECT_EQ(runs, 1);
    FrameLoopSystem stray = FrameLoop::GetCurrent();
    // A step placed at the top level, beside the stages, makes Set throw. The loop installed
    // before stays in force, so the counter reaches 2 after one more frame.
    stray.subSystems.insert(stray.subSystems.begin(), {"First", [] {}, {}});
    EXPECT_THROW(FrameLoop::Set(stray), std::invalid_argument);
    RunFrames(1);
    EXPECT_EQ(runs, 2);
}

TEST(RoutineUtils, WaitForFramesCountsFrameEnds) {
    Component& owner = Node::Create("owner").Add<RoutineRunner>();
    int atOnce = 0, later = 0;
    // With zero frames to wait, the callback runs before the call returns.
    RoutineUtils::WaitForFrames(
        0, [&] { ++atOnce; }, owner);
    EXPECT_EQ(atOnce, 1);
    RoutineUtils::WaitForFrames(
        2, [&] { later = Time::Frame(); }, owner);
    // No frame has run since the wait began, so this is its starting frame. Running four frames
    // instead of two would also show a callback that repeats, since later would then move past
    // start + 2.
    const int start = Time::Frame();
    RunFrames(4);
    EXPECT_EQ(later, start + 2);
    int timed = 0;
    RoutineUtils::WaitForTime(
        0.5f, [&] { timed = Time::Frame(); }, owner);
    RunFrames(40);
    // Four frames had passed when the timed wait began, and 0.5 s takes 30 frames of 1/60 s, which
    // gives 34 with one frame of slack.
    EXPECT_NEAR(timed - start, 4 + 30, 1);
}

TEST(VexaThreading, WorkFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    VexaThreading::Touch();
    EXPECT_TRUE(VexaThreading::IsMainThread());
    bool ranOnMain = false;
    std::future<void> done;
    // The join comes before done and ranOnMain are read, so the two threads never touch them at
    // the same time and no lock is needed.
    std::thread([&] {
        done = VexaThreading::ExecuteOnMainThread([&] { ranOnMain = VexaThreading::IsMainThread(); });
    }).join();
    EXPECT_FALSE(ranOnMain);
    RunFrames(1);
    // Getting the result before the frame had run would block the very thread that has to do the
    // work.
    done.get();
    EXPECT_TRUE(ranOnMain);
}

TEST(VexaThreading, AFailureOnTheMainThreadComesBackWrapped) {
    VexaThreading::Touch();
    // Called from the main thread itself, the work needs no frame: the result is fetched without
    // RunFrames in between.
    std::future<int> result =
        VexaThreading::ExecuteOnMainThread<int>([]() -> int { throw std::runtime_error("inner"); });
    try {
        result.get();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to execute task on main thread (see inner exception for details)");
        // The original exception travels nested inside the wrapper. rethrow_if_nested returns
        // quietly when there is none, and the failure after it catches that case.
        try {
            std::rethrow_if_nested(error);
            ADD_FAILURE() << "nothing inside";
        } catch (const std::runtime_error& inner) {
            EXPECT_STREQ(inner.what(), "inner");
        }
    }
    EXPECT_EQ(VexaThreading::ExecuteOnMainThread<int>([] { return 4; }).get(), 4);
}

} // namespace
} // namespace fortsack
