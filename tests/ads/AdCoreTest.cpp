/*
 * Exercises the ad core, its facades and the loading wheels against a simulated SDK, frame by
 * frame. The base fixture writes an outcome and a channel into a settings file, installs a virtual
 * device on that directory and starts the ads; the derived fixtures change only those constructor
 * arguments. Frames pass only through Run, so a callback seen before the next Run came from within
 * the call itself. The checks rest on callback counts, the core's static state and the events
 * reported to the SDK.
 */
#include "ads/AdsManager.h"
#include "ads/Initialize.h"
#include "ads/QNAdInnerCore.h"
#include "ads/RVLoadingSprite.h"
#include "ads/VexaAdManager.h"
#include "app/SingletonBridge.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "framework/LogCapture.h"
#include "gameplay/level/idle/IdleTimer.h"
#include "host/VirtualDevice.h"
#include "sdk/SdkSettings.h"
#include "sdk/adsdk/AdSdk.h"
#include "services/LumoQuib.h"
#include "services/RemoteConfigManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fortsack {
namespace {

using ::testing::Contains;

/// The real ad core on the SDK's stand-in, with every ad filling.
class AdCoreTest : public ::testing::Test {
protected:
    // With `settle` a second of frames runs before the test body, enough for the splash to end and
    // the first loads to come in. Without it the body starts before any frame has run.
    explicit AdCoreTest(AdOutcome outcome = AdOutcome::Reward, bool settle = true,
                        std::string channel = "official") {
        const std::string directory =
            (std::filesystem::temp_directory_path() / ("adcore-" + std::to_string(::getpid()))).string() +
            "/";
        // The process number in the name keeps test programs that run side by side out of each
        // other's settings.
        std::filesystem::create_directories(directory);
        SdkSettings settings;
        settings.outcome = outcome;
        settings.channel = std::move(channel);
        settings.fills = outcome == AdOutcome::None ? std::set<AdKind>{}
                                                    : std::set<AdKind>{AdKind::Rewarded, AdKind::Interstitial,
                                                                       AdKind::Banner, AdKind::Native};
        // Read only where a test sets up remote configuration.
        settings.remote["GameGlobalsRemote"] = R"({"freezeTimeDuringAds": false})";
        // The settings must be in the directory before the device is installed on it and the ads
        // start.
        std::ofstream(directory + SdkSettings::FileName) << settings.Write();
        Device::Install(std::make_unique<VirtualDevice>(directory));
        Content::AddRootsBesideProgram();
        Initialize::Initializes();
        if (settle)
            Run(1);
    }

    static void Run(float seconds) {
        // The count is cut to whole frames at 60 a second: Run(0.5f) makes 30 frames and
        // Run(0.05f) makes 3.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            Engine::RunFrame(1 / 60.f);
    }

    // Counts the lines equal to the whole text, event name and parameters together, so the same
    // event with another "ready" value is not counted.
    static long Reported(const std::string& line) {
        const std::vector<std::string> events = AdSdk::Get().ReportedEvents();
        return std::count(events.begin(), events.end(), line);
    }
};

TEST_F(AdCoreTest, AWatchedVideoCompletesOnceWithTheReward) {
    QNAdInnerCore& core = QNAdInnerCore::Instance();
    ASSERT_TRUE(core.isRewardedVideoAvailable("scenario_rv_show_3"));
    std::vector<bool> completions;
    core.ShowRewardedVideo([&](bool success) { completions.push_back(success); }, "scenario_rv_click_3");
    // The extra 0.2 seconds carry the video past its end but are too short for the replacement to
    // load, which the check on RewardLoaded below relies on.
    Run(AdSdk::RewardedSeconds + 0.2f);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(Reported(R"(scenario_rv_click_3 {"ready":"1"})"), 1);
    // The consumed video is replaced by a fresh load.
    EXPECT_FALSE(QNAdInnerCore::RewardLoaded);
    Run(1);
    EXPECT_TRUE(core.isRewardedVideoAvailable("scenario_rv_show_3"));
}

TEST_F(AdCoreTest, ASkippedVideoCompletesOnceWithoutTheReward) {
    std::vector<bool> completions;
    QNAdInnerCore::Instance().ShowRewardedVideo([&](bool success) { completions.push_back(success); }, "s");
    Run(0.5f);
    AdSdk::Get().SkipShowing();
    // The second skip finds the video already skipped. Neither it nor the frames after it may
    // bring another completion.
    AdSdk::Get().SkipShowing();
    Run(1);
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(AdCoreTest, TheFacadesLoadedListenerHearsTheStateAtOnceAndEachLoad) {
    std::vector<bool> heard;
    Node& owner = Node::Create("owner");
    LumoQuib::SubscribeOnRewardedVideoLoaded(&owner, [&](bool loaded) { heard.push_back(loaded); });
    // Subscribing answers within the call with the present state, which is true because the
    // fixture has let a video load.
    EXPECT_EQ(heard, std::vector<bool>{true});
    QNAdInnerCore::Instance().ShowRewardedVideo([](bool) {}, "s");
    Run(AdSdk::RewardedSeconds + 1.5f);
    // The second entry is the replacement's load. Using up the first video is not announced, or a
    // false would stand between the two.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    LumoQuib::UnSubscribeOnRewardedVideoLoaded(&owner);
}

TEST_F(AdCoreTest, AnInterstitialRunsItsDoneActionOnceBeforeTheRequestReturns) {
    int done = 0;
    QNAdInnerCore::Instance().showInterstitial([&] { ++done; }, "scenario_inter_1", "inters_tag_old");
    // No frame has run since the request, so the action can't have waited for the ad to close.
    // Running past the ad's length afterwards shows that its close does not run the action again.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Reported(R"(scenario_inter_1 {"ready":"1"})"), 1);
    Run(AdSdk::InterstitialSeconds + 1);
    EXPECT_EQ(done, 1);
}

TEST_F(AdCoreTest, WithoutTheDebugFlagTheGameWritesNoLines) {
    testing::LogCapture log;
    QNAdInnerCore::Instance().ShowBannerAd();
    // Even an error is dropped here. Only the fault written below gets through.
    Log::Error("anything");
    Run(1);
    EXPECT_TRUE(log.lines.empty());
    Log::Write(LogLevel::Fault, "a fault");
    EXPECT_EQ(log.lines.size(), 1u) << "faults still reach the log";
}

TEST_F(AdCoreTest, ASecondCoreDoesNotStartTheSdkAgain) {
    Node::Create("second").Add<QNAdInnerCore>();
    Run(1);
    // The one report is from the fixture's own start; a second start of the SDK would make it 2.
    EXPECT_EQ(Reported(R"(scenario_splash_cool {"ready":"-1"})"), 1);
}

class EmptyAdCoreTest : public AdCoreTest {
protected:
    // This outcome also empties the set of ad kinds that fill, so nothing loads until a test calls
    // SetOutcome.
    EmptyAdCoreTest() : AdCoreTest(AdOutcome::None) {}
};

TEST_F(EmptyAdCoreTest, WithNothingReadyRequestsEndAtOnce) {
    QNAdInnerCore& core = QNAdInnerCore::Instance();
    int done = 0;
    core.showInterstitial([&] { ++done; }, "scenario_inter_2", "inters_tag_old");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Reported(R"(scenario_inter_2 {"ready":"0"})"), 1);

    EXPECT_FALSE(core.isRewardedVideoAvailable("scenario_rv_show_2"));
    std::vector<bool> completions;
    core.ShowRewardedVideo([&](bool success) { completions.push_back(success); }, "scenario_rv_click_2");
    EXPECT_EQ(completions, std::vector<bool>{false});
    // The refused request must not be reported as one that had a video ready.
    EXPECT_EQ(Reported(R"(scenario_rv_click_2 {"ready":"1"})"), 0);
    // The refusal has been answered already; later frames must not answer it again.
    Run(1);
    EXPECT_EQ(completions, std::vector<bool>{false});
}

TEST_F(EmptyAdCoreTest, AWheelSpinsUntilAVideoLoadsAndThenGivesTheButtonBack) {
    Node& node = Node::Create("rv button");
    UiImage& image = node.Add<UiImage>();
    const std::shared_ptr<Sprite> own = Content::Find<Sprite>("Sprites/Button");
    // The button gets its sprite and colour before the wheel joins the node, so this is the look
    // that the wheel has to give back.
    image.SetSprite(own);
    image.SetColor(Color::Hex(0xFFB020));
    Button& button = node.Add<Button>();
    auto& wheel = node.Add<QnUtil::RVLoadingSprite>();
    Run(0.5f);
    EXPECT_NE(image.GetSprite(), own);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_TRUE(QNAdInnerCore::Instance().OnRewardedAdLoadSuccess.Has(&wheel));

    // From here on rewarded videos fill, and the load asked for next brings the one the wheel is
    // waiting for.
    AdSdk::Get().SetOutcome(AdOutcome::Reward, {AdKind::Rewarded});
    QNAdInnerCore::Instance().loadRewardedVideo();
    Run(1);
    EXPECT_EQ(image.GetSprite(), own);
    EXPECT_EQ(image.GetColor().r, Color::Hex(0xFFB020).r);
    // The spin has to be undone as well as stopped, or the button would stay tilted at the angle
    // where the video arrived.
    EXPECT_EQ(node.LocalRotation(), Quat());
    EXPECT_TRUE(button.IsInteractable());

    // The answer leaves the subscription standing; a disable always takes it away.
    wheel.SetEnabled(false);
    EXPECT_FALSE(QNAdInnerCore::Instance().OnRewardedAdLoadSuccess.Has(&wheel));
}

TEST_F(EmptyAdCoreTest, OfTwoWheelsOnlyTheFirstToCheckStartsANewLoad) {
    // The flag is up although no ad fills in this fixture, so it tells that a load has ended, not
    // that a video is ready.
    ASSERT_TRUE(QNAdInnerCore::RewardLoadedResult);
    int failedLoads = 0;
    Node& listener = Node::Create("listener");
    // The listener joins after the fixture's own load has failed, so it counts only the loads that
    // follow.
    QNAdInnerCore::Instance().IOnRewardedFail.Add(&listener, [&](const std::string&) { ++failedLoads; });
    for (const char* name : {"first", "second"}) {
        Node& node = Node::Create(name);
        node.Add<UiImage>();
        node.Add<QnUtil::RVLoadingSprite>();
    }
    Run(1.5f);
    // If both wheels had started a load, two failures would be heard.
    EXPECT_EQ(failedLoads, 1);
}

TEST_F(EmptyAdCoreTest, AFacadeWheelChecksAgainATenthOfASecondAfterEachTap) {
    // Each check by the wheel reports this event, so its count tells when a check ran. The value
    // "0" stands for a check that found no video.
    const std::string check = R"(打点kanlog {"ready":"0"})";
    Node& node = Node::Create("refill");
    node.Add<UiImage>();
    Button& button = node.Add<Button>();
    node.Add<RVLoadingSprite>();
    Run(0.5f);
    EXPECT_EQ(Reported(check), 1);
    EXPECT_NE(node.LocalRotation(), Quat()) << "no video: the wheel spins";

    button.Click();
    // The delay is straddled: 0.05 seconds after the tap nothing has been checked yet, and 0.1
    // more makes 0.15, past the tenth of a second.
    Run(0.05f);
    EXPECT_EQ(Reported(check), 1);
    Run(0.1f);
    EXPECT_EQ(Reported(check), 2);

    AdSdk::Get().SetOutcome(AdOutcome::Reward, {AdKind::Rewarded});
    QNAdInnerCore::Instance().loadRewardedVideo();
    Run(1);
    EXPECT_EQ(node.LocalRotation(), Quat()) << "a loaded video stops the wheel";
    button.Click();
    Run(0.2f);
    // With a video loaded the same check reports "1", which makes it a different line from the one
    // counted above.
    EXPECT_EQ(Reported(R"(打点kanlog {"ready":"1"})"), 1);
}

TEST_F(EmptyAdCoreTest, TheGameStandsStillOnlyWhileAnInterstitialIsAskedFor) {
    IdleTimer& idle = Node::Create("idle").Add<IdleTimer>();
    // Set by hand so that the request has something to stop; the check below expects it to be off
    // afterwards.
    idle.counting = true;
    AdsManager ads;
    // Since this starts out false, it proves nothing unless the action ran, which the count in
    // `done` shows.
    bool pausedInside = false;
    int done = 0;
    ads.ShowInterstitial(
        [&] {
            ++done;
            pausedInside = Time::Scale() == 0;
        },
        "scenario_inter_1");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(pausedInside) << "the game resumes before the caller goes on";
    EXPECT_FALSE(idle.counting) << "an ad is no reason to time the player out";
    EXPECT_FALSE(AdsManager::IsGamePausedForAds);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdCoreTest, AVideoFreezesTimeUntilItCompletesUnlessTheRemoteTuningSaysNot) {
    AdsManager ads;
    std::vector<bool> completions;
    ads.ShowRewardedVideo([&](bool success) { completions.push_back(success); }, "scenario_rv_click_1");
    EXPECT_TRUE(AdsManager::IsGamePausedForAds);
    EXPECT_EQ(Time::Scale(), 0);
    // The ad plays on while the game's time stands still. Half its length in, the scale is still
    // 0; another full length takes it to one and a half, past the end.
    Run(AdSdk::RewardedSeconds / 2);
    EXPECT_EQ(Time::Scale(), 0);
    Run(AdSdk::RewardedSeconds);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AdsManager::IsGamePausedForAds);

    // Gives the replacement video time to load, since the second half of the test shows another
    // one.
    Run(1);
    RemoteConfigManager remote;
    remote.Initialize(nullptr);
    SingletonBridge bridge;
    // Only now can the ads reach the remote tuning, whose freezeTimeDuringAds is false in the
    // fixture's settings. The pause flag still goes up, but the time scale stays at 1.
    bridge.remoteConfigManager = &remote;
    ads.ShowRewardedVideo([&](bool success) { completions.push_back(success); }, "scenario_rv_click_1");
    EXPECT_TRUE(AdsManager::IsGamePausedForAds);
    EXPECT_EQ(Time::Scale(), 1);
    AdSdk::Get().SkipShowing();
    Run(0.5f);
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
}

class FailingAdCoreTest : public AdCoreTest {
protected:
    // All four kinds still fill with this outcome, so ads load as usual and go wrong only when
    // they are shown.
    FailingAdCoreTest() : AdCoreTest(AdOutcome::Fail) {}
};

TEST_F(FailingAdCoreTest, AFailedShowEndsEachRequestOnce) {
    QNAdInnerCore& core = QNAdInnerCore::Instance();
    int done = 0, failedShows = 0;
    Node& listener = Node::Create("listener");
    core.IOnInterstitialFailToShow.Add(&listener, [&](const std::string&) { ++failedShows; });
    core.showInterstitial([&] { ++done; }, "scenario_inter_3", "inters_tag_old");
    Run(1);
    EXPECT_EQ(failedShows, 1);
    // The failure reaches its own listeners but must not run the done action a second time.
    EXPECT_EQ(done, 1);

    std::vector<bool> completions;
    core.ShowRewardedVideo([&](bool success) { completions.push_back(success); }, "scenario_rv_click_4");
    Run(1);
    EXPECT_EQ(completions, std::vector<bool>{false});
}

class HuaweiAdCoreTest : public AdCoreTest {
protected:
    // `settle` is passed only to reach the channel behind it; its value is the default.
    HuaweiAdCoreTest() : AdCoreTest(AdOutcome::Reward, true, "huawei") {}
};

TEST_F(HuaweiAdCoreTest, TheStartIsNotReportedAndBannersTakeTheirOwnHeight) {
    EXPECT_EQ(QNAdInnerCore::CurrentChannel(), "huawei");
    // On the default channel the same line is reported once, as the test of the second core shows.
    EXPECT_EQ(Reported(R"(scenario_splash_cool {"ready":"-1"})"), 0);
    // Pins the view's size, so that the expected position does not depend on what was set before.
    View::SetSize({1080, 1920});
    Node& bar = Node::Create("bar");
    UiRect& rect = bar.Add<UiRect>();
    Util::bannerShow(&rect, 89, 0, 30);
    EXPECT_EQ(rect.Position().x, 0);
    EXPECT_NEAR(rect.Position().y, 170.64f, 0.01f);
}

class EarlyAdCoreTest : public AdCoreTest {
protected:
    // Nothing has run yet when the test body starts, so the splash is still to come.
    EarlyAdCoreTest() : AdCoreTest(AdOutcome::Reward, false) {}
};

TEST_F(EarlyAdCoreTest, ABannerAskedForBeforeTheSplashEndsShowsAfterIt) {
    QNAdInnerCore::Instance().ShowBannerAd();
    EXPECT_FALSE(QNAdInnerCore::splash_completed);
    // The request made too early is remembered: nobody asks again, yet the banner is up after the
    // splash.
    Run(2);
    EXPECT_TRUE(QNAdInnerCore::banner_isshowing);
}

TEST_F(EarlyAdCoreTest, ABannerHiddenBeforeTheSplashEndsNeverShows) {
    QNAdInnerCore::Instance().ShowBannerAd();
    QNAdInnerCore::Instance().hideBanner();
    Run(2);
    // Shows that the splash did end, so the banner had its chance and stayed away because hiding
    // withdrew the request.
    EXPECT_TRUE(QNAdInnerCore::splash_completed);
    EXPECT_FALSE(QNAdInnerCore::banner_isshowing);
}

} // namespace
} // namespace fortsack
