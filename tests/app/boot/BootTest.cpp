#include "app/AppFixture.h"
#include "app/Game.h"
#include "app/boot/BootInstaller.h"
#include "app/boot/BootManager.h"
#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"
#include "sdk/SdkSettings.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fortsack {
namespace {

using testing::RunFrames;

class BootTest : public testing::AppTest {};

TEST_F(BootTest, TheGameScenesWaitForTheMetaSceneAndComeUpTogether) {
    StartGame();
    ASSERT_TRUE(Scenes::FindComponent<BootManager>());
    EXPECT_FALSE(IsGameReady());
    RunFrames(1);
    // Configuration was ready at once, so the run and home scenes and the meta scene are all added on the
    // first frame; they wait one more, for the release.
    ASSERT_TRUE(Scenes::Find("MainScene"));
    ASSERT_TRUE(Scenes::Find("CastleScene"));
    EXPECT_FALSE(Scenes::Find("CityScene"));
    EXPECT_FALSE(Scenes::Find("MainScene")->IsActivated());
    EXPECT_LT(Scenes::FindComponent<BootManager>()->Progress(), 1);
    RunFrames(4);
    EXPECT_TRUE(Scenes::Find("MainScene")->IsActivated());
    EXPECT_TRUE(Scenes::Find("HomeScene")->IsActivated());
    EXPECT_TRUE(Scenes::Find("CastleScene")->IsActivated());
    EXPECT_EQ(&Scenes::Active(), Scenes::Find("MainScene"));
    EXPECT_TRUE(IsGameReady());
    EXPECT_EQ(virtualDevice->Notifications().size(), 1u) << "the home schedules tomorrow's reminder";
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(BootTest, ARemoteSwitchToTheOlderCityLoadsItsSceneInsteadOfTheCastles) {
    SdkSettings settings;
    settings.remote["CastleSettings"] = R"({"enabled": false})";
    std::ofstream(directory + SdkSettings::FileName) << settings.Write();
    StartGame();
    RunFrames(5);
    EXPECT_TRUE(Scenes::Find("CityScene"));
    EXPECT_FALSE(Scenes::Find("CastleScene"));
    EXPECT_TRUE(IsGameReady());
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(BootTest, LowMemoryIsLoggedAsAnError) {
    StartGame();
    // The ad core quiets the log of a release build; the warning must be there when anyone listens.
    Log::SetEnabled(true);
    testing::LogCapture log;
    Device::lowMemory();
    EXPECT_THAT(log.lines, ::testing::Contains(std::string("error: ") + BootInstaller::LowMemoryMessage));
}

} // namespace
} // namespace fortsack
