/*
 * Checks the content that the SDK and the ads rely on. The whole content check runs once, but a
 * problem fails the test only if its text starts with one of the paths listed here. Named
 * templates and files are then looked up as well.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(SdkContentTest, TheSdksAndAdsFilesAreSound) {
    Content::AddRootsBesideProgram();
    // Matched as prefixes, so the folder entry covers whatever lies under it.
    const std::vector<std::string> ours = {"content/Sdk/",
                                           "content/QNAdInnerCore.json",
                                           "content/LumoSettings.json",
                                           "content/LumoQuibBehaviour.json",
                                           "content/VexaMainThreadDispatcher.json",
                                           "content/Sprites/LoadingWheel"};
    for (const std::string& problem : Content::CheckAll())
        for (const std::string& file : ours)
            EXPECT_FALSE(problem.starts_with(file)) << problem;
    // Template paths are given without the "content/" root and the ".json" ending.
    for (const char* path : {"Sdk/RewardedVideo", "Sdk/Interstitial", "Sdk/MockBanner", "Sdk/Debugger",
                             "QNAdInnerCore", "VexaMainThreadDispatcher", "LumoQuibBehaviour"})
        EXPECT_NE(Content::FindTemplate(path), nullptr) << path;
    EXPECT_TRUE(Content::Exists("LumoSettings"));
    EXPECT_TRUE(Content::Exists("Sprites/LoadingWheel"));
}

} // namespace
} // namespace fortsack
