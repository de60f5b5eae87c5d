/*
 * Stops the game for a full-screen ad, starts it again when the ad's completion arrives, and lets
 * the player pay with skip-its in place of watching a video. Both show calls take one path: pause,
 * keep the caller's callback in a member, hand the request to LumoQuib, then resume and run that
 * callback. There is one callback slot for each kind of ad, so a second request of a kind replaces
 * the callback of the first. Skip-its can be spent only after Initialize has found their currency
 * and OnRemoteConfigReady has stored settings that enable them.
 */
#include "ads/AdsManager.h"

#include "ads/QNAdInnerCore.h"
#include "ads/SkipitDisplay.h"
#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "app/audio/SoundManager.h"
#include "engine/content/Codecs.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "flow/KvGameManager.h"
#include "gameplay/level/idle/IdleTimer.h"
#include "services/LumoQuib.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {

namespace {

constexpr const char* InterstitialTag = "inters_tag_old";

} // namespace

void AdsManager::Describe(Fields& fields) {
    fields.Inject(_currencyConfigData);
}

void AdsManager::Initialize(PlayerModel& playerModel) {
    _playerModel = &playerModel;
    // The pointer refers to an entry of the injected config and owns nothing. Without the config
    // it stays null, so the balance reads as 0 and TryUseSkipit refuses.
    if (const CurrencyConfigData* currencies = _currencyConfigData.Get())
        _skipRVsCurrencyData = &currencies->GetCurrencyById(SkipitCurrencyUid);
    SingletonBridge* bridge = SingletonBridge::Instance();
    RemoteConfigManager* remote = bridge ? bridge->remoteConfigManager.Get() : nullptr;
    if (remote)
        remote->ForceDebugDisabled();
    if (remote && LumoQuib::IsIAPEnabled()) {
        // Configuration may become ready much later, so the callback holds a Ref and checks it
        // rather than trusting a bare this.
        const Ref<AdsManager> self(this);
        remote->AddOnReady([self] {
            if (AdsManager* manager = self.Get())
                manager->OnRemoteConfigReady();
        });
    }
}

int AdsManager::NbSkipitsAvailable() const {
    const PlayerModel* model = _playerModel.Get();
    return model && _skipRVsCurrencyData ? model->GetCurrencyValue(*_skipRVsCurrencyData) : 0;
}

bool AdsManager::IsSkipitCurrency(const CurrencyData& currency) {
    return currency.Uid == SkipitCurrencyUid;
}

bool AdsManager::TryUseSkipit(const std::function<void(bool)>& rewardedVideoCallback,
                              const std::string& rvType, SkipitDisplay* skipitDisplay) {
    PlayerModel* model = _playerModel.Get();
    if (!SkipitsEnabled() || !skipitDisplay || !model || !_skipRVsCurrencyData)
        return false;
    const int cost = skipitDisplay->SkipitCost();
    // A cost of zero or less is refused too, since subtracting a negative cost would add skip-its.
    // With 5 held, a cost of 3 goes through and a cost of 6 returns false.
    if (cost <= 0 || NbSkipitsAvailable() < cost)
        return false;
    // The price is taken before the callback runs, so the reward code already sees the lowered
    // balance.
    model->ChangeCurrency(*_skipRVsCurrencyData, -cost);
    if (rewardedVideoCallback)
        rewardedVideoCallback(true);
    skipitDisplay->OnSkipitUsed();
    LumoQuib::TrackCustomEvent("SkipitUsed");
    (void)rvType; // The event's properties are numbers only, and custom events are dropped anyway.
    return true;
}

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
    // Time and sound come back before the callback runs. A callback that asks for another ad then
    // starts a new pause, which a later Resume here would have undone.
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
    // Stored before SetupAdsFrequency is called, because that method reads the member and does
    // nothing while it is empty.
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
    IsGamePausedForAds = true;
    if (IdleTimer* idle = IdleTimer::instance.Get())
        idle->StopCountdown();
    // With game time stopped no fixed step comes, so physics stands still too.
    const std::optional<GameGlobalsRemote> tune =
        SingletonBridge::Instance() ? KvGameManager::gameGlobalsRemoteTune() : std::nullopt;
    // Freezing is the default: time keeps running only when a remote tune exists and turns
    // freezeTimeDuringAds off. Resume relies on this flag to know whether the time scale is its to
    // restore.
    _timeFrozen = !tune || tune->freezeTimeDuringAds;
    if (_timeFrozen)
        Time::SetScale(0);
    if (SoundManager* sound = SoundManager::Instance())
        sound->StartInterstitial();
}

void AdsManager::Resume() {
    if (_timeFrozen)
        Time::SetScale(1);
    _timeFrozen = false;
    IsGamePausedForAds = false;
    if (SoundManager* sound = SoundManager::Instance())
        sound->EndInterstitial();
}

} // namespace fortsack
