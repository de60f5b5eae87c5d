/*
 * Drives the listener proxies through Invoke, which takes a method name and a list of arguments of
 * mixed types, and checks what comes out: a log line, an event or an exception. The fixture
 * switches logging on and captures the lines, so a test can read them from log straight after the
 * call. No frame has to run in between.
 */
#include "ads/proxies/ListenerProxies.h"

#include "ads/proxies/AdLog.h"
#include "framework/LogCapture.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class ListenerProxiesTest : public ::testing::Test {
protected:
    // The member log is constructed before this body runs, so the capture is already in place when
    // Init is called.
    ListenerProxiesTest() { vexa::Log::Init(true); }
    testing::LogCapture log;
};

TEST_F(ListenerProxiesTest, ACallbackLogsItsLineWithItsMessageAndRaisesItsEvent) {
    SetRewardListener reward;
    std::vector<std::pair<int, std::string>> failures;
    reward.OnAdLoadedFailed.Add([&](int code, std::string message) { failures.emplace_back(code, message); });
    reward.Invoke("onAdLoadedFailed", {204, std::string("no fill")});
    EXPECT_THAT(failures, ElementsAre(std::pair(204, std::string("no fill"))));
    ASSERT_EQ(log.lines.size(), 1u);
    // The line ends with the message alone; the code 204 reaches the handlers but not this ending.
    EXPECT_THAT(log.lines[0], EndsWith("kkbw ---------------infor vexa rv onAdLoadedFailed no fill"));
    EXPECT_THAT(log.lines[0], ::testing::StartsWith("info: [ListenerProxies.cpp_onAdLoadedFailed]:"));
}

TEST_F(ListenerProxiesTest, ACallbackNobodyHandlesOnlyLogs) {
    SetRewardListener reward;
    // No handler was added to either listener, so raising an event without subscribers must do no
    // harm.
    reward.Invoke("onAdSkipped", {});
    SdkInitListener init;
    init.Invoke("initFailed", {std::string("no network")});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], EndsWith("vexa rv onAdSkipped"));
    EXPECT_THAT(log.lines[1], EndsWith("kkbw ---------------call vexa sdkinit initFailed"));
}

TEST_F(ListenerProxiesTest, FailuresOfNativesCarryTheTagFirst) {
    SetNativeListener native;
    std::string heardTag;
    native.OnAdLoadedFailed.Add([&](std::string tag, int, std::string) { heardTag = tag; });
    // Here "success" is the tag, not a result: it is the first of the three arguments, and the
    // handler must get it in that place.
    native.Invoke("onAdLoadedFailed", {std::string("success"), 3, std::string("timeout")});
    EXPECT_EQ(heardTag, "success");
    EXPECT_THAT(log.lines.at(0), EndsWith("native onAdLoadedFailed timeout"));
}

TEST_F(ListenerProxiesTest, AnUnknownMethodOrAWrongArgumentIsRefused) {
    SetInterstitialListener interstitial;
    EXPECT_THROW(interstitial.Invoke("onAdExploded", {}), JavaException);
    // The method exists, but an int is not the argument it takes, so the types are checked as well
    // as the name.
    EXPECT_THROW(interstitial.Invoke("onAdLoaded", {42}), JavaException);
    EXPECT_EQ(interstitial.InterfaceName(), "com.quillon.impl.listener.QnInterstitialListener");
}

TEST_F(ListenerProxiesTest, WithTheDebugFlagOffNothingIsWritten) {
    // Replaces the flag the fixture's constructor set to true.
    vexa::Log::Init(false);
    SetRewardListener reward;
    reward.Invoke("onAdShow", {});
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
} // namespace fortsack
