#include "services/LumoQuib.h"

#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace fortsack {

/// A remote item with its class's defaults.
struct SampleRemote {
    int level = 3;
    void Describe(Fields& fields) { fields("level", level); }
};

namespace {

TEST(LumoQuibTest, InitFinishesOnALaterFrameAndRunsSubscribersOnceInOrder) {
    std::vector<std::string> ran;
    int owner = 0;
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("first"); });
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("dropped"); }, &owner);
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("second"); });
    LumoQuib::UnSubscribeOnInitFinishedEvent(&owner);
    EXPECT_TRUE(ran.empty());
    Engine::RunFrame(1 / 60.f);
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("late"); });
    EXPECT_EQ(ran.back(), "late");
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(ran.size(), 3u);
}

TEST(LumoQuibTest, WithoutRemoteValuesItemsHaveTheirDefaultsAndPurchasesAreOff) {
    EXPECT_EQ(LumoQuib::GetItemOrDefault<SampleRemote>().level, 3);
    EXPECT_FALSE(LumoQuib::IsIAPEnabled());
}

} // namespace
} // namespace fortsack
