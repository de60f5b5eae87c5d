/*
 * Plays the part of an ad SDK behind a Java-style bridge. Call changes the state under _lock and
 * answers through listener callbacks, which Queue stores with a due time instead of invoking them.
 * At the start of a frame Pump moves the clock on, ends a full-screen ad whose time is up and
 * invokes the due callbacks outside the lock; RefreshViews then brings the drawn card and mock
 * banner into line with the state. At most one full-screen ad is recorded as showing, in _showing,
 * while banners and natives have flags and tag sets of their own.
 */
#include "sdk/adsdk/AdSdk.h"

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

namespace fortsack {

namespace {

/// Seconds from the start call to the init success and the splash end.
constexpr double StartDelay = 0.3;
/// Seconds a load takes, to loaded or failed.
constexpr double LoadDelay = 0.5;
/// Seconds after which a full-screen ad is skipped when every show is to be skipped.
constexpr double SkipDelay = 0.5;

constexpr int NoFillCode = 204;
constexpr const char* NoFillMessage = "no fill";
constexpr int ShowFailCode = 500;
constexpr const char* ShowFailMessage = "show failed";

constexpr const char* RewardedCard = "Sdk/RewardedVideo";
constexpr const char* InterstitialCard = "Sdk/Interstitial";
constexpr const char* SplashCard = "Sdk/Splash";
constexpr const char* MockBanner = "Sdk/MockBanner";

// The order in which the start hands the SDK's own configuration to the game, after the channel.
constexpr const char* IdNames[] = {"thirdAppId",   "thirdAppKey",    "splashId", "bannerId",
                                   "nativeId",     "interstitialId", "rewardId", "umeng_appkey",
                                   "reyun_appkey", "faxing_appid"};

std::atomic<bool> pumpOnFrames = true;

// The drawn parts; only the main thread touches them.
struct Views {
    Ref<Node> card;
    Ref<Node> banner;
};
Views& TheViews() {
    static Immortal<Views> views;
    return *views;
}

// Throws on a missing listener before the caller has stored or queued anything for it, so a failed
// init leaves the earlier listener in place.
std::shared_ptr<JavaProxy> Listener(const JavaArgs& args, std::size_t index) {
    std::shared_ptr<JavaProxy> listener = JavaArg<std::shared_ptr<JavaProxy>>(args, index);
    if (!listener)
        throw JavaException("java.lang.NullPointerException: listener");
    return listener;
}

// The node may already be gone, in which case only the reference is cleared.
void CloseView(Ref<Node>& view) {
    if (Node* node = view.Get())
        node->Destroy();
    view = {};
}

// Without a template the result is an empty reference: the ad still runs its time and sends its
// callbacks, only with no picture.
Ref<Node> OpenView(const char* path) {
    const Node* root = Content::FindTemplate(path);
    if (!root)
        return {};
    Node& view = root->Clone();
    Scenes::KeepAcrossScenes(view);
    return Ref<Node>(view);
}

} // namespace

// The settings are copied once. After that SetOutcome can replace the outcome and the fills, while
// channel, debug flag and ids stay as they were loaded.
AdSdk::AdSdk(Token) {
    const SdkSettings& settings = SdkSettings::Current();
    _outcome = settings.outcome;
    _fills = settings.fills;
    _debug = settings.debug;
    _channel = settings.channel;
    _ids = settings.ids;
}

AdSdk& AdSdk::Get() {
    static Immortal<AdSdk> sdk(Token{});
    Install();
    return *sdk;
}

// Registers the bridge class without building the SDK; the first use does that. Both lambdas call
// Get, which comes back here, so they must not run until call_once has returned: entering the same
// once_flag again from inside it would deadlock.
void AdSdk::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        JavaClasses::Register(ClassName, [] {
            // The pointer below has an address but no owner, so releasing its last copy deletes
            // nothing.
            AdSdk& sdk = Get();
            // The bridge object is the SDK itself, which lives as long as the process.
            return std::shared_ptr<JavaObject>(std::shared_ptr<JavaObject>{}, &sdk);
        });
        if (pumpOnFrames)
            Engine::frameBegan.Add([] {
                // Pump comes first, so that an ad that ends or starts in it is taken down or drawn
                // in this same frame.
                AdSdk& sdk = Get();
                sdk.Pump(Time::RealNow());
                sdk.RefreshViews();
            });
    });
}

// Install reads the flag once, so this has an effect only before the first Get or Install.
void AdSdk::PumpOnFrames(bool pump) {
    pumpOnFrames = pump;
}

// The callers hold _lock. The delay counts from _now, the time of the latest Pump: with _now at
// 10.0 and a delay of 0.5, the callback goes out in the first Pump at 10.5 or later. Without a
// listener the entry is dropped together with its effect, so a load requested before its init
// never makes an ad ready.
void AdSdk::Queue(const std::shared_ptr<JavaProxy>& listener, std::string method, JavaArgs args, double delay,
                  std::function<void()> effect) {
    if (listener)
        _queue.push_back({_now + delay, listener, std::move(method), std::move(args), std::move(effect)});
}

void AdSdk::Pump(double now) {
    std::vector<Pending> due;
    {
        const std::lock_guard guard(_lock);
        // The clock never runs backwards, even when a caller passes an earlier time.
        _now = std::max(_now, now);
        // Done before the due entries are picked out, so that the closing callbacks queued here
        // are considered in this same pass. When every show is to be skipped, running out of time
        // counts as the skip and pays no reward.
        if (_showing != Showing::Nothing && _now >= _showingEnds)
            EndShowing(_outcome == AdOutcome::Skip);
        // Stable, so that callbacks due together keep the order in which they were queued.
        const auto firstLater = std::stable_partition(
            _queue.begin(), _queue.end(), [this](const Pending& pending) { return pending.due <= _now; });
        // The due entries leave the queue before any listener runs. What a listener queues in the
        // loop below therefore waits for the next Pump, and cannot disturb the loop.
        due.assign(std::make_move_iterator(_queue.begin()), std::make_move_iterator(firstLater));
        _queue.erase(_queue.begin(), firstLater);
    }
    // The listener is called outside the lock: it may well call the SDK again, from its own thread.
    for (const Pending& pending : due) {
        // The effect is applied just before its callback, under a lock released again for the
        // call. An ad thus becomes ready with its "onAdLoaded", not at the load call, and a
        // listener that asks at once finds it ready.
        if (pending.effect) {
            const std::lock_guard guard(_lock);
            pending.effect();
        }
        Faults::Guard(pending.listener->InterfaceName(),
                      [&] { pending.listener->Invoke(pending.method, pending.args); });
    }
}

// Each part returns std::nullopt for a method that it does not know, which passes the call on to
// the next. A method without a result must return an empty JavaValue instead, or the call would
// end in the exception below although its work was done.
JavaValue AdSdk::Call(std::string_view method, const JavaArgs& args) {
    const std::lock_guard guard(_lock);
    for (auto part : {&AdSdk::CallStart, &AdSdk::CallRewarded, &AdSdk::CallInterstitial, &AdSdk::CallBanners,
                      &AdSdk::CallNatives})
        if (std::optional<JavaValue> result = (this->*part)(method, args))
            return *result;
    throw JavaException("java.lang.NoSuchMethodException: " + std::string(method));
}

std::optional<JavaValue> AdSdk::CallStart(std::string_view method, const JavaArgs& args) {
    if (method == "sdkIsInit") {
        // Both listeners are checked before anything is queued, so a start with one missing
        // changes nothing.
        std::shared_ptr<JavaProxy> init = Listener(args, 0), splash = Listener(args, 1);
        // The listener tells these values apart by position: the channel, then the ten ids in the
        // order of IdNames, 11 in all. An id that is not configured is sent as an empty text to
        // keep the later ones in place; "bannerId" is at index 4 either way.
        JavaArgs configuration = {_channel};
        for (const char* name : IdNames) {
            const auto found = _ids.find(name);
            configuration.emplace_back(found == _ids.end() ? std::string() : found->second);
        }
        // Every start is answered, also a repeated one. The splash callback below has the same due
        // time, and as it is queued later it also arrives later.
        Queue(init, "initSuccess", std::move(configuration), StartDelay);
        // The game waits for the splash's end before it shows a banner, so the end comes also when no splash
        // fills; once, at the first start.
        if (!_started && Fills(AdKind::Splash)) {
            _splashListener = splash;
            Queue(splash, "willPresentSplash", {}, StartDelay, [this] { StartShowing(Showing::Splash, {}); });
        } else if (!_started) {
            Queue(splash, "splashEnd", {}, StartDelay);
        }
        _started = true;
        return JavaValue();
    }
    if (method == "isDebug")
        return JavaValue(_debug);
    // The SDK has nothing to hold back until the game has loaded.
    if (method == "gameLoadingFinish")
        return JavaValue();
    if (method == "reportCustomEvent") {
        Report(JavaArg<std::string>(args, 0) + " " + JavaArg<std::string>(args, 1));
        return JavaValue();
    }
    if (method == "getScreenWidth" || method == "getScreenHeight") {
        // The size goes out as text without its fraction: 1080.6 becomes "1080".
        const Vec2 size = View::Size();
        return JavaValue(std::to_string(static_cast<int>(method == "getScreenWidth" ? size.x : size.y)));
    }
    return std::nullopt;
}

std::optional<JavaValue> AdSdk::CallRewarded(std::string_view method, const JavaArgs& args) {
    if (method == "initReward") {
        _rewardListener = Listener(args, 0);
        Queue(_rewardListener, "initSuccess");
    } else if (method == "loadReward") {
        // A video that is already loaded is announced again without a new load.
        if (_rewardReady)
            Queue(_rewardListener, "onAdLoaded");
        else
            LoadReward();
    } else if (method == "isRewardReady") {
        // Not ready while any full-screen ad is up, since showReward would fail then.
        return JavaValue(_rewardReady && _showing == Showing::Nothing);
    } else if (method == "showReward") {
        if (!_rewardReady || _showing != Showing::Nothing || _outcome == AdOutcome::Fail) {
            // A failed show uses up the loaded video too, and no new load starts by itself: the
            // game has to call loadReward again. After a show that ran, EndShowing starts the next
            // load.
            _rewardReady = false;
            Queue(_rewardListener, "onShowFailed", {ShowFailCode, std::string(ShowFailMessage)});
        } else {
            _rewardReady = false;
            // Queued before StartShowing, so these two come ahead of the callbacks that EndShowing
            // queues later.
            Queue(_rewardListener, "onAdShow");
            Queue(_rewardListener, "onVideoPlayStart");
            StartShowing(Showing::Rewarded, {});
        }
    } else if (method == "destoryReward") {
        _rewardReady = false;
    } else {
        return std::nullopt;
    }
    return JavaValue();
}

std::optional<JavaValue> AdSdk::CallInterstitial(std::string_view method, const JavaArgs& args) {
    if (method == "initInterstitial") {
        _interstitialListener = Listener(args, 0);
        Queue(_interstitialListener, "initSuccess");
    } else if (method == "loadInterstitial") {
        // Interstitials are loaded, shown and closed by tag, and several tags can be ready at
        // once.
        const std::string& tag = JavaArg<std::string>(args, 0);
        if (Fills(AdKind::Interstitial)) {
            // The effect keeps its own copy of the tag, because it runs after this call and its
            // arguments have gone.
            Queue(_interstitialListener, "onAdLoaded", {tag}, LoadDelay,
                  [this, tag] { _interstitialsReady.insert(tag); });
        } else {
            // The tag comes last here; the native ads below send it first. The listener reads by
            // position, so the two orders must not be mixed.
            Queue(_interstitialListener, "onAdLoadedFailed", {NoFillCode, std::string(NoFillMessage), tag},
                  LoadDelay);
        }
    } else if (method == "isInterstitialReady") {
        return JavaValue(_interstitialsReady.contains(JavaArg<std::string>(args, 0)) &&
                         _showing == Showing::Nothing);
    } else if (method == "showInterstitial") {
        const std::string& tag = JavaArg<std::string>(args, 0);
        // Erasing tests and uses up the load in one step, so a show that then fails for another
        // reason also needs a new load.
        const bool ready = _interstitialsReady.erase(tag) > 0;
        if (!ready || _showing != Showing::Nothing || _outcome == AdOutcome::Fail) {
            Queue(_interstitialListener, "onShowFailed", {ShowFailCode, std::string(ShowFailMessage), tag});
        } else {
            Queue(_interstitialListener, "onAdShow", {tag});
            Queue(_interstitialListener, "onAdVideoStart", {tag});
            StartShowing(Showing::Interstitial, tag);
        }
    } else if (method == "destoryInterstitial") {
        _interstitialsReady.erase(JavaArg<std::string>(args, 0));
    } else if (method == "closeInterstitial") {
        // Closes only the interstitial that is showing under this very tag; otherwise nothing
        // happens. The end counts as completed, not skipped, so the listener gets "onCompleted"
        // and then "onAdClosed".
        if (_showing == Showing::Interstitial && _showingTag == JavaArg<std::string>(args, 0))
            EndShowing(false);
    } else {
        return std::nullopt;
    }
    return JavaValue();
}

// Serves two banner families, each with its own listener and flags, though both fill by
// AdKind::Banner. Their callbacks differ: a failed show is "onAdShowFailed" for the native banner
// and "onShowFailed" for the plain one.
std::optional<JavaValue> AdSdk::CallBanners(std::string_view method, const JavaArgs& args) {
    if (method == "initNativeBanner") {
        // The layout overload takes eight ints before its listener.
        _nativeBannerListener = Listener(args, args.size() - 1);
        Queue(_nativeBannerListener, "initSuccess");
    } else if (method == "loadNativeBanner") {
        if (Fills(AdKind::Banner)) {
            Queue(_nativeBannerListener, "onAdLoaded", {}, LoadDelay, [this] { _nativeBannerReady = true; });
        } else {
            Queue(_nativeBannerListener, "onAdLoadedFailed", {NoFillCode, std::string(NoFillMessage)},
                  LoadDelay);
        }
    } else if (method == "isNativeBannerReady") {
        return JavaValue(_nativeBannerReady);
    } else if (method == "showNativeBanner") {
        // Showing a banner that is already up does nothing and sends no callback. The load is not
        // used up by a show, so a hidden banner can be shown again without loading.
        if (!_nativeBannerReady) {
            Queue(_nativeBannerListener, "onAdShowFailed", {ShowFailCode, std::string(ShowFailMessage)});
        } else if (!_nativeBannerShowing) {
            _nativeBannerShowing = true;
            _viewsStale = true;
            RecordView("native_banner", true);
            Queue(_nativeBannerListener, "onAdShow");
        }
    } else if (method == "hideNativeBanner" || method == "destoryNativeBanner") {
        // Recorded only if the banner was up, so each "hidden" event has a "shown" before it.
        // Hiding and destroying send no callback here; only destroying also gives up the load.
        if (_nativeBannerShowing)
            RecordView("native_banner", false);
        _nativeBannerShowing = false;
        if (method == "destoryNativeBanner")
            _nativeBannerReady = false;
        _viewsStale = true;
    } else if (method == "initBanner") {
        _bannerListener = Listener(args, args.size() - 1);
        Queue(_bannerListener, "initSuccess");
    } else if (method == "loadBanner") {
        if (Fills(AdKind::Banner))
            Queue(_bannerListener, "onAdLoaded", {}, LoadDelay, [this] { _bannerReady = true; });
        else
            Queue(_bannerListener, "onAdLoadedFailed", {NoFillCode, std::string(NoFillMessage)}, LoadDelay);
    } else if (method == "showBanner") {
        if (!_bannerReady) {
            Queue(_bannerListener, "onShowFailed", {ShowFailCode, std::string(ShowFailMessage)});
        } else if (!_bannerShowing) {
            // The views are not marked stale: the plain banner exists only as flags and events,
            // and RefreshViews draws nothing for it.
            _bannerShowing = true;
            RecordView("banner", true);
            Queue(_bannerListener, "onAdShow");
        }
    } else if (method == "hideBanner") {
        if (_bannerShowing)
            RecordView("banner", false);
        _bannerShowing = false;
    } else if (method == "isBannerReady") {
        return JavaValue(_bannerReady);
    } else if (method == "destoryBanner") {
        // The listener hears "onAdClosed" only if the banner was up; destroying a hidden one is
        // silent.
        if (_bannerShowing) {
            RecordView("banner", false);
            Queue(_bannerListener, "onAdClosed");
        }
        _bannerReady = _bannerShowing = false;
    } else {
        return std::nullopt;
    }
    return JavaValue();
}

std::optional<JavaValue> AdSdk::CallNatives(std::string_view method, const JavaArgs& args) {
    if (method == "initMiniNative") {
        _miniNativeListener = Listener(args, 0);
        Queue(_miniNativeListener, "initSuccess");
    } else if (method == "loadMiniNative") {
        const std::string& tag = JavaArg<std::string>(args, 0);
        if (Fills(AdKind::MiniNative)) {
            Queue(_miniNativeListener, "onAdLoaded", {tag}, LoadDelay,
                  [this, tag] { _miniNativesReady.insert(tag); });
        } else {
            Queue(_miniNativeListener, "onAdLoadedFailed", {tag, NoFillCode, std::string(NoFillMessage)},
                  LoadDelay);
        }
    } else if (method == "isMiniNativeReady") {
        return JavaValue(_miniNativesReady.contains(JavaArg<std::string>(args, 0)));
    } else if (method == "showMiniNative") {
        // A tag stays ready after its show, until it is destroyed. The insert below succeeds only
        // for a tag that is not yet showing, so a repeated show reports and calls back once.
        const std::string& tag = JavaArg<std::string>(args, 0);
        if (!_miniNativesReady.contains(tag))
            Queue(_miniNativeListener, "onAdShowFailed", {tag, ShowFailCode, std::string(ShowFailMessage)});
        else if (_miniNativesShowing.insert(tag).second) {
            RecordView("mini_native", true, tag);
            Queue(_miniNativeListener, "onAdShow", {tag});
        }
    } else if (method == "destoryMiniNative") {
        const std::string& tag = JavaArg<std::string>(args, 0);
        _miniNativesReady.erase(tag);
        // The erase tells whether the tag was showing; if not, only its load is dropped, without a
        // callback.
        if (_miniNativesShowing.erase(tag)) {
            RecordView("mini_native", false, tag);
            Queue(_miniNativeListener, "onAdClosed", {tag});
        }
    } else if (method == "loadNative") {
        // The layout overload puts six numbers between the tag and the listener.
        const std::string& tag = JavaArg<std::string>(args, 0);
        // Each load replaces the listener, which then also gets the callbacks of later shows and
        // closes, whatever their tag.
        _nativeListener = Listener(args, args.size() - 1);
        if (Fills(AdKind::Native)) {
            Queue(_nativeListener, "onAdLoaded", {tag}, LoadDelay,
                  [this, tag] { _nativesReady.insert(tag); });
        } else {
            Queue(_nativeListener, "onAdLoadedFailed", {tag, NoFillCode, std::string(NoFillMessage)},
                  LoadDelay);
        }
    } else if (method == "isNativeReady") {
        return JavaValue(_nativesReady.contains(JavaArg<std::string>(args, 0)));
    } else if (method == "showNative") {
        // The one default load, made under the empty tag, shows under the scene's tag.
        const std::string& sceneTag = JavaArg<std::string>(args, 0);
        // The show uses up the default load, so showing under a second tag fails until another
        // default load has arrived.
        if (_nativesReady.erase(std::string()) == 0)
            Queue(_nativeListener, "onAdShowFailed", {sceneTag, ShowFailCode, std::string(ShowFailMessage)});
        else if (_nativesShowing.insert(sceneTag).second) {
            RecordView("native", true, sceneTag);
            Queue(_nativeListener, "onAdShow", {sceneTag});
        }
    } else if (method == "destoryNative") {
        const std::string& sceneTag = JavaArg<std::string>(args, 0);
        // A tag that is not showing is ignored: no event, no callback and no new load.
        if (_nativesShowing.erase(sceneTag)) {
            RecordView("native", false, sceneTag);
            Queue(_nativeListener, "onAdClosed", {sceneTag});
            // A closed native is replaced by a fresh default load.
            if (Fills(AdKind::Native))
                Queue(_nativeListener, "onAdLoaded", {std::string()}, LoadDelay,
                      [this] { _nativesReady.insert(std::string()); });
        }
    } else {
        return std::nullopt;
    }
    return JavaValue();
}

// Shared by the game's own request and by EndShowing. _rewardReady turns true only when the queued
// effect runs, LoadDelay after this call.
void AdSdk::LoadReward() {
    if (Fills(AdKind::Rewarded))
        Queue(_rewardListener, "onAdLoaded", {}, LoadDelay, [this] { _rewardReady = true; });
    else
        Queue(_rewardListener, "onAdLoadedFailed", {NoFillCode, std::string(NoFillMessage)}, LoadDelay);
}

// Only records the show; RefreshViews opens the card later, on the main thread. The callers hold
// _lock.
void AdSdk::StartShowing(Showing what, std::string tag) {
    _showing = what;
    _showingTag = std::move(tag);
    const double length = what == Showing::Rewarded       ? RewardedSeconds
                          : what == Showing::Interstitial ? InterstitialSeconds
                                                          : SplashSeconds;
    // With _now at 20.0 and every show to be skipped, the ad ends at 20.5; otherwise it runs for
    // the full length of its kind.
    _showingEnds = _now + (_outcome == AdOutcome::Skip ? SkipDelay : length);
    // A full-screen ad takes the banners down with it; the game asks for them again once it has closed.
    if (_nativeBannerShowing)
        RecordView("native_banner", false);
    if (_bannerShowing)
        RecordView("banner", false);
    // Only the showing flags are cleared. The ready flags stay, so the game can bring the banners
    // back without a new load.
    _nativeBannerShowing = _bannerShowing = false;
    _viewsStale = true;
}

// Queues the callbacks that close the current ad, with _lock held. A rewarded video that ran to
// its end sends "onVideoPlayEnd", "onAdReward", "onAdClosed"; a skipped one sends "onAdSkipped",
// "onAdClosed" and so pays nothing.
void AdSdk::EndShowing(bool skipped) {
    if (_showing == Showing::Rewarded) {
        if (skipped) {
            Queue(_rewardListener, "onAdSkipped");
        } else {
            Queue(_rewardListener, "onVideoPlayEnd");
            Queue(_rewardListener, "onAdReward");
        }
        Queue(_rewardListener, "onAdClosed");
        // The next video starts loading as soon as this one has gone.
        LoadReward();
    } else if (_showing == Showing::Interstitial) {
        if (skipped)
            Queue(_interstitialListener, "onAdSkipped", {_showingTag});
        else
            Queue(_interstitialListener, "onCompleted", {_showingTag});
        Queue(_interstitialListener, "onAdClosed", {_showingTag});
        // The next interstitial loads under the tag just closed. If the kind does not fill,
        // nothing is sent, whereas LoadReward reports a failure.
        if (Fills(AdKind::Interstitial))
            Queue(_interstitialListener, "onAdLoaded", {_showingTag}, LoadDelay,
                  [this, tag = _showingTag] { _interstitialsReady.insert(tag); });
    } else if (_showing == Showing::Splash) {
        // The splash ends with the same callback whether it was skipped or ran out.
        Queue(_splashListener, "splashEnd");
    }
    // Cleared last, because the branches above still need the kind of the ad.
    _showing = Showing::Nothing;
    _viewsStale = true;
}

// Ads that are already loaded stay ready, and a running ad keeps its end time. Whether that ad
// then ends as skipped depends on the new outcome, since Pump reads it at the end.
void AdSdk::SetOutcome(AdOutcome outcome, std::set<AdKind> fills) {
    const std::lock_guard guard(_lock);
    _outcome = outcome;
    _fills = std::move(fills);
}

void AdSdk::SkipShowing() {
    const std::lock_guard guard(_lock);
    // A tap may come after the ad has run out; the check keeps it from ending twice.
    if (_showing != Showing::Nothing)
        EndShowing(true);
}

void AdSdk::CloseNativeBanner() {
    const std::lock_guard guard(_lock);
    // Without a banner up the tap is ignored, so "onAdClosed" is sent once per shown banner.
    if (!_nativeBannerShowing)
        return;
    RecordView("native_banner", false);
    // A closed banner is used up: the next one has to be loaded.
    _nativeBannerShowing = _nativeBannerReady = false;
    _viewsStale = true;
    Queue(_nativeBannerListener, "onAdClosed");
}

std::optional<double> AdSdk::SecondsLeft() const {
    const std::lock_guard guard(_lock);
    if (_showing == Showing::Nothing)
        return std::nullopt;
    // _now moves only in Pump, so the value stands still between two pumps.
    return std::max(0.0, _showingEnds - _now);
}

// Keeps the latest KeptEvents events. One is added per call, so dropping one at the limit is
// enough. The callers here hold _lock, so whatever reported runs, runs inside it as well.
void AdSdk::Report(std::string event) {
    if (_events.size() == KeptEvents)
        _events.pop_front();
    _events.push_back(std::move(event));
    // The stored copy is passed on, since event itself has been moved from.
    reported(_events.back());
}

// Builds a name and a JSON object: "banner_shown {}" without a tag, mini_native_hidden
// {"tag":"home"} with the tag home.
void AdSdk::RecordView(std::string_view kind, bool shown, std::string_view tag) {
    Report(fmt::format("{}_{} {}", kind, shown ? "shown" : "hidden",
                       tag.empty() ? std::string("{}") : fmt::format("{{\"tag\":\"{}\"}}", tag)));
}

std::vector<std::string> AdSdk::ReportedEvents() const {
    const std::lock_guard guard(_lock);
    // A copy, so the caller can go through it without the lock while new events come in.
    return {_events.begin(), _events.end()};
}

// Copies what it needs under the lock and draws after releasing it. It must run on the main
// thread, which alone touches the views.
void AdSdk::RefreshViews() {
    Showing showing;
    bool banner;
    {
        const std::lock_guard guard(_lock);
        // Most state changes do not touch the pictures, so nodes are rebuilt only after one that
        // set the flag.
        if (!_viewsStale)
            return;
        _viewsStale = false;
        showing = _showing;
        // Mock banners are a debugging aid; a player's game shows none.
        banner = _nativeBannerShowing && _debug && showing == Showing::Nothing;
    }
    Views& views = TheViews();
    // The card is closed even if another ad follows, because one show may have ended and the next
    // begun since the last refresh.
    CloseView(views.card);
    if (showing != Showing::Nothing)
        views.card = OpenView(showing == Showing::Rewarded       ? RewardedCard
                              : showing == Showing::Interstitial ? InterstitialCard
                                                                 : SplashCard);
    // A banner that is still there is left alone. If its node has been destroyed elsewhere, Get
    // gives null and a new one is opened.
    if (!banner)
        CloseView(views.banner);
    else if (!views.banner.Get())
        views.banner = OpenView(MockBanner);
}

} // namespace fortsack
