#include "ads/AdsManager.h"

#include "ads/QNAdInnerCore.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

constexpr const char* InterstitialTag = "inters_tag_old";

} // namespace

bool AdsManager::IsRewardedVideoAvailable(const std::string& eventName) const {
    return QNAdInnerCore::Instance().isRewardedVideoAvailable(eventName);
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> rewardedVideoCallback,
                                   const std::string& eventname) {
    Pause();
    _rewardedVideoDone = std::move(rewardedVideoCallback);
    LumoQuib::ShowRewardedVideo([this](bool success) { ShowRewardedVideoCompleteCallback(success); },
                                eventname);
}

void AdsManager::ShowInterstitial(std::function<void()> interstitialDone, const std::string& eventName) {
    Pause();
    _interstitialDone = std::move(interstitialDone);
    const Ref<AdsManager> self(this);
    LumoQuib::ShowInterstitial(
        [self] {
            if (AdsManager* manager = self.Get())
                manager->ShowInterstitialCompleteCallback();
        },
        eventName, InterstitialTag);
}

void AdsManager::ShowRewardedVideoCompleteCallback(bool success) {
    Resume();
    if (_rewardedVideoDone)
        _rewardedVideoDone(success);
}

void AdsManager::ShowInterstitialCompleteCallback() {
    Resume();
    if (_interstitialDone)
        _interstitialDone();
}

void AdsManager::OnRemoteConfigReady() {
    _adsFrequencyRemoteTune = LumoQuib::GetItemOrDefault<AdsFrequencyRemote>();
    SetupAdsFrequency();
    _skipitSettings = LumoQuib::GetItemOrDefault<SkipitSettings>();
}

void AdsManager::SetupAdsFrequency() {
    if (!_adsFrequencyRemoteTune)
        return;
    LumoQuib::SetInterstitialAdsDisplayConditions(
        _adsFrequencyRemoteTune->delayBeforeFirstInterstitialAd,
        _adsFrequencyRemoteTune->delayBetweenInterstitialAds,
        _adsFrequencyRemoteTune->maxGamesBetweenInterstitialAds,
        _adsFrequencyRemoteTune->delayBetweenRewardedVideoAndInterstitial);
}

void AdsManager::Pause() {
    _isGamePausedForAds = true;
    // With game time stopped, no fixed step comes, so physics stands still too.
    if (freezeTimeDuringAds)
        Time::SetScale(0);
}

void AdsManager::Resume() {
    if (freezeTimeDuringAds)
        Time::SetScale(1);
    _isGamePausedForAds = false;
}

} // namespace fortsack
