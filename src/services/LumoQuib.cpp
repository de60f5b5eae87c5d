#include "services/LumoQuib.h"

#include "ads/QNAdInnerCore.h"
#include "engine/content/Reader.h"
#include "engine/core/Log.h"
#include "sdk/publisher/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace fortsack {

namespace {

struct Subscriber {
    const void* owner;
    std::function<void()> callback;
};

std::vector<Subscriber>& Queued() {
    static std::vector<Subscriber> queued;
    return queued;
}

struct Display {
    int delayBeforeFirst = 0, delayBetween = 0, gamesBetween = 0, delayAfterRewarded = 0;
};
Display displayConditions;

void Finish() {
    // Taken out first: a callback may subscribe again, and then runs at once.
    std::vector<Subscriber> queued = std::move(Queued());
    Queued().clear();
    for (Subscriber& subscriber : queued)
        subscriber.callback();
}

} // namespace

void LumoQuib::SubscribeOnInitFinishedEvent(std::function<void()> callback, const void* owner) {
    if (PublisherSdk::IsInitialised()) {
        callback();
        return;
    }
    Queued().push_back({owner, std::move(callback)});
    PublisherSdk::Start(Finish);
}

void LumoQuib::UnSubscribeOnInitFinishedEvent(const void* owner) {
    std::erase_if(Queued(), [owner](const Subscriber& subscriber) { return subscriber.owner == owner; });
}

bool LumoQuib::IsInitialised() {
    return PublisherSdk::IsInitialised();
}

bool LumoQuib::ReadRemoteItem(const std::string& name, Fields& fields) {
    const std::optional<std::string> text = PublisherSdk::RemoteItem(name);
    if (!text)
        return false;
    try {
        const Json value = ParseJson(*text, "remote item " + name);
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
    QNAdInnerCore::Instance().OnRewardedAdLoadSuccess.Add(owner, callback);
    callback(QNAdInnerCore::RewardLoaded);
}

void LumoQuib::UnSubscribeOnRewardedVideoLoaded(const Object* owner) {
    QNAdInnerCore::Instance().OnRewardedAdLoadSuccess.Remove(owner);
}

void LumoQuib::ShowBanner() {
    QNAdInnerCore::Instance().ShowBannerAd();
}

void LumoQuib::HideBanner() {
    QNAdInnerCore::Instance().hideBanner();
}

void LumoQuib::TrackCustomEvent(const std::string&) {}

void LumoQuib::SetInterstitialAdsDisplayConditions(int delayBeforeFirst, int delayBetween, int gamesBetween,
                                                   int delayAfterRewarded) {
    displayConditions = {delayBeforeFirst, delayBetween, gamesBetween, delayAfterRewarded};
}

} // namespace fortsack
