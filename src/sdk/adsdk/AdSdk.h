#pragma once

#include "engine/core/Event.h"
#include "sdk/SdkSettings.h"
#include "sdk/bridge/JavaClasses.h"
#include "sdk/bridge/JavaProxy.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fortsack {

class Node;

/// Our local stand-in for the outside ad SDK, behind the bridge class "com.quillon.vexabridge.VexaAdManager".
/// It uses no network: what fills is set by `SdkSettings`. It never calls a listener inside a call: every
/// answer is queued and delivered by `Pump`, on real time, in the order it was queued. Every load ends in
/// loaded or failed, every show in exactly one ending, and a closed ad is loaded again. After its first start
/// it sends splashEnd once: at once when no splash fills, else when the splash ad it presents has ended.
///
/// A full-screen ad shows as a modal card from the content template "Sdk/RewardedVideo", "Sdk/Interstitial"
/// or "Sdk/Splash": a countdown, and a skip button that ends it without a reward.
///
/// Any thread may call it; listeners are called on the thread that pumps.
class AdSdk final : public JavaObject {
public:
    /// The bridge class name under which the game makes it.
    static constexpr const char* ClassName = "com.quillon.vexabridge.VexaAdManager";
    /// Seconds a rewarded video plays before it pays.
    static constexpr double RewardedSeconds = 3;
    /// Seconds an interstitial stays before it closes itself.
    static constexpr double InterstitialSeconds = 2;
    /// Seconds the splash ad stays before it closes itself.
    static constexpr double SplashSeconds = 2;

    /// The process's one SDK. Registers the bridge class and, unless `PumpOnFrames(false)` was called first,
    /// delivers its callbacks at the start of every frame.
    static AdSdk& Get();

    /// Makes the bridge class known, with the settings from "sdk.json". Once per process; later calls do
    /// nothing.
    static void Install();
    /// Whether `Install` hooks the frame loop; a test that pumps from a thread of its own turns this off.
    static void PumpOnFrames(bool pump);

    JavaValue Call(std::string_view method, const JavaArgs& args) override;

    /// Delivers every callback that is due at `now`, seconds of real time, and ends a full-screen ad whose
    /// time is up.
    void Pump(double now);

    /// Changes what fills and how shows end, from now on.
    void SetOutcome(AdOutcome outcome, std::set<AdKind> fills);
    /// Ends the full-screen ad that shows now as skipped: no reward. Nothing when none shows.
    void SkipShowing();
    /// The player closes the native banner that shows: it goes, and the SDK reports it closed. Nothing when
    /// none shows.
    void CloseNativeBanner();
    /// Seconds left of the full-screen ad that shows, if one does.
    std::optional<double> SecondsLeft() const;

    /// How many of the latest reported events `ReportedEvents` keeps: a long session reports without end.
    static constexpr std::size_t KeptEvents = 64;

    /// The latest events reported, oldest first, up to `KeptEvents` of them: each as its name, a space and
    /// its JSON text, and among them every banner and native that came into view or left it, as
    /// "banner_shown {}", "mini_native_hidden {"tag":"..."}" and the like (kinds banner, native_banner,
    /// mini_native, native).
    std::vector<std::string> ReportedEvents() const;

    /// Each event as it is reported, in the form `ReportedEvents` keeps, on the thread that reports it and
    /// under the SDK's lock: a handler must not call the SDK from another thread.
    static inline Event<const std::string&> reported;

private:
    struct Pending {
        double due = 0;
        std::shared_ptr<JavaProxy> listener;
        std::string method;
        JavaArgs args;
        /// Runs under the lock just before the listener is called: what the callback tells becomes true.
        std::function<void()> effect;
    };
    enum class Showing { Nothing, Rewarded, Interstitial, Splash };

    /// Only `Get` can name it, so only `Get` makes the SDK.
    struct Token {};

public:
    explicit AdSdk(Token);

private:
    // All of these run under `_lock`.
    void Queue(const std::shared_ptr<JavaProxy>& listener, std::string method, JavaArgs args = {},
               double delay = 0, std::function<void()> effect = {});
    bool Fills(AdKind kind) const { return _outcome != AdOutcome::None && _fills.contains(kind); }
    // Each answers none for a method that isn't its own.
    std::optional<JavaValue> CallStart(std::string_view method, const JavaArgs& args);
    std::optional<JavaValue> CallRewarded(std::string_view method, const JavaArgs& args);
    std::optional<JavaValue> CallInterstitial(std::string_view method, const JavaArgs& args);
    std::optional<JavaValue> CallBanners(std::string_view method, const JavaArgs& args);
    std::optional<JavaValue> CallNatives(std::string_view method, const JavaArgs& args);
    void LoadReward();
    void Report(std::string event);
    /// Notes a banner or native view coming into sight or going, among the reported events.
    void RecordView(std::string_view kind, bool shown, std::string_view tag = {});
    void StartShowing(Showing what, std::string tag);
    void EndShowing(bool skipped);
    void RefreshViews();

    mutable std::recursive_mutex _lock;
    AdOutcome _outcome = AdOutcome::Reward;
    std::set<AdKind> _fills;
    bool _debug = false;
    std::string _channel;
    std::map<std::string, std::string> _ids;

    double _now = 0;
    std::vector<Pending> _queue;
    std::deque<std::string> _events;
    bool _started = false;

    std::shared_ptr<JavaProxy> _splashListener, _rewardListener, _interstitialListener, _nativeBannerListener,
        _miniNativeListener, _nativeListener, _bannerListener;
    bool _rewardReady = false;
    std::set<std::string> _interstitialsReady;
    bool _nativeBannerReady = false, _nativeBannerShowing = false;
    bool _bannerReady = false, _bannerShowing = false;
    std::set<std::string> _miniNativesReady, _miniNativesShowing;
    std::set<std::string> _nativesReady, _nativesShowing;

    Showing _showing = Showing::Nothing;
    std::string _showingTag;
    double _showingEnds = 0;
    bool _viewsStale = false;
};

} // namespace fortsack
