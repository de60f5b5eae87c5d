#pragma once

#include "sdk/bridge/JavaValue.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fortsack {

class JavaObject;
class JavaProxy;
class QnMiniNativeListener;
class QnSplashListener;
class SdkInitListener;
class SetBannerListener;
class SetInterstitialListener;
class SetNativeBannerListener;
class SetNativeListener;
class SetRewardListener;
class UiRect;

/// The members of an ad event, all texts, in the order they were added.
using EventContent = std::vector<std::pair<std::string, std::string>>;

/// The game's thin facade over the ad SDK's bridge object: one operation per bridge method, called by name
/// with the arguments in the SDK's order. Every failure is caught and logged; then a void call returns, a
/// boolean one answers false and a screen size answers the view's. Any thread may call it.
class VexaAdManager {
public:
    /// The bridge class that the SDK's object is made from.
    static constexpr const char* JavaClassName = "com.quillon.vexabridge.VexaAdManager";

    static void isSdkInit(std::shared_ptr<SdkInitListener> initListener,
                          std::shared_ptr<QnSplashListener> splashListener);
    static bool isDebug();
    static void gameLoadingFinish();
    static void reportCustomEvent(const std::string& eventKey, const std::string& eventJsonStr);
    static std::string getScreenWidth();
    static std::string getScreenHeight();

    static void initNativeBanner(std::shared_ptr<SetNativeBannerListener> listener);
    static void initNativeBanner(int gravity, int type, int width, int height, int margeTop, int margeBotom,
                                 int margeLeft, int margeRight,
                                 std::shared_ptr<SetNativeBannerListener> listener);
    static void loadNativeBanner();
    static void showNativeBanner();
    static void hideNativeBanner();
    static bool isNativeBannerReady();
    static void destoryNativeBanner();

    static void initBanner(std::shared_ptr<SetBannerListener> listener);
    static void initBanner(int gravity, int margeTop, int margeBotom, int margeLeft, int margeRight,
                           std::shared_ptr<SetBannerListener> listener);
    static void loadBanner();
    static void showBanner();
    static void hideBanner();
    static bool isBannerReady();
    static void destoryBanner();

    static void initMiniNative(std::shared_ptr<QnMiniNativeListener> listener);
    static void loadMiniNative(const std::string& tag);
    static void showMiniNative(const std::string& tag);
    static bool isMiniNativeReady(const std::string& tag);
    static void destoryMiniNative(const std::string& tag);

    static void loadNative(const std::string& tag, std::shared_ptr<SetNativeListener> listener);
    static void loadNative(const std::string& tag, int width, int height, double gravity, int margeTop,
                           int margeBotom, int margeLeft, int margeRight,
                           std::shared_ptr<SetNativeListener> listener);
    static void showNative(const std::string& tag);
    static bool isNativeReady(const std::string& tag);
    static void destoryNative(const std::string& tag);

    static void initInterstitial(std::shared_ptr<SetInterstitialListener> listener);
    static void loadInterstitial(const std::string& tag);
    static void showInterstitial(const std::string& tag);
    static bool isInterstitialReady(const std::string& tag);
    static void destoryInterstitial(const std::string& tag);
    static void closeInterstitial(const std::string& tag);

    static void initReward(std::shared_ptr<SetRewardListener> listener);
    static void loadReward();
    static void showReward();
    static bool isRewardReady();
    static void destoryReward();

private:
    /// The bridge object, made on first use; null when it can't be made.
    static JavaObject* manager();
    /// None when the call failed, which is logged.
    static std::optional<JavaValue> Call(const char* method, JavaArgs args = {});
    static bool CallBool(const char* method, JavaArgs args = {});
    static std::optional<std::string> CallString(const char* method);
};

/// Small static helpers that go with the ad bridge.
class Util {
public:
    /// A map with the one entry "ready" → the value.
    static EventContent readyDic(const std::string& readyvalue);
    /// Compact JSON of the members, in their order, every value a text: {"ready":"1"}.
    static std::string contentJson(const EventContent& content);
    /// Reports the event with {"ready":"1"} or {"ready":"0"}.
    static void reportRewardEvent(const std::string& eventName, bool isready);

    /// The height that a banner takes on "huawei" channels.
    static float bannerH(float padding);

    /// Moves a bar up to (closex, showy) to make room for a banner; on "huawei" channels to (0, `bannerH`).
    /// A missing rectangle is left alone.
    static void bannerShow(UiRect* bottomGroupTrans, float showy, float padding, float closex);
    /// Moves the bar back to (closex, closey).
    static void bannerClose(UiRect* bottomGroupTrans, float closey, float closex);

    /// Whether the channel's first four letters are "oppo" or "vivo", exactly.
    static bool isOppo(const std::string& channel);
    static bool isVivo(const std::string& channel);
};

} // namespace fortsack
