/*
 * Covers the LumoQuib facade: subscriptions to the end of its start-up, typed items read from a
 * settings file, the player's cohort, cross promotion and type names. Start-up ends during a later
 * frame, so subscribers wait for Engine::RunFrame. Remote items are looked up by the name of their
 * type and laid over the defaults of that type.
 */
#include "services/LumoQuib.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "host/VirtualDevice.h"
#include "sdk/SdkSettings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace fortsack {

/// A remote item with its class's defaults.
struct SampleRemote {
    int level = 3;
    bool on = false;
    // Binds each name in the remote JSON to a member. A name missing there leaves the member's
    // initialiser in force, so the defaults above are part of the contract.
    void Describe(Fields& fields) {
        fields("level", level);
        fields("on", on);
    }
};

namespace {

TEST(LumoQuibTest, InitFinishesOnALaterFrameAndRunsSubscribersOnceInOrder) {
    std::vector<std::string> ran;
    int owner = 0;
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("first"); });
    // The address of owner serves only as a key, by which the subscription is removed again below.
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("dropped"); }, &owner);
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("second"); });
    LumoQuib::UnSubscribeOnInitFinishedEvent(&owner);
    EXPECT_TRUE(ran.empty());
    Engine::RunFrame(1 / 60.f);
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Start-up is over by now, so this one runs inside the call itself, before any frame. The next
    // frame must not run it again, which leaves three entries: first, second and late.
    LumoQuib::SubscribeOnInitFinishedEvent([&] { ran.push_back("late"); });
    EXPECT_EQ(ran.back(), "late");
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(ran.size(), 3u);
}

TEST(LumoQuibTest, WithoutRemoteValuesItemsHaveTheirDefaultsAndPurchasesAreOff) {
    EXPECT_EQ(LumoQuib::GetItemOrDefault<SampleRemote>().level, 3);
    Content::AddRootsBesideProgram();
    EXPECT_FALSE(LumoQuib::IsIAPEnabled()) << "even with the SDK's settings there";
}

TEST(LumoQuibTest, RemoteItemsAndTheCohortComeFromTheSettingsFile) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    const std::string directory =
        (std::filesystem::temp_directory_path() / ("lumo-" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(directory);
    SdkSettings settings;
    settings.cohort = "Counter187";
    settings.remote["SampleRemote"] = R"({"on": true, "unknownToThisVersion": 1})";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // device that reads it is installed.
    std::ofstream(directory + SdkSettings::FileName) << settings.Write();
    Device::Install(std::make_unique<VirtualDevice>(directory));

    const SampleRemote item = LumoQuib::GetItemOrDefault<SampleRemote>();
    EXPECT_TRUE(item.on);
    EXPECT_EQ(item.level, 3) << "a field the item leaves out keeps its default";
    EXPECT_EQ(LumoQuib::GetPlayerCohort(), "Counter187");
    EXPECT_EQ(AbTestManager::GetPlayerCohort(), "Counter187");
}

TEST(LumoQuibTest, CrossPromotionNeverCallsBack) {
    bool called = false;
    LumoQuib::ShowCrossPromo([&] { called = true; }, [&] { called = true; });
    // A few frames give a callback that was merely put off the chance to show itself.
    for (int frame = 0; frame < 3; ++frame)
        Engine::RunFrame(1 / 60.f);
    EXPECT_FALSE(called);
}

TEST(LumoQuibTest, TypeNamesTakeTheSdksFriendlyForm) {
    EXPECT_EQ(TypeExtension::FriendlyName("PowerSettings"), "PowerSettings");
    // Namespaces and spaces are dropped and angle brackets become square ones.
    EXPECT_EQ(TypeExtension::FriendlyName("std::vector<fortsack::Gate, std::allocator<Gate> >"),
              "vector[Gate,allocator[Gate]]");
}

} // namespace
} // namespace fortsack
