/*
 * Forwards each ad operation by method name to one Java bridge object, and turns failures into a
 * log line and a default answer. Operations go through `Call`, which fetches the shared object;
 * `CallBool` and `CallString` also check the type of what comes back. The facade keeps no ad
 * state, so the order of init, load and show is up to the caller. The helpers at the end build the
 * event JSON, place the bar that makes room for a banner, and test channel names.
 */
#include "ads/VexaAdManager.h"

#include "ads/QNAdInnerCore.h"
#include "ads/proxies/AdLog.h"
#include "ads/proxies/ListenerProxies.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "sdk/bridge/JavaClasses.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace fortsack {

namespace {

/// Of the banner's height on "huawei" channels, per pixel of screen width.
constexpr float HuaweiBannerHeightPerWidth = 158.f / 1000.f;

// The bridge's failures go to the engine's log, as the platform's exception log would show them.
void LogFailure(std::string_view method, const std::exception& error) {
    Log::Error("{}: {}", method, error.what());
}

} // namespace

std::optional<JavaValue> VexaAdManager::Call(const char* method, JavaArgs args) {
    try {
        // A missing object is thrown as an exception too, so that it takes the same path as a
        // failing bridge call: one log line with the method's name, and no value.
        JavaObject* object = manager();
        if (!object)
            throw JavaException("java.lang.NullPointerException: no bridge object");
        return object->Call(method, args);
    } catch (const std::exception& error) {
        LogFailure(method, error);
        return std::nullopt;
    }
}

// The type must match, not just the truth: an int 1 from the bridge counts as false. A caller
// can't tell "not ready" from a failed call, except by the log.
bool VexaAdManager::CallBool(const char* method, JavaArgs args) {
    const std::optional<JavaValue> result = Call(method, std::move(args));
    const bool* value = result ? std::get_if<bool>(&*result) : nullptr;
    return value && *value;
}

// Gives none both for a failed call and for a result that isn't text, so the caller picks the
// fallback. The text is copied out because `value` points into the local `result`.
std::optional<std::string> VexaAdManager::CallString(const char* method) {
    const std::optional<JavaValue> result = Call(method, {});
    const std::string* value = result ? std::get_if<std::string>(&*result) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

JavaObject* VexaAdManager::manager() {
    // Made once, then only read, from any thread.
    static const std::shared_ptr<JavaObject> object = []() -> std::shared_ptr<JavaObject> {
        // Caught inside the initializer, so that null becomes the final result and creation is
        // tried once. An exception that escaped would leave the static unset, and each later call
        // would try again.
        try {
            return JavaClasses::Create(JavaClassName);
        } catch (const std::exception& error) {
            LogFailure("VexaAdManager", error);
            return nullptr;
        }
    }();
    return object.get();
}

void VexaAdManager::isSdkInit(std::shared_ptr<SdkInitListener> initListener,
                              std::shared_ptr<QnSplashListener> splashListener) {
    // The bridge's name has its words in another order than the method here, and this text is what
    // counts. Each listener in this class is handed over as a `JavaProxy` pointer, hence the
    // explicit conversion.
    Call("sdkIsInit", {std::shared_ptr<JavaProxy>(std::move(initListener)),
                       std::shared_ptr<JavaProxy>(std::move(splashListener))});
}
bool VexaAdManager::isDebug() {
    return CallBool("isDebug");
}
void VexaAdManager::gameLoadingFinish() {
    Call("gameLoadingFinish");
}
// Logged before the call, so the line appears even when the bridge then fails. The JSON goes on as
// plain text and isn't checked here.
void VexaAdManager::reportCustomEvent(const std::string& eventKey, const std::string& eventJsonStr) {
    vexa::Log::D("reportCustomEvent： " + eventKey + "    eventJsonStr：  " + eventJsonStr + " ");
    Call("reportCustomEvent", {eventKey, eventJsonStr});
}
// A number as text. The fallback cuts the fraction off: a view 1080.7 wide gives "1080".
std::string VexaAdManager::getScreenWidth() {
    return CallString("getScreenWidth").value_or(std::to_string(static_cast<int>(View::Size().x)));
}
std::string VexaAdManager::getScreenHeight() {
    return CallString("getScreenHeight").value_or(std::to_string(static_cast<int>(View::Size().y)));
}

void VexaAdManager::initNativeBanner(std::shared_ptr<SetNativeBannerListener> listener) {
    Call("initNativeBanner", {std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::initNativeBanner(int gravity, int type, int width, int height, int margeTop,
                                     int margeBotom, int margeLeft, int margeRight,
                                     std::shared_ptr<SetNativeBannerListener> listener) {
    // The same bridge name as the short form; only the arguments tell the two apart, so their
    // order and types must stay as they are.
    Call("initNativeBanner", {gravity, type, width, height, margeTop, margeBotom, margeLeft, margeRight,
                              std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::loadNativeBanner() {
    Call("loadNativeBanner");
}
void VexaAdManager::showNativeBanner() {
    Call("showNativeBanner");
}
void VexaAdManager::hideNativeBanner() {
    Call("hideNativeBanner");
}
bool VexaAdManager::isNativeBannerReady() {
    return CallBool("isNativeBannerReady");
}
void VexaAdManager::destoryNativeBanner() {
    // Keep the quoted spelling: the bridge method is called by this name, and a mismatch would
    // show up only as a logged failure while the game runs.
    Call("destoryNativeBanner");
}

void VexaAdManager::initBanner(std::shared_ptr<SetBannerListener> listener) {
    Call("initBanner", {std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::initBanner(int gravity, int margeTop, int margeBotom, int margeLeft, int margeRight,
                               std::shared_ptr<SetBannerListener> listener) {
    Call("initBanner", {gravity, margeTop, margeBotom, margeLeft, margeRight,
                        std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::loadBanner() {
    Call("loadBanner");
}
void VexaAdManager::showBanner() {
    Call("showBanner");
}
void VexaAdManager::hideBanner() {
    Call("hideBanner");
}
bool VexaAdManager::isBannerReady() {
    return CallBool("isBannerReady");
}
void VexaAdManager::destoryBanner() {
    Call("destoryBanner");
}

void VexaAdManager::initMiniNative(std::shared_ptr<QnMiniNativeListener> listener) {
    Call("initMiniNative", {std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::loadMiniNative(const std::string& tag) {
    Call("loadMiniNative", {tag});
}
void VexaAdManager::showMiniNative(const std::string& tag) {
    vexa::Log::D("showMiniNative");
    Call("showMiniNative", {tag});
}
bool VexaAdManager::isMiniNativeReady(const std::string& tag) {
    return CallBool("isMiniNativeReady", {tag});
}
void VexaAdManager::destoryMiniNative(const std::string& tag) {
    Call("destoryMiniNative", {tag});
}

// Natives have no init call: their listener comes with each load, while the other ad kinds get
// theirs once through an init method.
void VexaAdManager::loadNative(const std::string& tag, std::shared_ptr<SetNativeListener> listener) {
    Call("loadNative", {tag, std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::loadNative(const std::string& tag, int width, int height, double gravity, int margeTop,
                               int margeBotom, int margeLeft, int margeRight,
                               std::shared_ptr<SetNativeListener> listener) {
    // `gravity` travels as a double here but as an int in the banner calls; changing its C++ type
    // changes what the bridge receives.
    Call("loadNative", {tag, width, height, gravity, margeTop, margeBotom, margeLeft, margeRight,
                        std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::showNative(const std::string& tag) {
    Call("showNative", {tag});
}
bool VexaAdManager::isNativeReady(const std::string& tag) {
    return CallBool("isNativeReady", {tag});
}
void VexaAdManager::destoryNative(const std::string& tag) {
    Call("destoryNative", {tag});
}

void VexaAdManager::initInterstitial(std::shared_ptr<SetInterstitialListener> listener) {
    Call("initInterstitial", {std::shared_ptr<JavaProxy>(std::move(listener))});
}
void VexaAdManager::loadInterstitial(const std::string& tag) {
    Call("loadInterstitial", {tag});
}
void VexaAdManager::showInterstitial(const std::string& tag) {
    Call("showInterstitial", {tag});
}
bool VexaAdManager::isInterstitialReady(const std::string& tag) {
    return CallBool("isInterstitialReady", {tag});
}
void VexaAdManager::destoryInterstitial(const std::string& tag) {
    Call("destoryInterstitial", {tag});
}
void VexaAdManager::closeInterstitial(const std::string& tag) {
    Call("closeInterstitial", {tag});
}

void VexaAdManager::initReward(std::shared_ptr<SetRewardListener> listener) {
    Call("initReward", {std::shared_ptr<JavaProxy>(std::move(listener))});
}
// Rewarded calls carry no tag, unlike the interstitial ones, so there is no way here to ask for
// one video among several.
void VexaAdManager::loadReward() {
    Call("loadReward");
}
void VexaAdManager::showReward() {
    Call("showReward");
}
bool VexaAdManager::isRewardReady() {
    return CallBool("isRewardReady");
}
void VexaAdManager::destoryReward() {
    Call("destoryReward");
}

EventContent Util::readyDic(const std::string& readyvalue) {
    return {{"ready", readyvalue}};
}

std::string Util::contentJson(const EventContent& content) {
    // The ordered type keeps the members as added, where the plain one would sort them by key.
    // Starting from an object makes empty content "{}" rather than "null". A repeated key keeps
    // its first place and takes the last value: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : content)
        object[key] = value;
    return object.dump();
}

void Util::reportRewardEvent(const std::string& eventName, bool isready) {
    VexaAdManager::reportCustomEvent(eventName, contentJson(readyDic(isready ? "1" : "0")));
}

// With a width of "1000" and a padding of 20 the height is 158 + 20 = 178.
float Util::bannerH(float padding) {
    const std::string text = VexaAdManager::getScreenWidth();
    int width = 0;
    // Reads the leading digits only, so "1080px" gives 1080. Text that doesn't start with a
    // number, or one too large for an int, leaves the width at 0, and the height is then just the
    // padding.
    std::from_chars(text.data(), text.data() + text.size(), width);
    Log::Error("bannerH width{}", width);
    const float height = HuaweiBannerHeightPerWidth * static_cast<float>(width) + padding;
    Log::Error("bannerH{}", height);
    return height;
}

void Util::bannerShow(UiRect* bottomGroupTrans, float showy, float padding, float closex) {
    if (!bottomGroupTrans)
        return;
    Log::Info("bannerShow");
    // The whole name must match, not just its start as in `isOppo`. Here the caller's `showy` and
    // `closex` are both replaced; on other channels `padding` has no effect.
    if (QNAdInnerCore::CurrentChannel() == "huawei") {
        showy = bannerH(padding);
        closex = 0;
    }
    bottomGroupTrans->SetPosition({closex, showy});
}

// Has no channel case: the caller's position is used as given, also on "huawei".
void Util::bannerClose(UiRect* bottomGroupTrans, float closey, float closex) {
    if (!bottomGroupTrans)
        return;
    bottomGroupTrans->SetPosition({closex, closey});
    Log::Info("bannerClose");
}

// `substr` stops at the end of a short text instead of throwing, so "" and "opp" simply don't
// match. "oppo" and "oppo2" do, "Oppo" doesn't.
bool Util::isOppo(const std::string& channel) {
    return channel.substr(0, 4) == "oppo" && channel.size() > 3;
}

// Only the start is compared: "vivo_a" matches, "myvivo" doesn't.
bool Util::isVivo(const std::string& channel) {
    return channel.substr(0, 4) == "vivo" && channel.size() > 3;
}

} // namespace fortsack
