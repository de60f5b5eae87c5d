// Built with ThreadSanitizer: the ad SDK calls its listeners on a thread of its own, while the main thread
// drains what they posted.
#include "ads/dispatch/ActionQueue.h"
#include "ads/proxies/ListenerProxies.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace fortsack {
namespace {

// One thread calls the listener while this one drains. The handlers are added before the thread
// starts, and with a single poster the queue's order has to be the order of the calls.
TEST(AdThreadsTest, CallbacksFromTheSdksThreadRunOnTheDrainingThreadInOrder) {
    ActionQueue queue;
    SetRewardListener listener;
    std::vector<std::string> ran;
    // Set directly on the SDK's thread, hence atomic. The plain variables beside it are touched
    // only by posted actions and by this thread.
    std::atomic<bool> reward = false;
    const std::thread::id main = std::this_thread::get_id();
    bool allOnMain = true;
    const auto post = [&](std::string name) {
        // The name is captured by copy, because the parameter is gone by the time the action runs.
        queue.Post([&, name] {
            allOnMain = allOnMain && std::this_thread::get_id() == main;
            ran.push_back(name);
        });
    };
    listener.OnAdLoaded.Add([&] { post("loaded"); });
    listener.OnAdReward.Add([&] {
        reward = true;
        post("reward");
    });
    listener.OnAdClosed.Add([&] { post("closed"); });

    constexpr int Rounds = 200;
    std::thread sdk([&] {
        for (int round = 0; round < Rounds; ++round) {
            listener.Invoke("onAdLoaded", {});
            listener.Invoke("onAdReward", {});
            listener.Invoke("onAdClosed", {});
        }
    });
    while (ran.size() < 3 * Rounds)
        queue.Drain();
    sdk.join();
    // Picks up anything posted beyond the expected 600 actions, so that the exact count below
    // would catch a duplicate.
    queue.Drain();

    ASSERT_EQ(ran.size(), 3u * Rounds);
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(reward);
    for (std::size_t i = 0; i < ran.size(); i += 3)
        ASSERT_EQ((std::vector<std::string>{ran[i], ran[i + 1], ran[i + 2]}),
                  (std::vector<std::string>{"loaded", "reward", "closed"}));
}

// Handlers are added on this thread while the other one walks through them 500 times.
TEST(AdThreadsTest, HandlersAddedWhileTheSdkCallsBackAreNotLost) {
    SetInterstitialListener listener;
    std::atomic<int> heard = 0;
    std::thread sdk([&] {
        for (int i = 0; i < 500; ++i)
            listener.Invoke("onAdShow", {std::string("inters_tag_old")});
    });
    for (int i = 0; i < 50; ++i)
        listener.OnAdShow.Add([&](std::string) { ++heard; });
    sdk.join();
    EXPECT_EQ(listener.OnAdShow.Count(), 50u);
    // With the thread joined, this call reaches all 50 handlers. The total is therefore at least
    // 50 however the threads interleaved, and exactly 50 if the SDK's calls were over before the
    // first handler was added.
    listener.Invoke("onAdShow", {std::string("inters_tag_old")});
    EXPECT_GE(heard.load(), 50);
}

// The nested Post must neither block on a lock held by the drain nor wait for the next one, which
// would leave only 1 in the list.
TEST(AdThreadsTest, AnActionPostedInsideTheDrainRunsInTheSameDrain) {
    ActionQueue queue;
    std::vector<int> ran;
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(2); });
    });
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace fortsack
