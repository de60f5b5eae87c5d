/*
 * Checks a dispatcher that makes itself when its instance is first asked for and queues work until
 * Engine::RunFrame drains it. Enqueue is static and may be called from another thread, while the
 * queued functions run on the thread that runs the frame. Nothing is drained and no duplicate is
 * gone until a frame has passed, so the tests run one before they count or compare.
 */
#include "ads/dispatch/VexaMainThreadDispatcher.h"
#include "engine/Engine.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace fortsack {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(DispatcherTest, WithNoneAnywhereOneIsMadeAndSaysSo) {
    testing::LogCapture log;
    VexaMainThreadDispatcher* dispatcher = VexaMainThreadDispatcher::Instance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(VexaMainThreadDispatcher::Instance(), dispatcher);
    EXPECT_THAT(log.lines, Contains("info: Create singleton object: VexaMainThreadDispatcher"));
}

TEST(DispatcherTest, ASecondOneRemovesItselfAndTheFirstDrains) {
    VexaMainThreadDispatcher* first = VexaMainThreadDispatcher::Instance();
    Node::Create("second").Add<VexaMainThreadDispatcher>();
    Engine::RunFrame(1 / 60.f);
    // The count goes over every scene, because the node "second" need not be in the same scene as
    // the first instance.
    std::size_t count = 0;
    for (Scene* scene : Scenes::All())
        count += scene->Root().AllInChildren<VexaMainThreadDispatcher>(Search::All).size();
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(VexaMainThreadDispatcher::Instance(), first);
}

TEST(DispatcherTest, PostsFromAnotherThreadRunInTheNextDrainInOrderOnTheMainThread) {
    VexaMainThreadDispatcher::Instance();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    // The functions capture both vectors by reference but touch them only during the drain, so no
    // lock is needed. The counter i is captured by value, since the loop is over by the time they
    // run.
    std::thread([&] {
        for (int i = 1; i <= 3; ++i)
            VexaMainThreadDispatcher::Enqueue(std::function<void()>([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            }));
    }).join();
    EXPECT_TRUE(ran.empty());
    Engine::RunFrame(1 / 60.f);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    for (const std::thread::id thread : threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

} // namespace
} // namespace fortsack
