/*
 * Pins how the SDK settings are read from JSON, written back and loaded from the device's data
 * directory. Parse throws std::invalid_argument with a reason, while Load logs one line for such a
 * file and returns settings without its values.
 */
#include "sdk/SdkSettings.h"

#include "framework/LogCapture.h"
#include "host/VirtualDevice.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace fortsack {
namespace {

TEST(SdkSettingsTest, AnEmptyFileGivesThePlayersDefaults) {
    const SdkSettings settings = SdkSettings::Parse("{}");
    EXPECT_FALSE(settings.debug);
    EXPECT_FALSE(settings.cohort);
    EXPECT_EQ(settings.fills, std::set<AdKind>{AdKind::Rewarded});
    EXPECT_EQ(settings.outcome, AdOutcome::Reward);
}

// Debug, outcome and fills get values other than the defaults checked above, so one that Write or
// Parse dropped would come back as its default and fail here.
TEST(SdkSettingsTest, WhatIsWrittenReadsBack) {
    SdkSettings settings;
    settings.cohort = "BattleFS";
    settings.remote["PowerSettings"] = R"({"heroEnabled":true})";
    settings.channel = "oppo-cn";
    settings.debug = true;
    settings.outcome = AdOutcome::Skip;
    settings.fills = {AdKind::Interstitial, AdKind::Banner};
    settings.ids["thirdAppKey"] = "k";
    const SdkSettings back = SdkSettings::Parse(settings.Write());
    EXPECT_EQ(back.cohort, settings.cohort);
    EXPECT_EQ(back.remote, settings.remote);
    EXPECT_EQ(back.channel, settings.channel);
    EXPECT_TRUE(back.debug);
    EXPECT_EQ(back.outcome, AdOutcome::Skip);
    EXPECT_EQ(back.fills, settings.fills);
    EXPECT_EQ(back.ids, settings.ids);
}

TEST(SdkSettingsTest, MalformedFilesAreRefusedWithTheirReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "parse"},
        {"[]", "expected an object"},
        {R"({"colour": 1})", "colour"},
        {R"({"debug": "yes"})", "debug"},
        {R"({"ads": "always"})", "ads"},
        {R"({"fill": ["posters"]})", "posters"},
        {R"({"remote": {"PowerSettings": 3}})", "PowerSettings"},
        {nullptr, "nested"},
    };
    // Arrays nested 70,000 deep must end in an ordinary exception, since a parser that recursed
    // without a limit could run out of stack. The text is built at run time, and the null entry in
    // the table stands for it.
    const std::string deep =
        R"({"remote": {"PowerSettings": {"a": )" + std::string(70000, '[') + std::string(70000, ']') + "}}}";
    for (const auto& entry : cases) {
        const std::string text = entry.text ? entry.text : deep;
        try {
            SdkSettings::Parse(text);
            // Reached only when Parse accepted the text. The message is cut at 60 characters
            // because the nested case is over 140,000 long.
            ADD_FAILURE() << text.substr(0, 60) << " was read";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(entry.reason)) << text.substr(0, 60);
        }
    }
}

TEST(SdkSettingsTest, AMalformedFileIsReportedAndIgnoredWhole) {
    // The process id keeps runs that go on at the same time out of each other's directory.
    const std::string directory =
        (std::filesystem::temp_directory_path() / ("sdkjson-" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(directory);
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(directory + SdkSettings::FileName) << R"({"debug": true, "ads": "always"})";
    Device::Install(std::make_unique<VirtualDevice>(directory));
    testing::LogCapture log;
    const SdkSettings settings = SdkSettings::Load();
    // The file sets debug to true ahead of the bad "ads" value, so false shows that nothing was
    // taken from it.
    EXPECT_FALSE(settings.debug);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], ::testing::HasSubstr("sdk.json: ads"));
}

} // namespace
} // namespace fortsack
