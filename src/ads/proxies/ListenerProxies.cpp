#include "ads/proxies/ListenerProxies.h"

#include "ads/proxies/AdLog.h"

namespace fortsack {

namespace {

[[noreturn]] void NoSuchMethod(const JavaProxy& proxy, std::string_view method) {
    throw JavaException("java.lang.NoSuchMethodError: " + proxy.InterfaceName() + "." + std::string(method));
}

} // namespace

void SdkInitListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::D("kkbw ---------------call vexa sdkinit initSuccess");
        InitSuccess.Raise(
            JavaArg<std::string>(args, 0), JavaArg<std::string>(args, 1), JavaArg<std::string>(args, 2),
            JavaArg<std::string>(args, 3), JavaArg<std::string>(args, 4), JavaArg<std::string>(args, 5),
            JavaArg<std::string>(args, 6), JavaArg<std::string>(args, 7), JavaArg<std::string>(args, 8),
            JavaArg<std::string>(args, 9), JavaArg<std::string>(args, 10));
    } else if (method == "initFailed") {
        vexa::Log::D("kkbw ---------------call vexa sdkinit initFailed");
        InitFailed.Raise(JavaArg<std::string>(args, 0));
    } else {
        NoSuchMethod(*this, method);
    }
}

void QnSplashListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "splashEnd") {
        vexa::Log::D("kkbw ---------------call vexa QnSplashListener splashEnd");
        SplashEnd.Raise();
    } else if (method == "willPresentSplash") {
        vexa::Log::D("kkbw ---------------call vexa QnSplashListener willPresentSplash");
        WillPresentSplash.Raise();
    } else {
        NoSuchMethod(*this, method);
    }
}

void SetRewardListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::D("kkbw ---------------infor vexa rv initSuccess");
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::D("kkbw ---------------infor vexa rv onAdLoaded");
        OnAdLoaded.Raise();
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::D(std::string("kkbw ---------------infor vexa rv onAdLoadedFailed ") +
                     JavaArg<std::string>(args, 1));
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onShowFailed") {
        vexa::Log::D(std::string("kkbw ---------------infor vexa rv onShowFailed ") +
                     JavaArg<std::string>(args, 1));
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onAdShow") {
        vexa::Log::D("kkbw ---------------infor vexa rv onAdShow");
        OnAdShow.Raise();
    } else if (method == "onClick") {
        vexa::Log::D("kkbw ---------------infor vexa rv onClick");
        OnAdClick.Raise();
    } else if (method == "onAdClosed") {
        vexa::Log::D("kkbw ---------------infor vexa rv onAdClosed");
        OnAdClosed.Raise();
    } else if (method == "onAdSkipped") {
        vexa::Log::D("kkbw ---------------infor vexa rv onAdSkipped");
        OnAdSkipped.Raise();
    } else if (method == "onAdReward") {
        vexa::Log::D("kkbw ---------------infor vexa rv onAdReward");
        OnAdReward.Raise();
    } else if (method == "onVideoPlayStart") {
        vexa::Log::D("kkbw ---------------infor vexa rv onVideoPlayStart");
        OnVideoPlayStart.Raise();
    } else if (method == "onVideoPlayEnd") {
        vexa::Log::D("kkbw ---------------infor vexa rv onVideoPlayEnd");
        OnVideoPlayEnd.Raise();
    } else if (method == "onVideoPlayError") {
        vexa::Log::D(std::string("kkbw ---------------infor vexa rv onVideoPlayError ") +
                     JavaArg<std::string>(args, 1));
        OnVideoPlayError.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onLandingPageOpen") {
        vexa::Log::D("kkbw ---------------infor vexa rv onLandingPageOpen");
        OnLandingPageOpen.Raise();
    } else if (method == "onLandingPageClose") {
        vexa::Log::D("kkbw ---------------infor vexa rv onLandingPageClose");
        OnLandingPageClose.Raise();
    } else {
        NoSuchMethod(*this, method);
    }
}

void SetInterstitialListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::D("kkbw ---------------infor vexa iv initSuccess");
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdLoaded");
        OnAdLoaded.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::D(std::string("kkbw ---------------infor vexa iv onAdLoadedFailed:") +
                     JavaArg<std::string>(args, 1));
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1),
                               JavaArg<std::string>(args, 2));
    } else if (method == "onShowFailed") {
        vexa::Log::D(std::string("kkbw ---------------infor vexa iv onShowFailed errorMsg:") +
                     JavaArg<std::string>(args, 1));
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1),
                             JavaArg<std::string>(args, 2));
    } else if (method == "onAdShow") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdShow");
        OnAdShow.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onClick") {
        vexa::Log::D("kkbw ---------------infor vexa iv onClick");
        OnAdClick.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClosed") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdClosed");
        OnAdClosed.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onCompleted") {
        vexa::Log::D("kkbw ---------------infor vexa iv onCompleted");
        OnCompleted.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdSkipped") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdSkipped");
        OnAdSkipped.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoStart") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdVideoStart");
        OnVideoStart.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoEnd") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdVideoEnd");
        OnVideoEnd.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoError") {
        vexa::Log::D("kkbw ---------------infor vexa iv onAdVideoError");
        onVideoError.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1),
                           JavaArg<std::string>(args, 2));
    } else {
        NoSuchMethod(*this, method);
    }
}

void SetNativeListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "onAdLoaded") {
        vexa::Log::D("quillon---------------infor vexa native onAdLoaded");
        OnAdLoaded.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::D(std::string("quillon---------------infor vexa native onAdLoadedFailed ") +
                     JavaArg<std::string>(args, 2));
        OnAdLoadedFailed.Raise(JavaArg<std::string>(args, 0), JavaArg<int>(args, 1),
                               JavaArg<std::string>(args, 2));
    } else if (method == "onAdShowFailed") {
        vexa::Log::D(std::string("quillon---------------infor vexa native onAdShowFailed ") +
                     JavaArg<std::string>(args, 2));
        OnAdShowFailed.Raise(JavaArg<std::string>(args, 0), JavaArg<int>(args, 1),
                             JavaArg<std::string>(args, 2));
    } else if (method == "onAdShow") {
        vexa::Log::D("quillon---------------infor vexa native onAdShowSuccess");
        OnAdShow.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClosed") {
        vexa::Log::D("quillon---------------infor vexa native onAdClosed");
        OnAdClosed.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClicked") {
        vexa::Log::D("quillon---------------infor vexa native onAdClicked");
        OnAdClicked.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoStart") {
        vexa::Log::D("quillon---------------infor vexa native onAdVideoStart");
        OnAdVideoStart.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoEnd") {
        vexa::Log::D("quillon---------------infor vexa native onAdVideoEnd");
        OnAdVideoEnd.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onRenderSuccess") {
        vexa::Log::D("quillon---------------infor vexa native onRenderSuccess");
        OnRenderSuccess.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdRenderFailed") {
        vexa::Log::D("quillon---------------infor vexa native onAdRenderFailed");
        OnAdRenderFailed.Raise(JavaArg<std::string>(args, 0));
    } else {
        NoSuchMethod(*this, method);
    }
}

void QnMiniNativeListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::D("kkbw ---------------infor vexa rv initSuccess");
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::D("quillon---------------infor vexa native onAdLoaded");
        OnAdLoaded.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::D(std::string("quillon---------------infor vexa native onAdLoadedFailed ") +
                     JavaArg<std::string>(args, 2));
        OnAdLoadedFailed.Raise(JavaArg<std::string>(args, 0), JavaArg<int>(args, 1),
                               JavaArg<std::string>(args, 2));
    } else if (method == "onAdShowFailed") {
        vexa::Log::D(std::string("quillon---------------infor vexa native onAdShowFailed ") +
                     JavaArg<std::string>(args, 2));
        OnAdShowFailed.Raise(JavaArg<std::string>(args, 0), JavaArg<int>(args, 1),
                             JavaArg<std::string>(args, 2));
    } else if (method == "onAdShow") {
        vexa::Log::D("quillon---------------infor vexa native onAdShowSuccess");
        OnAdShow.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClosed") {
        vexa::Log::D("quillon---------------infor vexa native onAdClosed");
        OnAdClosed.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdClicked") {
        vexa::Log::D("quillon---------------infor vexa native onAdClicked");
        OnAdClicked.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoStart") {
        vexa::Log::D("quillon---------------infor vexa native onAdVideoStart");
        OnAdVideoStart.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdVideoEnd") {
        vexa::Log::D("quillon---------------infor vexa native onAdVideoEnd");
        OnAdVideoEnd.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onRenderSuccess") {
        vexa::Log::D("quillon---------------infor vexa native onRenderSuccess");
        OnRenderSuccess.Raise(JavaArg<std::string>(args, 0));
    } else if (method == "onAdRenderFailed") {
        vexa::Log::D("quillon---------------infor vexa native onAdRenderFailed");
        OnAdRenderFailed.Raise(JavaArg<std::string>(args, 0));
    } else {
        NoSuchMethod(*this, method);
    }
}

void SetNativeBannerListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::D("quillon---------------infor vexa nativebanner initSucess");
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::D("quillon---------------infor vexa nativebanner onAdLoaded");
        OnAdLoaded.Raise();
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::D(std::string("quillon---------------infor vexa nativebanner onAdLoadedFailed ") +
                     JavaArg<std::string>(args, 1));
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onAdShow") {
        vexa::Log::D("quillon---------------infor vexa nativebanner onAdShowSuccess");
        OnAdShow.Raise();
    } else if (method == "onAdClosed") {
        vexa::Log::D("quillon---------------infor vexa nativebanner onAdClosed");
        OnAdClosed.Raise();
    } else if (method == "onAdClicked") {
        vexa::Log::D("quillon---------------infor vexa nativebanner onAdClicked");
        OnAdClicked.Raise();
    } else if (method == "onAdShowFailed") {
        vexa::Log::D(std::string("quillon---------------infor vexa nativebanner onAdShowFailed ") +
                     JavaArg<std::string>(args, 1));
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else {
        NoSuchMethod(*this, method);
    }
}

void SetBannerListener::Invoke(std::string_view method, [[maybe_unused]] const JavaArgs& args) {
    if (method == "initSuccess") {
        vexa::Log::D("kkbw ---------------call vexa banner initSuccess");
        InitSuccess.Raise();
    } else if (method == "onAdLoaded") {
        vexa::Log::D("kkbw ---------------call vexa banner onAdLoaded");
        OnAdLoaded.Raise();
    } else if (method == "onAdLoadedFailed") {
        vexa::Log::D(std::string("kkbw ---------------call vexa banner onAdLoadedFailed:") +
                     JavaArg<std::string>(args, 1));
        OnAdLoadedFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onShowFailed") {
        vexa::Log::D(std::string("kkbw ---------------call vexa banner onShowFailed ") +
                     JavaArg<std::string>(args, 1));
        OnAdShowFailed.Raise(JavaArg<int>(args, 0), JavaArg<std::string>(args, 1));
    } else if (method == "onAdShow") {
        vexa::Log::D("kkbw ---------------call vexa banner onAdShow");
        OnAdShow.Raise();
    } else if (method == "onClick") {
        vexa::Log::D("kkbw ---------------call vexa banner onClick");
        OnAdClick.Raise();
    } else if (method == "onAdClosed") {
        vexa::Log::D("kkbw ---------------call vexa banner onAdClosed");
        OnAdClosed.Raise();
    } else {
        NoSuchMethod(*this, method);
    }
}

} // namespace fortsack
