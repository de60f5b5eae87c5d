/*
 * Drives the ad SDK through calls by method name and compares the callbacks and reported events
 * with the order expected. RecordingProxy collects callback names, and the AdSdkTest fixture turns
 * off pumping on frames and feeds the SDK a clock of its own, so loads are answered only when a
 * test lets time pass. The lists are mostly compared whole, which also catches a callback that
 * comes twice or out of turn.
 */
#include "sdk/adsdk/AdSdk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

/// Notes the names of the callbacks it receives.
class RecordingProxy final : public JavaProxy {
public:
    RecordingProxy() : JavaProxy("test.Listener") {}
    // The name is copied into a string, so the record doesn't depend on the viewed text after the
    // call.
    void Invoke(std::string_view method, const JavaArgs&) override { calls.emplace_back(method); }
    std::vector<std::string> calls;
};

class AdSdkTest : public ::testing::Test {
protected:
    // Pumping on frames is turned off first, so that time moves only by the fixture's clock. The
    // single pump delivers what initReward has to say, and clearing the list afterwards lets each
    // test start with an empty record.
    AdSdkTest() {
        AdSdk::PumpOnFrames(false);
        sdk.Call("initReward", {std::shared_ptr<JavaProxy>(listener)});
        sdk.Pump(now);
        listener->calls.clear();
    }
    // Small steps let callbacks that follow from one another, such as the load after a close, each
    // get their turn. now is kept between calls, so the SDK sees time going forward.
    void PumpFor(double seconds) {
        for (double end = now + seconds; now < end; now += 0.1)
            sdk.Pump(now);
    }

    // Get hands out a shared instance, while the listener and the clock are new for each test.
    AdSdk& sdk = AdSdk::Get();
    std::shared_ptr<RecordingProxy> listener = std::make_shared<RecordingProxy>();
    double now = 1;
};

TEST_F(AdSdkTest, ItAnswersOnlyWhenPumpedAndNeverInsideACall) {
    sdk.Call("loadReward", {});
    EXPECT_TRUE(listener->calls.empty());
    // Readiness comes back as the return value at once, and is still false because the load hasn't
    // been pumped.
    EXPECT_EQ(sdk.Call("isRewardReady", {}), JavaValue(false));
    PumpFor(1);
    EXPECT_THAT(listener->calls, ElementsAre("onAdLoaded"));
    EXPECT_EQ(sdk.Call("isRewardReady", {}), JavaValue(true));
}

TEST_F(AdSdkTest, AWatchedVideoPaysClosesAndLoadsTheNextOne) {
    sdk.Call("loadReward", {});
    PumpFor(1);
    sdk.Call("showReward", {});
    // The extra second leaves time for the load that follows the close, the last onAdLoaded in the
    // list.
    PumpFor(AdSdk::RewardedSeconds + 1);
    EXPECT_THAT(listener->calls, ElementsAre("onAdLoaded", "onAdShow", "onVideoPlayStart", "onVideoPlayEnd",
                                             "onAdReward", "onAdClosed", "onAdLoaded"));
}

TEST_F(AdSdkTest, EachShowEndsOnceWhateverHappens) {
    // Nothing is loaded yet, so this show is the source of the first onShowFailed.
    sdk.Call("showReward", {});
    sdk.Call("loadReward", {});
    PumpFor(1);
    sdk.Call("showReward", {});
    // The first ad is still showing, so this call fails on its own and doesn't disturb it.
    sdk.Call("showReward", {});
    sdk.SkipShowing();
    sdk.SkipShowing();
    // Longer than a whole video, to show that a skipped one doesn't pay or close again later.
    PumpFor(AdSdk::RewardedSeconds + 1);
    EXPECT_THAT(listener->calls, ElementsAre("onShowFailed", "onAdLoaded", "onAdShow", "onVideoPlayStart",
                                             "onShowFailed", "onAdSkipped", "onAdClosed", "onAdLoaded"));
}

TEST_F(AdSdkTest, BannersAndNativesComingIntoViewAndLeavingItAreReportedOnce) {
    sdk.SetOutcome(AdOutcome::Reward, {AdKind::Banner, AdKind::MiniNative});
    sdk.Call("initBanner", {std::shared_ptr<JavaProxy>(listener)});
    sdk.Call("initMiniNative", {std::shared_ptr<JavaProxy>(listener)});
    sdk.Call("loadBanner", {});
    sdk.Call("loadMiniNative", {std::string("home")});
    PumpFor(1);
    // Both are shown twice, yet each is expected to report a single event, as it was already in
    // view the second time.
    for (int twice = 0; twice < 2; ++twice) {
        sdk.Call("showBanner", {});
        sdk.Call("showMiniNative", {std::string("home")});
    }
    sdk.Call("hideBanner", {});
    sdk.Call("hideBanner", {});
    // Methods are found by their exact name, so this spelling has to stay.
    sdk.Call("destoryMiniNative", {std::string("home")});
    EXPECT_THAT(sdk.ReportedEvents(),
                ElementsAre("banner_shown {}", R"(mini_native_shown {"tag":"home"})", "banner_hidden {}",
                            R"(mini_native_hidden {"tag":"home"})"));
}

TEST_F(AdSdkTest, AFullScreenAdTakesTheBannerDownUntilItIsAskedForAgain) {
    sdk.SetOutcome(AdOutcome::Reward, {AdKind::Banner, AdKind::Interstitial});
    sdk.Call("initNativeBanner", {std::shared_ptr<JavaProxy>(listener)});
    sdk.Call("initInterstitial", {std::shared_ptr<JavaProxy>(listener)});
    sdk.Call("loadNativeBanner", {});
    sdk.Call("loadInterstitial", {std::string("inters_tag_old")});
    PumpFor(1);
    sdk.Call("showNativeBanner", {});
    sdk.Call("showInterstitial", {std::string("inters_tag_old")});
    PumpFor(AdSdk::InterstitialSeconds + 1);
    // The interstitial is over by now, and still there is no second shown event: the banner
    // doesn't come back by itself.
    EXPECT_THAT(sdk.ReportedEvents(), ElementsAre("native_banner_shown {}", "native_banner_hidden {}"));
    sdk.Call("showNativeBanner", {});
    EXPECT_THAT(sdk.ReportedEvents(),
                ElementsAre("native_banner_shown {}", "native_banner_hidden {}", "native_banner_shown {}"));
}

TEST_F(AdSdkTest, AClosedBannerIsReportedClosedOnceAndMustBeLoadedAgain) {
    sdk.SetOutcome(AdOutcome::Reward, {AdKind::Banner});
    sdk.Call("initNativeBanner", {std::shared_ptr<JavaProxy>(listener)});
    sdk.Call("loadNativeBanner", {});
    PumpFor(1);
    sdk.Call("showNativeBanner", {});
    sdk.CloseNativeBanner();
    sdk.CloseNativeBanner();
    EXPECT_EQ(sdk.Call("isNativeBannerReady", {}), JavaValue(false));
    // The closed banner is no longer loaded, so this show ends in onAdShowFailed and adds no shown
    // event.
    sdk.Call("showNativeBanner", {});
    PumpFor(1);
    // initSuccess is in the list because this init comes after the fixture has cleared the record.
    EXPECT_THAT(listener->calls,
                ElementsAre("initSuccess", "onAdLoaded", "onAdShow", "onAdClosed", "onAdShowFailed"));
    EXPECT_THAT(sdk.ReportedEvents(), ElementsAre("native_banner_shown {}", "native_banner_hidden {}"));
}

TEST_F(AdSdkTest, ALongSessionKeepsOnlyTheLatestEventsAndTellsEveryOneAsItIsReported) {
    std::vector<std::string> told;
    AdSdk::reported.Add([&told](const std::string& event) { told.push_back(event); });
    // Ten more than are kept, so events 0 to 9 drop out and the oldest one left is number 10.
    const int reports = static_cast<int>(AdSdk::KeptEvents) + 10;
    for (int i = 0; i < reports; ++i)
        sdk.Call("reportCustomEvent", {"level_completed", fmt::format(R"({{"level":"{}"}})", i)});
    // The handler refers to the local list told, so it must be gone before this test returns.
    AdSdk::reported.Clear();
    ASSERT_EQ(told.size(), static_cast<std::size_t>(reports));
    EXPECT_EQ(told.back(), fmt::format(R"(level_completed {{"level":"{}"}})", reports - 1));
    const std::vector<std::string> kept = sdk.ReportedEvents();
    ASSERT_EQ(kept.size(), AdSdk::KeptEvents);
    EXPECT_EQ(kept.front(), R"(level_completed {"level":"10"})");
    EXPECT_EQ(kept.back(), told.back());
}

TEST_F(AdSdkTest, WithNothingFillingEveryLoadFails) {
    sdk.SetOutcome(AdOutcome::None, {});
    sdk.Call("loadReward", {});
    PumpFor(1);
    EXPECT_THAT(listener->calls, ElementsAre("onAdLoadedFailed"));
    // A method name the SDK doesn't know throws and isn't quietly ignored.
    EXPECT_THROW(sdk.Call("fetchEverything", {}), JavaException);
}

} // namespace
} // namespace fortsack
