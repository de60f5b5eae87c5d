/*
 * Passes the game's calls on to PublisherSdk, the ad core, and the SDK's cards and debugger, and
 * answers the purchase calls itself with failures. Remote items take the longest path:
 * GetItemOrDefault in the header picks the name, ReadRemoteItem fetches the text, parses it and
 * fills the fields. Callbacks are moved along to whoever will run them, so this layer keeps none.
 */
#include "services/LumoQuib.h"

#include "ads/QNAdInnerCore.h"
#include "engine/Engine.h"
#include "engine/content/Reader.h"
#include "engine/core/Log.h"
#include "sdk/publisher/IPurchaseDelegate.h"
#include "sdk/publisher/LumoSettings.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/SdkCard.h"
#include "sdk/publisher/SdkDebugger.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace fortsack {

namespace {

// The reason given to purchase delegates, both when they register and when they try to buy.
constexpr const char* NoStore = "purchases are disabled in this edition";

struct Display {
    int delayBeforeFirst = 0, delayBetween = 0, gamesBetween = 0, delayAfterRewarded = 0;
};
Display displayConditions;

} // namespace

// The owner is the key by which UnSubscribeOnInitFinishedEvent finds the callback again, so both
// calls need the same pointer. The SDK takes the owner first, the reverse of the order here.
void LumoQuib::SubscribeOnInitFinishedEvent(std::function<void()> callback, const void* owner) {
    PublisherSdk::SubscribeOnInitFinished(owner, std::move(callback));
}

void LumoQuib::UnSubscribeOnInitFinishedEvent(const void* owner) {
    PublisherSdk::UnsubscribeOnInitFinished(owner);
}

bool LumoQuib::IsInitialised() {
    return PublisherSdk::IsInitialised();
}

// A read that fails halfway may leave some fields already changed. That is why GetItemOrDefault
// answers false with a fresh T instead of the item it passed in.
bool LumoQuib::ReadRemoteItem(const std::string& name, Fields& fields) {
    const std::optional<std::string> text = PublisherSdk::RemoteItem(name);
    if (!text)
        return false;
    try {
        const Json value = ParseJson(*text, "remote item " + name);
        // Ignoring unknown fields lets a remote item carry settings that this build doesn't have;
        // they don't make the whole item fall back to its defaults.
        fields.Read(Reader(value, "remote item " + name, UnknownFields::Ignore));
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

std::optional<std::string> LumoQuib::GetPlayerCohort() {
    return PublisherSdk::Cohort();
}

bool LumoQuib::IsIAPEnabled() {
    // The settings must be there, as the purchase core would need them; purchases stay off all the same.
    LumoSettings::Load();
    return false;
}

bool LumoQuib::IsPremium() {
    return PublisherSdk::IsPremium();
}

void LumoQuib::ShowInterstitial(std::function<void()> callback, const std::string& eventName,
                                const std::string& tag) {
    QNAdInnerCore::Instance().showInterstitial(std::move(callback), eventName, tag);
}

void LumoQuib::ShowRewardedVideo(std::function<void(bool)> callback, const std::string& eventName) {
    QNAdInnerCore::Instance().ShowRewardedVideo(std::move(callback), eventName);
}

bool LumoQuib::IsRewardedVideoAvailable(const std::string& eventName) {
    return QNAdInnerCore::Instance().isRewardedVideoAvailable(eventName);
}

void LumoQuib::SubscribeOnRewardedVideoLoaded(const Object* owner, std::function<void(bool)> callback) {
    // Given as a copy because the next line still calls it: after a move, the callback could be
    // empty, and calling an empty std::function throws. For the same reason the caller must not
    // pass an empty one.
    QNAdInnerCore::Instance().OnRewardedAdLoadSuccess.Add(owner, callback);
    callback(QNAdInnerCore::RewardLoaded);
}

void LumoQuib::UnSubscribeOnRewardedVideoLoaded(const Object* owner) {
    QNAdInnerCore::Instance().OnRewardedAdLoadSuccess.Remove(owner);
}

void LumoQuib::ShowBanner(const std::function<void()>&) {
    QNAdInnerCore::Instance().ShowBannerAd();
}

void LumoQuib::HideBanner() {
    QNAdInnerCore::Instance().hideBanner();
}

void LumoQuib::TrackCustomEvent(std::string_view, const Properties&) {}

void LumoQuib::OnGameStarted(std::string_view levelNumber) {
    PublisherSdk::ReportGame("game_started " + std::string(levelNumber));
}

// The score loses its fraction through the cast: 120.9 for a completed level 7 is reported as
// "game_finished 7 completed 120". Without the cast, std::to_string would write six decimals. The
// properties don't go into the report.
void LumoQuib::OnGameFinished(bool levelCompleted, float score, std::string_view levelNumber,
                              const Properties&) {
    PublisherSdk::ReportGame("game_finished " + std::string(levelNumber) +
                             (levelCompleted ? " completed " : " failed ") +
                             std::to_string(static_cast<long long>(score)));
}

// The delegate is called back before this returns, so it must be ready for OnInitializeFailure
// when it registers. Null is accepted and ignored.
void LumoQuib::RegisterPurchaseDelegate(IPurchaseDelegate* purchaseDelegate) {
    // At once: the delegate may be gone by the next frame.
    if (purchaseDelegate)
        purchaseDelegate->OnInitializeFailure(NoStore);
}

void LumoQuib::Purchase(const std::string& productId, IPurchaseDelegate* caller) {
    if (caller)
        caller->OnPurchaseFailure(productId, NoStore, "");
}

void LumoQuib::RestorePurchases(std::function<void(bool)> callback) {
    // No store, so nothing was ever bought: the store's answer says so, and the restore fails once it closes.
    SdkCard::Open(SdkCard::NothingToRestore, [callback = std::move(callback)] {
        // An empty callback is allowed, and the card is still shown.
        if (callback)
            callback(false);
    });
}

std::string LumoQuib::GetLocalizedProductPrice(const std::string&) {
    return {};
}

void LumoQuib::ShowCrossPromo(std::function<void()>, std::function<void()>) {}

void LumoQuib::HideCrossPromo() {}

void LumoQuib::ShowGDPRBanner() {}

void LumoQuib::ShowCohortDebugMenu() {
    SdkDebugger::Open();
}

// Unlike RestorePurchases, this hands the callback on without a check for an empty one.
void LumoQuib::ShowGDPRSettings(std::function<void()> callback) {
    SdkCard::Open(SdkCard::Privacy, std::move(callback));
}

void LumoQuib::SetInterstitialAdsDisplayConditions(int delayBeforeFirst, int delayBetween, int gamesBetween,
                                                   int delayAfterRewarded) {
    displayConditions = {delayBeforeFirst, delayBetween, gamesBetween, delayAfterRewarded};
}

} // namespace fortsack
