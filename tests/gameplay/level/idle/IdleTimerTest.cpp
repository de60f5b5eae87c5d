/*
 * Checks the countdown that shows a time-out window and switches off input and the cutter after a
 * long enough rest. SetUp wires a small scene by hand, and the tests then drive it in frames of
 * fixed length. A touch or a camera that isn't sleeping holds the count at zero, and the game
 * state, survival mode and a stopped timer keep the window away. StartCountdown both begins a
 * count and undoes a time-out.
 */
#include "gameplay/level/idle/IdleTimer.h"

#include "engine/Frames.h"
#include "engine/content/Fields.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/level/input/TouchManager.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include <gtest/gtest.h>

#include <functional>

namespace fortsack {
namespace {

using testing::RunFrames;

/// A frame length that adds up exactly, so that 15 s of rest is 240 frames.
constexpr float Frame = 1 / 16.f;
// 240 frames of 1/16 s make 15 s. A sixteenth is a power of two, so the float sum has no rounding
// error and the test can tell 15 s exactly from the frame after it.
constexpr int FramesToTimeOut = 240;

/// A level in play: the run driver in its game state, input, the cutter, a resting camera rig and the
/// window, with the countdown started.
class IdleTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        View::SetSize({400, 800});
        // Only the run's state is wanted of the driver; asleep, it runs no level of its own.
        Node& driver = Node::Create("Run");
        driver.SetActive(false);
        run = &driver.Add<KvGameManager>();
        KvGameManager::instance = run;
        run->state = GameState::game;
        input = &Node::Create("Input").Add<TouchManager>();
        cutter = &Node::Create("Cutter").Add<RuntimeCircleClipper>();
        Node& rig = Node::Create("CameraRig");
        rig.SetActive(false);
        rest = &rig.Add<SleepTimer>();
        rest->SetEnabled(false); // The tests say when it rests.
        rest->sleeping = true;
        Node& windowNode = Node::Create("TimeOut");
        Node& container = Node::Create("Container", &windowNode);
        // The node is inactive while its component is added and its container field filled in, so
        // the reference is already there when the node becomes active. The timer's node below is
        // set up the same way.
        windowNode.SetActive(false);
        window = &windowNode.Add<TimeOutWindow>();
        *Fields::Of(*window).Find<Ref<Node>>("container") = container;
        windowNode.SetActive(true);
        Node& timerNode = Node::Create("Idle");
        timerNode.SetActive(false);
        timer = &timerNode.Add<IdleTimer>();
        *Fields::Of(*timer).Find<Ref<SleepTimer>>("cameraContainer") = *rest;
        timerNode.SetActive(true);
        RunFrames(1, Frame);
        // Init has to come before StartCountdown. Init alone leaves the timer stopped, as the last
        // case in this file shows, so the reverse order would never time out.
        timer->Init();
        timer->StartCountdown();
    }

    // A fault recorded anywhere during a test fails it here, even if its own checks passed.
    void TearDown() override { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

public:
    // A time-out is all three together: the window is up and both the touch input and the cutter
    // are disabled.
    bool TimedOut() const { return window->IsShowing() && !input->IsEnabled() && !cutter->IsEnabled(); }

    // These are public because the case table's lambdas reach them through an IdleTimerTest
    // reference, which protected access wouldn't allow from a test's derived class.
    KvGameManager* run = nullptr;
    TouchManager* input = nullptr;
    RuntimeCircleClipper* cutter = nullptr;
    SleepTimer* rest = nullptr;
    TimeOutWindow* window = nullptr;
    IdleTimer* timer = nullptr;
};

TEST_F(IdleTimerTest, TimesOutOnTheFirstFrameBeyondFifteenSecondsOfRest) {
    RunFrames(FramesToTimeOut, Frame);
    EXPECT_FLOAT_EQ(timer->timePassed, 15);
    EXPECT_FALSE(window->IsShowing()) << "15 s exactly is not yet too long";
    // The limit is exclusive: frame 240 brings the count to 15 and nothing shows, and frame 241
    // brings it to 15.0625 and the window opens.
    RunFrames(1, Frame);
    EXPECT_TRUE(TimedOut());
    // Continuing starts the count again with input on.
    timer->StartCountdown();
    EXPECT_FALSE(window->IsShowing());
    EXPECT_TRUE(input->IsEnabled());
    EXPECT_TRUE(cutter->IsEnabled());
    EXPECT_EQ(timer->timePassed, 0);
}

TEST_F(IdleTimerTest, AFingerDownOrAMovingCameraKeepsTheCountAtZero) {
    Input::QueueTouchDown(1, {200, 400});
    // 480 frames are 30 s, twice the limit, so a count that was merely slowed would still be
    // caught.
    RunFrames(2 * FramesToTimeOut, Frame);
    EXPECT_EQ(timer->timePassed, 0) << "a finger held still never times out";
    Input::QueueTouchUp(1, {200, 400});
    // The finger goes up as the camera starts to move, so the two reasons for holding the count
    // are tested one after the other without a rest between them.
    rest->sleeping = false;
    RunFrames(2 * FramesToTimeOut, Frame);
    EXPECT_EQ(timer->timePassed, 0) << "the crowd still moves the camera";
    EXPECT_FALSE(window->IsShowing());
    rest->sleeping = true;
    // With the count still at zero, it takes the full 241 frames to time out. Nothing from the 60
    // s before is carried over.
    RunFrames(FramesToTimeOut + 1, Frame);
    EXPECT_TRUE(TimedOut());
}

TEST_F(IdleTimerTest, NothingShowsOutsidePlayInSurvivalOrWhenStopped) {
    const struct {
        const char* name;
        std::function<void(IdleTimerTest&)> arrange;
    } cases[] = {
        {"loading", [](IdleTimerTest& t) { t.run->state = GameState::loading; }},
        {"level completed", [](IdleTimerTest& t) { t.run->state = GameState::levelCompleted; }},
        {"survival", [](IdleTimerTest&) { KvGameManager::isSurvival = true; }},
        {"stopped for an ad", [](IdleTimerTest& t) { t.timer->StopCountdown(); }},
        {"after a level setup", [](IdleTimerTest& t) { t.timer->Init(); }},
    };
    for (const auto& c : cases) {
        // Every pass first returns to a running countdown in normal play, and only then applies
        // its case. This also clears the survival flag, which is static, when the pass after the
        // survival case begins.
        timer->StartCountdown();
        run->state = GameState::game;
        KvGameManager::isSurvival = false;
        c.arrange(*this);
        // That is one frame more than a time-out needs, so a window that is going to open has done
        // so by now.
        RunFrames(FramesToTimeOut + 2, Frame);
        EXPECT_FALSE(window->IsShowing()) << c.name;
        EXPECT_TRUE(input->IsEnabled()) << c.name;
    }
}

} // namespace
} // namespace fortsack
