#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace fortsack {

class SetNativeListener;

/// The ad core: starts the ad SDK through the bridge, keeps the ad state, and offers the game its ads:
/// the native banner, the small native, scene-tagged natives, interstitials and rewarded videos. One lives
/// for the whole process. The SDK's callbacks that touch game state reach it on the main thread through
/// `VexaMainThreadDispatcher`; the few that run on the SDK's thread touch only atomic flags and the bridge.
class QNAdInnerCore final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;

    /// The one core: the known one, else one in the loaded scenes, else a new one (which starts the SDK).
    static QNAdInnerCore& Instance();
    static bool IsMainThread();

    /// Starts the SDK, once per process: a second core doesn't start it again.
    void Initialize();

    // Banners and natives
    void ShowBannerAd();
    void hideBanner();
    bool IsBannerAvailable() const { return banner_loaded; }
    void ShowMiniNative(const std::string& tag);
    void HideMiniNative(const std::string& tag);
    void loadNativeAd();
    bool isAvailableNativeAd() const;
    void showNativeAd(const std::string& sceneTag, const std::string& eventName);
    void destoryNative(const std::string& sceneTag);
    void removeNativeAdView(const std::string& sceneTag);
    /// Runs the action after some seconds of game time.
    void DelayToInvokeDo(std::function<void()> action, float delaySeconds);

    // Interstitials and rewarded videos
    void loadInterstitial(const std::string& tag);
    bool isInterstitialAvailable(const std::string& tag);
    /// Reports the decision, shows the ad or loads one, and runs the done action before it returns: once per
    /// request, whatever the SDK sends later.
    void showInterstitial(std::function<void()> interstitialDismissAction, const std::string& eventName,
                          const std::string& tag);
    void loadRewardedVideo();
    /// Reports whether a video is loaded under the scenario name, and loads one when not.
    bool isRewardedVideoAvailable(const std::string& eventName);
    /// Shows the video; `onComplete` runs once, on the main thread, with whether the reward was earned, and
    /// at once with false when none is ready.
    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& eventName);

    /// The channel that the SDK reported at its start.
    static std::string CurrentChannel();

    // The state, shared with the SDK's threads.
    /// The splash has ended; banners show only after it.
    static inline std::atomic<bool> splash_completed = false;
    /// The SDK reported the banner shown, and no splash or close came since.
    static inline std::atomic<bool> banner_isshowing = false;
    /// The SDK reported a banner loaded that has not closed since.
    static inline std::atomic<bool> banner_loaded = false;
    /// The reward came for the video that shows now.
    static inline std::atomic<bool> OnAdReward = false;
    /// A rewarded video is loaded, and neither a close nor a failure came since.
    static inline std::atomic<bool> RewardLoaded = false;
    /// A rewarded load has ended since a loading wheel last used this token to start the next one.
    static inline std::atomic<bool> RewardLoadedResult = false;
    /// Hooks run when a banner shows or goes; nothing sets them in this game.
    static inline std::function<void()> onBannerShow, onBannerClose;
    /// The scene tag of the native last asked for or reported shown. Main thread.
    static inline std::string currentShowingNativeTag;

    /// A scene-tagged native reported shown and not yet closed.
    bool nativeAdViewShowing = false;
    /// The boot flow has loaded the first scenes; only then does a late small native show.
    std::atomic<bool> isLoadingfinish = false;
    /// The game wants the native banner on screen.
    std::atomic<bool> isShowBanner = false;
    /// The game wants the small native on screen.
    bool isShowMiniNative = false;

    // Raised at the SDK's callbacks.
    Event<> IInitialized;
    Event<std::string, double> IOnBannerReady, IOnInterstitialReady, IOnRewardedReady;
    Event<std::string> IOnBannerFail, IOnBannerClick, IOnInterstitialFail, IOnInterstitialFailToShow,
        IOnInterstitialClick, IOnRewardedFail, IOnRewardedFailToShow, IOnRewardedClick;
    Event<> IOnInterstitialShow, IOnInterstitialDismiss, IOnRewardedShow, IOnRewardedComplete,
        IOnRewardedDismiss;
    Event<int> IOnInterstitialStatusChange, IOnRewardedStatusChange;
    /// Whether a rewarded video is now loaded.
    Event<bool> OnRewardedAdLoadSuccess;

private:
    void initQuillonSDK();
    void OnInitSuccess(const std::string& channel);
    void OnSplashPresenting();
    void OnSplashEnd();
    void SetUpBanners();
    void SetUpInterstitials();
    void SetUpRewarded();
    void SetUpNatives();
    void ReportReady(const std::string& eventName, bool ready);
    void RunRewardedCompletion(bool success);

    bool _initialized = false;
    std::function<void()> _interstitialDismissAction;
    std::function<void(bool)> _rewardedVideoDismissAction;
    std::shared_ptr<SetNativeListener> setNativeListener;
};

} // namespace fortsack
