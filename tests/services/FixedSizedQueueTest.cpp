/*
 * Tests the bounded queue and the log tracker that counts problems. The queue drops its oldest
 * entry when full and hands readers a collection that later changes don't touch. The tracker works
 * beside the log's sink and doesn't replace it.
 */
#include "services/logging/FixedSizedQueue.h"

#include "services/logging/SdkLogTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fortsack {
namespace {

TEST(FixedSizedQueue, KeepsTheNewestUpToTheLimit) {
    FixedSizedQueue<int> queue(200);
    // One more than the limit: 1 is pushed out, leaving 2 to 201.
    for (int i = 1; i <= 201; ++i)
        queue.Enqueue(i);
    const auto entries = queue.GetReadOnlyCollection();
    ASSERT_EQ(entries->size(), 200u);
    EXPECT_EQ(entries->front(), 2);
    EXPECT_EQ(entries->back(), 201);
}

TEST(FixedSizedQueue, ClearingLeavesAReadersEntriesAlone) {
    FixedSizedQueue<int> queue(3);
    queue.Enqueue(1);
    queue.Enqueue(2);
    // Held across Clear and Enqueue, as a reader would while logging goes on.
    const auto held = queue.GetReadOnlyCollection();
    queue.Clear();
    queue.Enqueue(9);
    EXPECT_EQ(*held, (std::deque<int>{1, 2}));
    EXPECT_EQ(*queue.GetReadOnlyCollection(), std::deque<int>{9});
}

TEST(SdkLogTracker, RecordsProblemsButNotPlainLines) {
    std::vector<std::string> written;
    Log::SetSink([&written](LogLevel, std::string_view line) { written.emplace_back(line); });
    SdkLogTracker::EnableLogs();
    Log::Info("starting");
    Log::Warning("low on gems");
    Log::Error("no such level");
    EXPECT_EQ(written, (std::vector<std::string>{"starting", "low on gems", "no such level"}))
        << "the log's own destination keeps every line";
    EXPECT_EQ(SdkLogTracker::IssueCount(), 2u);
    EXPECT_EQ(SdkLogTracker::IssueCount(LogLevel::Error), 1u);
    EXPECT_EQ(SdkLogTracker::Issues()->back().Condition, "no such level");
    SdkLogTracker::Clear();
    EXPECT_EQ(SdkLogTracker::IssueCount(), 0u);
    // The sink refers to the local vector, so it is taken out before that vector is destroyed.
    Log::SetSink({});
}

} // namespace
} // namespace fortsack
