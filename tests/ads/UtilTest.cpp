/*
 * Checks small text helpers for ad events and logs: JSON content, channel tests, scenario names
 * and the layout of a log line. They are static or free functions that turn their arguments into a
 * value, so the tests need no set-up.
 */
#include "ads/EventString.h"
#include "ads/VexaAdManager.h"
#include "ads/proxies/AdLog.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(UtilTest, EventContentIsCompactJsonOfTextsInOrder) {
    EXPECT_EQ(Util::contentJson(Util::readyDic("-1")), R"({"ready":"-1"})");
    // Pairs keep the order they were given in; sorted by key, "level" would come first.
    EXPECT_EQ(Util::contentJson({{"level_result", "1"}, {"level", "1"}}),
              R"({"level_result":"1","level":"1"})");
}

TEST(UtilTest, ChannelTestsCompareTheFirstFourLettersExactly) {
    const struct {
        // Whatever follows the fourth letter is ignored, case counts, and a channel shorter than
        // four letters matches neither.
        const char* channel;
        bool oppo, vivo;
    } cases[] = {{"oppo", true, false},       {"oppo_cn_2", true, false}, {"OPPO_cn", false, false},
                 {"vivo-store", false, true}, {"viv", false, false},      {"", false, false}};
    for (const auto& entry : cases) {
        EXPECT_EQ(Util::isOppo(entry.channel), entry.oppo) << entry.channel;
        EXPECT_EQ(Util::isVivo(entry.channel), entry.vivo) << entry.channel;
    }
}

TEST(UtilTest, ScenarioNamesAreThePrefixAndTheNumber) {
    EXPECT_EQ(EventString::scenario_rv_show_x(12), "scenario_rv_show_12");
    EXPECT_EQ(EventString::scenario_inter_x(6), "scenario_inter_6");
    EXPECT_EQ(EventString::scenario_native_x(3), "scenario_native_3");
}

TEST(AdLogTest, ALineNamesItsFileAndMemberAndTakesTheColoursFormat) {
    // Only the file name is kept from the path, and the colour none adds no tag. With red, the tag
    // encloses the whole line, brackets included.
    EXPECT_EQ(vexa::Log::Format("ShowBannerAdTrue", vexa::Log::Color::none, "src/ads/QNAdInnerCore.cpp",
                                "ShowBannerAd"),
              "[QNAdInnerCore.cpp_ShowBannerAd]:    【QuillonVexaTag】：      ShowBannerAdTrue");
    EXPECT_EQ(vexa::Log::Format("x", vexa::Log::Color::red, "a", "b"),
              "<color=#ff0000>[a_b]:    【QuillonVexaTag】：      x</color>");
    // Takes a full function signature and keeps just the name before the parentheses, without
    // return type, namespace or class.
    EXPECT_EQ(vexa::Log::MemberName("void fortsack::QNAdInnerCore::ShowBannerAd()"), "ShowBannerAd");
}

} // namespace
} // namespace fortsack
