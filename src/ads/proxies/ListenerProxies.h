#pragma once

#include "ads/proxies/ProxyEvent.h"
#include "sdk/bridge/JavaProxy.h"

#include <string>

namespace fortsack {

/// The game's side of the ad SDK's Java interface "com.quillon.impl.SdkInitListener": each callback writes
/// its debug line and raises its event, on the calling thread.
class SdkInitListener final : public JavaProxy {
public:
    SdkInitListener() : JavaProxy("com.quillon.impl.SdkInitListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<std::string, std::string, std::string, std::string, std::string, std::string, std::string,
               std::string, std::string, std::string, std::string>
        InitSuccess;
    ProxyEvent<std::string> InitFailed;
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.QnSplashListener": each callback writes
/// its debug line and raises its event, on the calling thread.
class QnSplashListener final : public JavaProxy {
public:
    QnSplashListener() : JavaProxy("com.quillon.impl.QnSplashListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<> SplashEnd;
    ProxyEvent<> WillPresentSplash;
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.listener.QnRewardListener": each callback
/// writes its debug line and raises its event, on the calling thread.
class SetRewardListener final : public JavaProxy {
public:
    SetRewardListener() : JavaProxy("com.quillon.impl.listener.QnRewardListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<> InitSuccess;
    ProxyEvent<> OnAdLoaded;
    ProxyEvent<int, std::string> OnAdLoadedFailed;
    ProxyEvent<int, std::string> OnAdShowFailed;
    ProxyEvent<> OnAdShow;
    ProxyEvent<> OnAdClick;
    ProxyEvent<> OnAdClosed;
    ProxyEvent<> OnAdSkipped;
    ProxyEvent<> OnAdReward;
    ProxyEvent<> OnVideoPlayStart;
    ProxyEvent<> OnVideoPlayEnd;
    ProxyEvent<int, std::string> OnVideoPlayError;
    ProxyEvent<> OnLandingPageOpen;
    ProxyEvent<> OnLandingPageClose;
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.listener.QnInterstitialListener": each
/// callback writes its debug line and raises its event, on the calling thread.
class SetInterstitialListener final : public JavaProxy {
public:
    SetInterstitialListener() : JavaProxy("com.quillon.impl.listener.QnInterstitialListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<> InitSuccess;
    ProxyEvent<std::string> OnAdLoaded;
    ProxyEvent<int, std::string, std::string> OnAdLoadedFailed;
    ProxyEvent<int, std::string, std::string> OnAdShowFailed;
    ProxyEvent<std::string> OnAdShow;
    ProxyEvent<std::string> OnAdClick;
    ProxyEvent<std::string> OnAdClosed;
    ProxyEvent<std::string> OnCompleted;
    ProxyEvent<std::string> OnAdSkipped;
    ProxyEvent<std::string> OnVideoStart;
    ProxyEvent<std::string> OnVideoEnd;
    ProxyEvent<int, std::string, std::string> onVideoError;
};

/// The callbacks that the two native-ad listeners share, with the same debug lines.
struct NativeAdEvents {
    ProxyEvent<std::string> OnAdLoaded;
    ProxyEvent<std::string, int, std::string> OnAdLoadedFailed;
    ProxyEvent<std::string, int, std::string> OnAdShowFailed;
    ProxyEvent<std::string> OnAdShow;
    ProxyEvent<std::string> OnAdClosed;
    ProxyEvent<std::string> OnAdClicked;
    ProxyEvent<std::string> OnAdVideoStart;
    ProxyEvent<std::string> OnAdVideoEnd;
    ProxyEvent<std::string> OnRenderSuccess;
    ProxyEvent<std::string> OnAdRenderFailed;

    /// Writes the callback's debug line and raises its event; false for a method that isn't one of these.
    bool Raise(std::string_view method, const JavaArgs& args);
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.listener.QnNativeListener": each callback
/// writes its debug line and raises its event, on the calling thread.
class SetNativeListener final : public JavaProxy, public NativeAdEvents {
public:
    SetNativeListener() : JavaProxy("com.quillon.impl.listener.QnNativeListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.listener.QnMiniNativeListener": each
/// callback writes its debug line and raises its event, on the calling thread.
class QnMiniNativeListener final : public JavaProxy, public NativeAdEvents {
public:
    QnMiniNativeListener() : JavaProxy("com.quillon.impl.listener.QnMiniNativeListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<> InitSuccess;
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.listener.QnNativeBannerListener": each
/// callback writes its debug line and raises its event, on the calling thread.
class SetNativeBannerListener final : public JavaProxy {
public:
    SetNativeBannerListener() : JavaProxy("com.quillon.impl.listener.QnNativeBannerListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<> InitSuccess;
    ProxyEvent<> OnAdLoaded;
    ProxyEvent<int, std::string> OnAdLoadedFailed;
    ProxyEvent<> OnAdShow;
    ProxyEvent<> OnAdClosed;
    ProxyEvent<> OnAdClicked;
    ProxyEvent<int, std::string> OnAdShowFailed;
};

/// The game's side of the ad SDK's Java interface "com.quillon.impl.listener.QnBannerListener": each callback
/// writes its debug line and raises its event, on the calling thread.
class SetBannerListener final : public JavaProxy {
public:
    SetBannerListener() : JavaProxy("com.quillon.impl.listener.QnBannerListener") {}
    void Invoke(std::string_view method, const JavaArgs& args) override;

    ProxyEvent<> InitSuccess;
    ProxyEvent<> OnAdLoaded;
    ProxyEvent<int, std::string> OnAdLoadedFailed;
    ProxyEvent<int, std::string> OnAdShowFailed;
    ProxyEvent<> OnAdShow;
    ProxyEvent<> OnAdClick;
    ProxyEvent<> OnAdClosed;
};

} // namespace fortsack
