/*
 * Turns the ad SDK's callbacks into game events and completion actions, and decides when each ad
 * format is loaded, shown and hidden. Waking starts the SDK, and its success callback then sets up
 * the banner, interstitial, rewarded and native listeners and gets their first loads going.
 * Callbacks that need the main thread go through Post, while the start, splash and some banner
 * handlers run directly on the thread that calls them. Flags such as splash_completed,
 * isShowBanner and RewardLoaded carry state from one callback to the next, so a show request made
 * too early can be met later.
 */
#include "ads/QNAdInnerCore.h"

#include "ads/VexaAdManager.h"
#include "ads/dispatch/VexaMainThreadDispatcher.h"
#include "ads/proxies/AdLog.h"
#include "ads/proxies/ListenerProxies.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <mutex>
#include <thread>

namespace fortsack {

namespace {

constexpr const char* FakeNetworkName = "fake_networkname";
/// The value that every "ready" event carries: the single-precision 1.23, widened.
constexpr double FakeValue = static_cast<double>(1.23f);
// The same text as the tag AdsManager passes with its interstitials; change the two together, or
// its requests will name a tag that is not loaded at start.
constexpr const char* OldInterstitialTag = "inters_tag_old";
constexpr const char* HalfInterstitialTag = "inters_tag_half_id";
constexpr const char* DefaultSceneTag = "defaultSceneTag";

Ref<QNAdInnerCore> _instance;
// The SDK is one per process: a second core must not start it again.
std::atomic<bool> sdkStarted = false;
// Filled during static initialization, so it holds the id of the thread that ran it, which
// IsMainThread takes as the main one.
const std::thread::id mainThreadId = std::this_thread::get_id();

// Guards currentChannel, which the SDK's start callback writes and CurrentChannel may read from
// another thread.
std::mutex channelLock;
std::string currentChannel;

const char* Bool(bool value) {
    return value ? "True" : "False";
}

/// Runs the work on the main thread, with the core if it still lives.
void Post(const Ref<QNAdInnerCore>& core, std::function<void(QNAdInnerCore&)> work) {
    // Whether the core still lives is checked when the work runs, not when it is queued; work for
    // a core destroyed in between is dropped without a trace.
    VexaMainThreadDispatcher::Enqueue([core, work = std::move(work)] {
        if (QNAdInnerCore* alive = core.Get())
            work(*alive);
    });
}

} // namespace

void QNAdInnerCore::Describe(Fields& fields) {
    fields("isShowMiniNative", isShowMiniNative);
}

void QNAdInnerCore::Wake() {
    // The first core to wake becomes the shared one. A later one leaves it in place and still runs
    // Initialize, where sdkStarted keeps it from starting the SDK again.
    if (!_instance.Get()) {
        _instance = this;
        Scenes::KeepAcrossScenes(GetNode());
    }
    Initialize();
    vexa::Log::Init(VexaAdManager::isDebug());
}

void QNAdInnerCore::WhenDestroyed() {
    // Only the registered core clears the reference, so destroying a second one leaves the shared
    // core reachable.
    if (_instance.Get() == this)
        _instance = {};
}

QNAdInnerCore& QNAdInnerCore::Instance() {
    if (QNAdInnerCore* core = _instance.Get())
        return *core;
    // Finds a core that is in a scene but has not registered itself yet, so that no second one is
    // made beside it.
    if (QNAdInnerCore* found = Scenes::FindComponent<QNAdInnerCore>(Search::All)) {
        _instance = found;
        return *found;
    }
    Node& node = Node::Create("QNAdInnerCore");
    Scenes::KeepAcrossScenes(node);
    node.Add<QNAdInnerCore>();
    // Relies on Wake having run inside Add, since Wake is what sets _instance.
    return *_instance.Get();
}

bool QNAdInnerCore::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

std::string QNAdInnerCore::CurrentChannel() {
    const std::lock_guard guard(channelLock);
    return currentChannel;
}

void QNAdInnerCore::Initialize() {
    vexa::Log::D("InnerCore Initialize will init Quillon SDK");
    if (_initialized)
        return;
    _initialized = true;
    // _initialized stops a repeat on this core and sdkStarted stops one from any other core. The
    // exchange tests and sets in one step, so two callers cannot both see false.
    if (!sdkStarted.exchange(true))
        initQuillonSDK();
}

void QNAdInnerCore::initQuillonSDK() {
    const Ref<QNAdInnerCore> self(this);
    auto init = std::make_shared<SdkInitListener>();
    init->InitSuccess.Add([self](std::string channel, std::string, std::string, std::string, std::string,
                                 std::string, std::string, std::string, std::string, std::string,
                                 std::string) {
        // The SDK's ids and keys come along; the core keeps only the channel, and logs none of them.
        if (QNAdInnerCore* core = self.Get())
            core->OnInitSuccess(channel);
    });
    auto splash = std::make_shared<QnSplashListener>();
    splash->SplashEnd.Add([self] {
        if (QNAdInnerCore* core = self.Get())
            core->OnSplashEnd();
    });
    splash->WillPresentSplash.Add([self] {
        if (QNAdInnerCore* core = self.Get())
            core->OnSplashPresenting();
    });
    // Handlers are attached before the listeners are handed over, so an answer that comes at once
    // finds them in place.
    VexaAdManager::isSdkInit(init, splash);
}

void QNAdInnerCore::OnInitSuccess(const std::string& channel) {
    IInitialized.RaiseGuarded();
    {
        // The lock covers just the assignment and is released before the reports and set-up calls
        // below, which would otherwise run while holding it.
        const std::lock_guard guard(channelLock);
        currentChannel = channel;
    }
    if (channel != "huawei")
        VexaAdManager::reportCustomEvent("scenario_splash_cool", Util::contentJson(Util::readyDic("-1")));
    vexa::Log::D(IsMainThread() ? "IsMainThread  yes" : "IsMainThread  not mainthread");
    SetUpBanners();
    SetUpInterstitials();
    SetUpRewarded();
    SetUpNatives();
    // Must follow SetUpNatives, which sets the listener; without it the load only logs an error
    // and returns.
    loadNativeAd();
}

void QNAdInnerCore::OnSplashPresenting() {
    Log::Info(" qnSPlashListener.WillPresentSplash11111111");
    // While this is false the banner handlers hold back. isShowBanner is left alone, so
    // OnSplashEnd still knows that a banner was wanted and brings it back.
    splash_completed = false;
    banner_isshowing = false;
    if (onBannerClose)
        onBannerClose();
    VexaAdManager::hideNativeBanner();
    Log::Info(" qnSPlashListener.WillPresentSplash222222222");
    VexaMainThreadDispatcher::Enqueue(std::function<void()>([] {}));
}

void QNAdInnerCore::OnSplashEnd() {
    splash_completed = true;
    if (isShowBanner)
        ShowBannerAd();
}

void QNAdInnerCore::SetUpBanners() {
    const Ref<QNAdInnerCore> self(this);
    auto banner = std::make_shared<SetNativeBannerListener>();
    banner->InitSuccess.Add([] { VexaAdManager::loadNativeBanner(); });
    banner->OnAdLoaded.Add([self] {
        QNAdInnerCore* core = self.Get();
        // Set even when the core is gone, because the flag is static and describes the SDK's
        // banner and not this object.
        banner_loaded = true;
        if (!core)
            return;
        core->IOnBannerReady.RaiseGuarded(FakeNetworkName, FakeValue);
        // A banner that loads during the splash is not shown here; OnSplashEnd calls ShowBannerAd,
        // which shows it if it is still ready.
        if (core->isShowBanner && splash_completed)
            VexaAdManager::showNativeBanner();
    });
    banner->OnAdClosed.Add([] {
        banner_isshowing = false;
        banner_loaded = false;
        if (onBannerClose)
            onBannerClose();
        // Loading again at once also brings the banner back: while isShowBanner is set, the next
        // OnAdLoaded shows it.
        VexaAdManager::loadNativeBanner();
    });
    banner->OnAdShow.Add([self] {
        Post(self, [](QNAdInnerCore&) {
            if (onBannerShow)
                onBannerShow();
            banner_isshowing = true;
        });
    });
    VexaAdManager::initNativeBanner(banner);

    auto mini = std::make_shared<QnMiniNativeListener>();
    mini->InitSuccess.Add([] { VexaAdManager::loadMiniNative(""); });
    mini->OnAdLoaded.Add([self](std::string) {
        Post(self, [](QNAdInnerCore& core) {
            vexa::Log::D(std::string(" qnMiniNativeListener.OnAdLoaded") + Bool(splash_completed));
            // Checked when the load ends, so a mini native that arrives after HideMiniNative stays
            // hidden.
            if (core.isLoadingfinish && core.isShowMiniNative)
                VexaAdManager::showMiniNative("");
        });
    });
    VexaAdManager::initMiniNative(mini);
}

void QNAdInnerCore::SetUpInterstitials() {
    const Ref<QNAdInnerCore> self(this);
    auto listener = std::make_shared<SetInterstitialListener>();
    listener->InitSuccess.Add([] {
        VexaAdManager::loadInterstitial(OldInterstitialTag);
        VexaAdManager::loadInterstitial(HalfInterstitialTag);
    });
    listener->OnAdLoaded.Add([self](std::string) {
        Post(self,
             [](QNAdInnerCore& core) { core.IOnInterstitialReady.RaiseGuarded(FakeNetworkName, FakeValue); });
    });
    listener->OnAdLoadedFailed.Add([self](int, std::string message, std::string) {
        Post(self, [message](QNAdInnerCore& core) { core.IOnInterstitialFail.RaiseGuarded(message); });
    });
    listener->OnAdShow.Add([self](std::string) {
        Post(self, [](QNAdInnerCore& core) { core.IOnInterstitialShow.RaiseGuarded(); });
    });
    listener->OnAdShowFailed.Add([self](int, std::string message, std::string) {
        Post(self, [message](QNAdInnerCore& core) {
            // The request has run its done action already, and each request runs it once: a done action
            // that is still held belongs to no request that has returned, so it is not run again here.
            core.IOnInterstitialFailToShow.RaiseGuarded(message);
        });
    });
    listener->OnAdClosed.Add([self](std::string) {
        Post(self, [](QNAdInnerCore& core) {
            core.IOnInterstitialDismiss.RaiseGuarded();
            // Puts the banner back after the full-screen ad, unless hideBanner has withdrawn it
            // meanwhile.
            if (core.isShowBanner)
                core.ShowBannerAd();
        });
    });
    VexaAdManager::initInterstitial(listener);
}

void QNAdInnerCore::SetUpRewarded() {
    const Ref<QNAdInnerCore> self(this);
    auto listener = std::make_shared<SetRewardListener>();
    listener->InitSuccess.Add([] { VexaAdManager::loadReward(); });
    listener->OnAdLoaded.Add([self] {
        Post(self, [](QNAdInnerCore& core) {
            core.IOnRewardedReady.RaiseGuarded(FakeNetworkName, FakeValue);
            core.OnRewardedAdLoadSuccess.RaiseGuarded(true);
            // This flag, and not a question to the SDK, is what isRewardedVideoAvailable answers
            // from.
            RewardLoaded = true;
            RewardLoadedResult = true;
        });
    });
    listener->OnAdLoadedFailed.Add([self](int, std::string message) {
        Post(self, [message](QNAdInnerCore& core) {
            core.IOnRewardedFail.RaiseGuarded(message);
            RewardLoaded = false;
            // Set after a failure as well as a success: it says that a load has been answered,
            // while RewardLoaded says how.
            RewardLoadedResult = true;
        });
    });
    listener->OnAdShow.Add([self] {
        Post(self, [](QNAdInnerCore& core) {
            // Cleared at each show, so a reward earned in an earlier video cannot count for this
            // one.
            OnAdReward = false;
            core.IOnRewardedShow.RaiseGuarded();
        });
    });
    // The reward is only noted here and handed out when the video closes, so this work has to run
    // before the close handler's. Show, reward, close completes with true; show, close completes
    // with false.
    listener->OnAdReward.Add([self] { Post(self, [](QNAdInnerCore&) { OnAdReward = true; }); });
    listener->OnAdShowFailed.Add([self](int, std::string message) {
        Post(self, [message](QNAdInnerCore& core) {
            // The flags are cleared before the completion runs, so a callback that asks for
            // availability gets false and starts a new load.
            OnAdReward = false;
            RewardLoaded = false;
            core.RunRewardedCompletion(false);
            core.IOnRewardedFailToShow.RaiseGuarded(message);
        });
    });
    listener->OnAdClosed.Add([self] {
        vexa::Log::D(IsMainThread() ? "IsMainThread  yes  onAdClosed"
                                    : "IsMainThread  not mainthread  onAdClosed");
        Post(self, [](QNAdInnerCore& core) {
            RewardLoadedResult = true;
            RewardLoaded = false;
            vexa::Log::D(IsMainThread() ? "IsMainThread  yes  onAdClosed 22"
                                        : "IsMainThread  not mainthread  onAdClosed 22");
            // The game's completion runs before the dismiss event, so listeners of that event find
            // the request already finished.
            core.RunRewardedCompletion(OnAdReward);
            core.IOnRewardedDismiss.RaiseGuarded();
            if (core.isShowBanner)
                core.ShowBannerAd();
        });
    });
    VexaAdManager::initReward(listener);
}

void QNAdInnerCore::SetUpNatives() {
    const Ref<QNAdInnerCore> self(this);
    auto listener = std::make_shared<SetNativeListener>();
    listener->OnAdLoaded.Add([self](std::string tag) {
        Post(self, [tag](QNAdInnerCore&) { vexa::Log::D("setNativeListener.OnAdLoaded" + tag); });
    });
    listener->OnAdLoadedFailed.Add([self](std::string tag, int, std::string) {
        Post(self, [tag](QNAdInnerCore&) { vexa::Log::D("setNativeListener.OnAdLoadedFailed" + tag); });
    });
    listener->OnAdShow.Add([self](std::string tag) {
        Post(self, [tag](QNAdInnerCore& core) {
            // Kept together with the tag, which removeNativeAdView needs when it is called with
            // the default tag.
            core.nativeAdViewShowing = true;
            currentShowingNativeTag = tag;
        });
    });
    listener->OnAdClosed.Add([self](std::string) {
        Post(self, [](QNAdInnerCore& core) {
            core.nativeAdViewShowing = false;
            currentShowingNativeTag.clear();
        });
    });
    // Set here, on the SDK's thread, for the default load that follows at once.
    setNativeListener = listener;
}

void QNAdInnerCore::ShowBannerAd() {
    // The wish is recorded before any check. If the splash is still up or no banner is ready,
    // OnSplashEnd or the banner's OnAdLoaded reads this flag and finishes the job.
    isShowBanner = true;
    vexa::Log::D(std::string("ShowBannerAd") + Bool(isShowBanner));
    if (!splash_completed)
        return;
    if (!VexaAdManager::isNativeBannerReady()) {
        VexaAdManager::loadNativeBanner();
        return;
    }
    if (onBannerShow)
        onBannerShow();
    VexaAdManager::showNativeBanner();
}

void QNAdInnerCore::hideBanner() {
    // Clearing the wish matters as much as hiding: otherwise the next load, splash end or closed
    // full-screen ad would show the banner again.
    isShowBanner = false;
    banner_isshowing = false;
    VexaAdManager::hideNativeBanner();
}

void QNAdInnerCore::ShowMiniNative(const std::string& tag) {
    vexa::Log::D("ShowMiniNative");
    isShowMiniNative = true;
    if (VexaAdManager::isMiniNativeReady(tag))
        VexaAdManager::showMiniNative(tag);
    else
        VexaAdManager::loadMiniNative(tag);
}

void QNAdInnerCore::HideMiniNative(const std::string& tag) {
    vexa::Log::D("HideMiniNative");
    isShowMiniNative = false;
    VexaAdManager::destoryMiniNative(tag);
}

void QNAdInnerCore::loadNativeAd() {
    if (!setNativeListener) {
        vexa::Log::E("setNative Listener  is null");
        return;
    }
    vexa::Log::D("NativeAd loadNativeAd:");
    VexaAdManager::loadNative("", setNativeListener);
}

bool QNAdInnerCore::isAvailableNativeAd() const {
    return VexaAdManager::isNativeReady("");
}

void QNAdInnerCore::showNativeAd(const std::string& sceneTag, const std::string& eventName) {
    const bool ready = VexaAdManager::isNativeReady("");
    ReportReady(eventName, ready);
    currentShowingNativeTag = sceneTag;
    // When no ad is ready this call only starts a load for a later request; the native OnAdLoaded
    // handler logs the arrival and shows nothing.
    if (ready)
        VexaAdManager::showNative(sceneTag);
    else
        loadNativeAd();
}

void QNAdInnerCore::destoryNative(const std::string& sceneTag) {
    vexa::Log::D("NativeAd destoryNative sceneTag:" + sceneTag);
    VexaAdManager::destoryNative(sceneTag);
}

void QNAdInnerCore::removeNativeAdView(const std::string& sceneTag) {
    vexa::Log::D("NativeAd  removeNativeAdView,but  sceneTag is:" + sceneTag);
    std::string tag = sceneTag;
    // The default tag stands for whichever native ad is recorded as showing. With "shop" recorded,
    // the default tag destroys "shop"; with nothing recorded the call ends here. Any other tag is
    // used as given.
    if (tag == DefaultSceneTag) {
        if (currentShowingNativeTag.empty()) {
            vexa::Log::D("NativeAd  removeNativeAdView,but  sceneTag is null");
            return;
        }
        tag = currentShowingNativeTag;
    }
    VexaAdManager::destoryNative(tag);
    nativeAdViewShowing = false;
    currentShowingNativeTag.clear();
}

void QNAdInnerCore::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    // The action and delay are passed as parameters because a coroutine keeps its parameters in
    // its own frame. Captures would live in the temporary lambda, which is gone before the wait
    // ends. The action must not be empty, as it is called unchecked.
    StartRoutine([](std::function<void()> action, float seconds) -> Routine {
        co_await WaitSeconds(seconds);
        action();
    }(std::move(action), delaySeconds));
}

void QNAdInnerCore::ReportReady(const std::string& eventName, bool ready) {
    VexaAdManager::reportCustomEvent(eventName, Util::contentJson(Util::readyDic(ready ? "1" : "0")));
}

void QNAdInnerCore::loadInterstitial(const std::string& tag) {
    VexaAdManager::loadInterstitial(tag);
}

bool QNAdInnerCore::isInterstitialAvailable(const std::string& tag) {
    return VexaAdManager::isInterstitialReady(tag);
}

void QNAdInnerCore::showInterstitial(std::function<void()> interstitialDismissAction,
                                     const std::string& eventName, const std::string& tag) {
    // The action runs before this method returns, whether an ad was shown or only a load was
    // started. It therefore does not tell the caller that an ad appeared or was closed.
    _interstitialDismissAction = std::move(interstitialDismissAction);
    const bool ready = isInterstitialAvailable(tag);
    ReportReady(eventName, ready);
    if (ready)
        VexaAdManager::showInterstitial(tag);
    else
        loadInterstitial(tag);
    // Taken out before it runs, so that no later callback can run this request's action a second time.
    if (std::function<void()> done = std::exchange(_interstitialDismissAction, {}))
        done();
}

void QNAdInnerCore::loadRewardedVideo() {
    VexaAdManager::loadReward();
}

bool QNAdInnerCore::isRewardedVideoAvailable(const std::string& eventName) {
    // Read once, so the value reported, the decision to load and the answer returned agree even if
    // a callback changes the flag meanwhile.
    const bool loaded = RewardLoaded;
    ReportReady(eventName, loaded);
    if (!loaded)
        loadRewardedVideo();
    return loaded;
}

void QNAdInnerCore::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& eventName) {
    // Asks the SDK directly and not RewardLoaded. On this path nothing is reported and no load
    // starts; isRewardedVideoAvailable is the call that loads a missing video.
    if (!VexaAdManager::isRewardReady()) {
        // As after a failed show, so that a caller that paused the game for the video goes on.
        if (onComplete)
            onComplete(false);
        return;
    }
    // Stored before the show, so that a failure or close reported straight away finds the
    // completion. A request still waiting in this slot is replaced.
    _rewardedVideoDismissAction = std::move(onComplete);
    ReportReady(eventName, true);
    VexaAdManager::showReward();
}

// The slot is already empty when the callback runs, so the callback may start another video and
// the completion it stores is kept. With nothing stored the call does nothing.
void QNAdInnerCore::RunRewardedCompletion(bool success) {
    // Taken out as it runs: a show failure and a close for the same video complete the request once.
    if (std::function<void(bool)> done = std::exchange(_rewardedVideoDismissAction, {}))
        done(success);
}

template class Registered<QNAdInnerCore>;

} // namespace fortsack
