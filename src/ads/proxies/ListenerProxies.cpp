/*
 * Turns calls that arrive as a Java method name and an argument list into typed events. Each
 * Invoke compares the name with the callbacks it knows, writes a debug line, reads the arguments
 * by position and raises the matching event; an unknown name ends in an exception. The two
 * native-ad listeners share one such chain, which reports an unknown name to its caller instead of
 * throwing. Nothing is remembered between calls, so callbacks are passed on in whatever order they
 * come, repeats included. Names and argument positions must match the Java side, as the C++
 * compiler can't check them.
 */
#include "ads/proxies/ListenerProxies.h"

#include "ads/proxies/AdLog.h"

namespace fortsack {

namespace {

// The message joins interface and method with a dot, so it tells which listener has no branch for
// the call. Being noreturn, it can end a chain without a return after it.
[[noreturn]] void NoSuchMethod(const JavaProxy& proxy, std::string_view method) {
    throw JavaException("java.lang.NoSuchMethodError: " + proxy.InterfaceName() + "." + std::string(method));
}

} // namespace

// Names are compared exactly, case included, and without regard to the arguments, so a callback
// renamed on the Java side falls through to the exception.
void SdkInitListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        // Passing the method puts initSuccess instead of Invoke in the marker, as in
        // "[ListenerProxies.cpp_initSuccess]:". The line comes before the event here and in the
        // other branches, so it has been handed to the log even if a handler then throws.
        vexa::Log::DFor("kkbw ---------------call vexa sdkinit initSuccess", method);
        // All eleven values are strings, so the compiler wouldn't notice two swapped indexes: the
        // argument at index n has to stay the event's parameter n, counted from 0.
        InitSuccess.Raise(
            JavaArg<std::string>(args, 0), JavaArg<std::string>(args, 1), JavaArg<std::string>(args, 2),
            JavaArg<std::string>(args, 3), JavaArg<std::string>(args, 4), JavaArg<std::string>(args, 5),
            JavaArg<std::string>(args, 6), JavaArg<std::string>(args, 7), JavaArg<std::string>(args, 8),
            JavaArg<std::string>(args, 9), JavaArg<std::string>(args, 10));
    } else if (method == "initFailed") {
        vexa::Log::DFor("kkbw ---------------call vexa sdkinit initFailed", method);
        // The string goes to the event alone; the debug line leaves it out.
        InitFailed.Raise(JavaArg<std::string>(args, 0));
    } else {
        NoSuchMethod(*this, method);
    }
}

// Neither callback reads an argument, which is why args is marked as possibly unused.
void QnSplashListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "splashEnd") {
        vexa::Log::DFor("kkbw ---------------call vexa QnSplashListener splashEnd", method);
        SplashEnd.Raise();
    } else if (method == "willPresentSplash") {
        vexa::Log::DFor("kkbw ---------------call vexa QnSplashListener willPresentSplash", method);
        WillPresentSplash.Raise();
    } else {
        NoSuchMethod(*this, method);
    }
}

// Event names don't always follow the Java names: onShowFailed raises OnAdShowFailed, and onClick
// raises OnAdClick. The plain callbacks read no arguments; the three failures read an int and then
// a string.
void SetRewardListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv initSuccess", method);
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onAdLoaded", method);
        OnAdLoaded.Raise();
    } else if (method == "onAdLoadedFailed") {
        // The text is joined before DFor looks at its switch, so argument 1 is read even while the
        // log is off. It is read a second time for the event.
        vexa::Log::DFor(std::string("kkbw ---------------infor vexa rv onAdLoadedFailed ") +
                            JavaArg<std::string>(args, 1),
                        method);
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onShowFailed") {
        vexa::Log::DFor(std::string("kkbw ---------------infor vexa rv onShowFailed ") +
                            JavaArg<std::string>(args, 1),
                        method);
        // Arguments (3, "no fill") raise OnAdShowFailed(3, "no fill"), while the debug line shows
        // "no fill" without the 3.
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onAdShow") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onAdShow", method);
        OnAdShow.Raise();
    } else if (method == "onClick") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onClick", method);
        OnAdClick.Raise();
    } else if (method == "onAdClosed") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onAdClosed", method);
        OnAdClosed.Raise();
    } else if (method == "onAdSkipped") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onAdSkipped", method);
        OnAdSkipped.Raise();
    } else if (method == "onAdReward") {
        // Reward, close and skip are separate callbacks, and nothing here ties one to another. A
        // closed ad doesn't raise OnAdReward by itself, so a handler that depends on both has to
        // remember the first.
        vexa::Log::DFor("kkbw ---------------infor vexa rv onAdReward", method);
        OnAdReward.Raise();
    } else if (method == "onVideoPlayStart") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onVideoPlayStart", method);
        OnVideoPlayStart.Raise();
    } else if (method == "onVideoPlayEnd") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onVideoPlayEnd", method);
        OnVideoPlayEnd.Raise();
    } else if (method == "onVideoPlayError") {
        vexa::Log::DFor(std::string("kkbw ---------------infor vexa rv onVideoPlayError ") +
                            JavaArg<std::string>(args, 1),
                        method);
        // Raises this event alone; OnVideoPlayEnd and OnAdClosed follow only if Java calls their
        // methods too.
        OnVideoPlayError.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onLandingPageOpen") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onLandingPageOpen", method);
        OnLandingPageOpen.Raise();
    } else if (method == "onLandingPageClose") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv onLandingPageClose", method);
        OnLandingPageClose.Raise();
    } else {
        NoSuchMethod(*this, method);
    }
}

// Apart from initSuccess, the callbacks here carry arguments: one string for the plain ones, an
// int and two strings for the failures. Handlers written for SetRewardListener's events therefore
// don't fit these, even where the names are equal.
void SetInterstitialListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv initSuccess", method);
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdLoaded", method);
        OnAdLoaded.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::DFor(std::string("kkbw ---------------infor vexa iv onAdLoadedFailed:") +
                            JavaArg<std::string>(args, 1),
                        method);
        // Arguments (3, "no fill", "x") reach the event in that order; the debug line shows just
        // the middle one.
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1),
                               JavaArg<std::string>(args, 2));
    } else if (method == "onShowFailed") {
        vexa::Log::DFor(std::string("kkbw ---------------infor vexa iv onShowFailed errorMsg:") +
                            JavaArg<std::string>(args, 1),
                        method);
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1),
                             JavaArg<std::string>(args, 2));
    } else if (method == "onAdShow") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdShow", method);
        OnAdShow.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onClick") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onClick", method);
        OnAdClick.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClosed") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdClosed", method);
        OnAdClosed.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onCompleted") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onCompleted", method);
        OnCompleted.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdSkipped") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdSkipped", method);
        OnAdSkipped.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoStart") {
        // The event names drop the "Ad" for the video callbacks: onAdVideoStart raises
        // OnVideoStart, and the end and error callbacks do likewise.
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdVideoStart", method);
        OnVideoStart.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoEnd") {
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdVideoEnd", method);
        OnVideoEnd.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoError") {
        // Unlike the lines for the load and show failures, this one holds no message; the int and
        // both strings go to the event alone.
        vexa::Log::DFor("kkbw ---------------infor vexa iv onAdVideoError", method);
        onVideoError.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1),
                           JavaArg<std::string>(args, 2));
    } else {
        NoSuchMethod(*this, method);
    }
}

// SetNativeListener and QnMiniNativeListener both end up here, so a branch added or changed
// affects both. Each of these callbacks has a string at index 0, which is passed on as the event's
// first parameter.
bool NativeAdEvents::Raise(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "onAdLoaded") {
        vexa::Log::DFor("quillon---------------infor vexa native onAdLoaded", method);
        OnAdLoaded.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdLoadedFailed") {
        // The argument order differs from that of the other listeners: string, int, string, with
        // the logged text at index 2 instead of 1. Arguments ("x", 3, "no fill") log "no fill" and
        // raise the event with all three. A branch copied from another listener would read the
        // int's place as a string.
        vexa::Log::DFor(std::string("quillon---------------infor vexa native onAdLoadedFailed ") +
                            JavaArg<std::string>(args, 2),
                        method);
        OnAdLoadedFailed.Raise(JavaArg<std::string>(args, 0), JavaArg<int>(args, 1),
                               JavaArg<std::string>(args, 2));
    } else if (method == "onAdShowFailed") {
        // The Java name is onAdShowFailed here, where the reward, interstitial and banner
        // listeners expect onShowFailed.
        vexa::Log::DFor(std::string("quillon---------------infor vexa native onAdShowFailed ") +
                            JavaArg<std::string>(args, 2),
                        method);
        OnAdShowFailed.Raise(JavaArg<std::string>(args, 0), JavaArg<int>(args, 1),
                             JavaArg<std::string>(args, 2));
    } else if (method == "onAdShow") {
        // The text says onAdShowSuccess while the marker holds onAdShow, so a search of the log
        // finds this line by either name.
        vexa::Log::DFor("quillon---------------infor vexa native onAdShowSuccess", method);
        OnAdShow.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClosed") {
        vexa::Log::DFor("quillon---------------infor vexa native onAdClosed", method);
        OnAdClosed.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClicked") {
        vexa::Log::DFor("quillon---------------infor vexa native onAdClicked", method);
        OnAdClicked.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoStart") {
        vexa::Log::DFor("quillon---------------infor vexa native onAdVideoStart", method);
        OnAdVideoStart.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoEnd") {
        vexa::Log::DFor("quillon---------------infor vexa native onAdVideoEnd", method);
        OnAdVideoEnd.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onRenderSuccess") {
        vexa::Log::DFor("quillon---------------infor vexa native onRenderSuccess", method);
        OnRenderSuccess.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdRenderFailed") {
        // A failed render passes on just the string at index 0, with no int or message as the load
        // and show failures have.
        vexa::Log::DFor("quillon---------------infor vexa native onAdRenderFailed", method);
        OnAdRenderFailed.Raise(JavaArg<std::string>(args, 0));
    } else {
        // Returned before anything is logged or raised. Throwing is left to the caller, since this
        // struct is no JavaProxy and has no interface name to put in the message.
        return false;
    }
    return true;
}

// Accepts the shared callbacks and no others. As initSuccess isn't one of them, it throws here,
// whereas QnMiniNativeListener takes it.
void SetNativeListener::Invoke(std::string_view method, const JavaArgs& args) {
    if (!Raise(method, args))
        NoSuchMethod(*this, method);
}

void QnMiniNativeListener::Invoke(std::string_view method, const JavaArgs& args) {
    // This listener's one callback of its own, handled before the shared chain, which would answer
    // false for it.
    if (method == "initSuccess") {
        vexa::Log::DFor("kkbw ---------------infor vexa rv initSuccess", method);
        InitSuccess.Raise();
    } else if (!Raise(method, args)) {
        NoSuchMethod(*this, method);
    }
}

// Uses the native names onAdClicked and onAdShowFailed, but the reward listener's argument layout:
// none for the plain callbacks, an int and then a string for the failures. It can't share
// NativeAdEvents, whose events all start with a string.
void SetNativeBannerListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::DFor("quillon---------------infor vexa nativebanner initSucess", method);
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::DFor("quillon---------------infor vexa nativebanner onAdLoaded", method);
        OnAdLoaded.Raise();
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::DFor(std::string("quillon---------------infor vexa nativebanner onAdLoadedFailed ") +
                            JavaArg<std::string>(args, 1),
                        method);
        // Index 0 is the int and index 1 the text, so (3, "no fill") arrives as it stands; with
        // the native listeners' indexes the two would be misread.
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onAdShow") {
        vexa::Log::DFor("quillon---------------infor vexa nativebanner onAdShowSuccess", method);
        OnAdShow.Raise();
    } else if (method == "onAdClosed") {
        vexa::Log::DFor("quillon---------------infor vexa nativebanner onAdClosed", method);
        OnAdClosed.Raise();
    } else if (method == "onAdClicked") {
        vexa::Log::DFor("quillon---------------infor vexa nativebanner onAdClicked", method);
        OnAdClicked.Raise();
    } else if (method == "onAdShowFailed") {
        vexa::Log::DFor(std::string("quillon---------------infor vexa nativebanner onAdShowFailed ") +
                            JavaArg<std::string>(args, 1),
                        method);
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else {
        NoSuchMethod(*this, method);
    }
}

// Has the same argument layout as SetNativeBannerListener but other Java names: onClick for
// onAdClicked and onShowFailed for onAdShowFailed. A branch moved between the two needs its string
// changed, or the callback ends in the exception.
void SetBannerListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::DFor("kkbw ---------------call vexa banner initSuccess", method);
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::DFor("kkbw ---------------call vexa banner onAdLoaded", method);
        OnAdLoaded.Raise();
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::DFor(std::string("kkbw ---------------call vexa banner onAdLoadedFailed:") +
                            JavaArg<std::string>(args, 1),
                        method);
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onShowFailed") {
        vexa::Log::DFor(std::string("kkbw ---------------call vexa banner onShowFailed ") +
                            JavaArg<std::string>(args, 1),
                        method);
        // A failed show raises this event alone; OnAdClosed isn't raised along with it, so cleanup
        // that must follow both has to be attached to both.
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onAdShow") {
        vexa::Log::DFor("kkbw ---------------call vexa banner onAdShow", method);
        OnAdShow.Raise();
    } else if (method == "onClick") {
        vexa::Log::DFor("kkbw ---------------call vexa banner onClick", method);
        OnAdClick.Raise();
    } else if (method == "onAdClosed") {
        vexa::Log::DFor("kkbw ---------------call vexa banner onAdClosed", method);
        OnAdClosed.Raise();
    } else {
        NoSuchMethod(*this, method);
    }
}

} // namespace fortsack
