/*
 * Checks that handlers run in the order they were added, that each dispatch works from the
 * handlers present when it began, and that an owner's destruction ends its handlers and turns a
 * Ref to it into null.
 */
#include "engine/core/Event.h"

#include "engine/core/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

struct Owner : Object {};

TEST(Event, DispatchesOverASnapshotAndSkipsRemovedOwners) {
    Event<int> event;
    std::vector<std::string> log;
    auto first = std::make_unique<Owner>();
    auto second = std::make_unique<Owner>();
    event.Add(first.get(), [&](int value) {
        log.push_back("first " + std::to_string(value));
        event.Remove(second.get()); // Removed in mid-dispatch: still called in this one, not in the next.
        event.Add([&](int) { log.push_back("added"); });
    });
    event.Add(second.get(), [&](int) { log.push_back("second"); });
    event(1);
    EXPECT_THAT(log, ElementsAre("first 1", "second"));
    event(2);
    // The handler added during the first dispatch runs here for the first time. "first" adds
    // another one in this dispatch too, which must wait in turn, so "added" appears once.
    EXPECT_THAT(log, ElementsAre("first 1", "second", "first 2", "added"));
}

TEST(Event, AnOwnersDestructionEndsItsHandlers) {
    Event<> event;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    event.Add(owner.get(), [&] { ++calls; });
    owner.reset();
    auto reused = std::make_unique<Owner>(); // Likely the same slot: a new generation.
    // The new owner never added a handler, so it must not inherit the old one's.
    EXPECT_FALSE(event.Has(reused.get()));
    event();
    EXPECT_EQ(calls, 0);
}

TEST(Ref, ReadsAsNullOnceItsTargetIsGone) {
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> ref(*owner);
    EXPECT_EQ(ref.Get(), owner.get());
    owner.reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(*ref, std::logic_error);
}

} // namespace
} // namespace fortsack
