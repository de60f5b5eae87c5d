/*
 * Checks how a SignalHub hands out signals and how they keep and call their listeners. A test gets
 * a signal by its class, attaches callbacks under an owner and dispatches, and the signal then
 * runs the callbacks inside the Dispatch call. The owner is the key for a listener: it decides
 * whether one may be added, which one is removed and whether it is still called. The hub can also
 * drop an owner from several signals at once.
 */
#include "engine/core/EnumNames.h"
#include "framework/signals/Signals.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

struct Owner : Object {};

TEST(SignalHub, HandsOutOneSignalOfEachClass) {
    SignalHub hub;
    EXPECT_EQ(&hub.Get<GameModeStartSignal>(), &hub.Get<GameModeStartSignal>());
    // The two signals have different types, so their addresses are compared as void pointers.
    EXPECT_NE(static_cast<void*>(&hub.Get<GameModeStartSignal>()),
              static_cast<void*>(&hub.Get<GameModeEndSignal>()));
}

TEST(SignalHub, CallsListenersInTheOrderAdded) {
    SignalHub hub;
    Owner a, b, c;
    std::vector<std::string> calls;
    auto& signal = hub.Get<GameModeStartSignal>();
    for (auto [owner, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}})
        signal.AddListener(owner, [&calls, name](GameMode mode) { calls.push_back(name + EnumName(mode)); });
    signal.Dispatch(GameMode::Raid);
    EXPECT_THAT(calls, ElementsAre("aRaid", "bRaid", "cRaid"));
}

TEST(SignalHub, AnOwnerListensOnceOnEachSignal) {
    SignalHub hub;
    Owner owner;
    int first = 0, second = 0;
    auto& signal = hub.Get<OpenRaidSignal>();
    signal.AddListener(&owner, [&] { ++first; });
    // The refused call must leave the first listener in place, which the count of 1 after the
    // dispatch shows.
    EXPECT_THROW(signal.AddListener(&owner, [&] { ++second; }), SignalAlreadyAttachedException);
    // A listener without an owner is not called, and adding it does not throw.
    signal.AddListener(nullptr, [&] { ++second; });
    signal.Dispatch();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(SignalHub, RemoveAllListenersTakesAnOwnerOffEverySignal) {
    SignalHub hub;
    Owner owner, other;
    int calls = 0;
    auto& open = hub.Get<OpenRaidSignal>();
    auto& exit = hub.Get<ExitRaidSignal>();
    open.AddListener(&owner, [&] { ++calls; });
    // Removing and adding again before the hub-wide removal checks that the hub still finds an
    // owner whose registration has changed.
    open.RemoveListener(&owner);
    open.AddListener(&owner, [&] { ++calls; });
    exit.AddListener(&owner, [&] { ++calls; });
    exit.AddListener(&other, [&] { calls += 10; });
    hub.RemoveAllListeners(&owner);
    // A repeated removal, or one for an owner that never listened, must do nothing.
    hub.RemoveAllListeners(&owner);
    Owner stranger;
    hub.RemoveAllListeners(&stranger);
    open.Dispatch();
    exit.Dispatch();
    // Only the other owner's listener is left, so the two dispatches add 10 once.
    EXPECT_EQ(calls, 10);
    open.AddListener(&owner, [&] { ++calls; });
    open.Dispatch();
    EXPECT_EQ(calls, 11) << "an owner may listen again";
}

TEST(SignalHub, ADispatchUsesTheListenersAsTheyWereWhenItBegan) {
    SignalHub hub;
    Owner remover, removed, added;
    std::vector<std::string> calls;
    auto& signal = hub.Get<PowerUnlockedSignal>();
    signal.AddListener(&remover, [&] {
        calls.push_back("remover");
        signal.RemoveListener(&removed);
        signal.AddListener(&added, [&] { calls.push_back("added"); });
    });
    signal.AddListener(&removed, [&] { calls.push_back("removed"); });
    signal.Dispatch();
    EXPECT_THAT(calls, ElementsAre("remover", "removed"));
    calls.clear();
    // The remover must go first, or the second dispatch would add a listener for the same owner
    // again and throw.
    signal.RemoveListener(&remover);
    signal.Dispatch();
    EXPECT_THAT(calls, ElementsAre("added"));
}

TEST(SignalHub, AFailingListenerStopsTheDispatch) {
    SignalHub hub;
    Owner first, second;
    int later = 0;
    auto& signal = hub.Get<GameModeEndSignal>();
    signal.AddListener(&first, [](GameMode) { throw std::runtime_error("broken"); });
    signal.AddListener(&second, [&](GameMode) { ++later; });
    // The listener's exception passes through Dispatch to the sender, and listeners after it are
    // skipped.
    EXPECT_THROW(signal.Dispatch(GameMode::Main), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST(SignalHub, ADestroyedOwnersListenerIsNotCalled) {
    SignalHub hub;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    hub.Get<ExitRaidSignal>().AddListener(owner.get(), [&] { ++calls; });
    // The owner dies without removing itself, so the signal has to notice this on its own when it
    // dispatches.
    owner.reset();
    hub.Get<ExitRaidSignal>().Dispatch();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace fortsack
