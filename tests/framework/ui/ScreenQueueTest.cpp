/*
 * Checks a queue that opens screens one after another on a UI frame. Tasks are added with a
 * priority, and the queue starts the lowest number first, after a short delay that lets later
 * additions overtake earlier ones. A running task holds the queue until its own screen closes, and
 * the next one then starts within that same Close call. The tests read the order from the shared
 * journal, so they clear it once the frame is built.
 */
#include "framework/ui/ScreenQueue.h"

#include "UiFrameFixture.h"
#include "engine/Frames.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {

namespace {

using namespace testing;
using ::testing::ElementsAre;

// Keeps the first word of each line ending in " OnOpened", so "HomePanel OnOpened" gives
// "HomePanel". The frame's own "frame opened HomePanel" lines don't match, which keeps an opening
// from counting twice.
std::vector<std::string> Opened() {
    std::vector<std::string> opened;
    for (const std::string& line : Journal())
        if (line.ends_with(" OnOpened"))
            opened.push_back(line.substr(0, line.find(' ')));
    return opened;
}

TEST(ScreenQueue, RunsTasksByPriorityOneScreenAtATime) {
    UIFrame& frame = MakeFrame();
    ScreenQueueManager queue;
    auto home = std::make_shared<HomeProperties>();
    home->tab = 4;
    queue.AddToQueue(std::make_shared<ScreenTask<RewardPopup>>(5, nullptr, &frame));
    queue.AddToQueue(std::make_shared<ScreenTask<HomePanel>>(1, home, &frame));
    Journal().clear();
    EXPECT_THAT(Opened(), ElementsAre()) << "nothing starts before the short delay";
    RunFrames(1);
    EXPECT_THAT(Opened(), ElementsAre("HomePanel"));
    EXPECT_EQ(frame.GetScreen<HomePanel>()->Properties, home);

    // A later task waits for the running screen, and another screen's closing doesn't end the task.
    queue.AddToQueue(std::make_shared<ScreenTask<ShopPanel>>(0, nullptr, &frame));
    frame.Open<ConfirmPopup>();
    frame.Close<ConfirmPopup>();
    RunFrames(2);
    EXPECT_THAT(Opened(), ElementsAre("HomePanel", "ConfirmPopup"));
    frame.Close<HomePanel>();
    EXPECT_THAT(Opened(), ElementsAre("HomePanel", "ConfirmPopup", "ShopPanel"));
    frame.Close<ShopPanel>();
    EXPECT_THAT(Opened(), ElementsAre("HomePanel", "ConfirmPopup", "ShopPanel", "RewardPopup"));
    // The queue counts as busy until its last screen closes, even with no task waiting.
    EXPECT_TRUE(queue.IsInProgress());
    frame.Close<RewardPopup>();
    EXPECT_FALSE(queue.IsInProgress());
}

TEST(ScreenQueue, AScreenThatFailsToOpenDoesNotHoldUpTheQueue) {
    UIFrame& frame = MakeFrame();
    class Unlisted : public UIScreen<> {};
    ScreenQueueManager queue;
    LogCapture log;
    // The first task's screen is in no layer and the second is given properties of the wrong type.
    // Both fail, and the third must still open within the same frame.
    queue.AddToQueue(std::make_shared<ScreenTask<Unlisted>>(0, nullptr, &frame));
    queue.AddToQueue(std::make_shared<ScreenTask<HomePanel>>(1, std::make_shared<OtherProperties>(), &frame));
    queue.AddToQueue(std::make_shared<ScreenTask<ShopPanel>>(2, nullptr, &frame));
    Journal().clear();
    RunFrames(1);
    EXPECT_THAT(Opened(), ElementsAre("ShopPanel"));
    // The shop panel is still open here, so a running task is not counted as waiting.
    EXPECT_EQ(queue.WaitingCount(), 0u);
}

} // namespace
} // namespace fortsack
