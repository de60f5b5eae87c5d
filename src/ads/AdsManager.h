#pragma once

#include "ads/AdsSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fortsack {

class CurrencyConfigData;
class CurrencyData;
class PlayerModel;
class SkipitDisplay;

/// The game's ad service: pauses the game around a full-screen ad, asks the publisher SDK's facade for it,
/// and resumes when the ad core calls back. Main thread only.
class AdsManager final : public Object {
public:
    void Describe(Fields& fields) override;

    /// Once the publisher SDK has finished starting: keeps the player's wallet, finds the skip-it currency
    /// and switches the debug override of remote items off.
    void Initialize(PlayerModel& playerModel);

    /// True while the game stands still for an ad, from the request until its completion or done action;
    /// units stop steering and switch their forces off.
    static inline bool IsGamePausedForAds = false;

    /// Whether a rewarded video is ready for the scenario; reports the offer and loads one when none is.
    bool IsRewardedVideoAvailable(const std::string& eventName) const;
    /// The callback later receives whether the reward was earned; exactly once.
    void ShowRewardedVideo(std::function<void(bool)> rewardedVideoCallback, const std::string& eventname);
    /// The done action runs once, when the ad core is done with the request.
    void ShowInterstitial(std::function<void()> interstitialDone, const std::string& eventName);

    void ShowRewardedVideoCompleteCallback(bool success);
    void ShowInterstitialCompleteCallback();

    /// The remote items once remote configuration is ready; the publisher SDK hands them over only while
    /// purchases are enabled, never in this edition.
    void OnRemoteConfigReady();
    /// Whether banners are wanted; true while the remote item is unset.
    bool ShowBanner() const { return !_adsFrequencyRemoteTune || _adsFrequencyRemoteTune->showBanner; }
    bool SkipitsEnabled() const { return _skipitSettings && _skipitSettings->skipitsEnabled; }

    /// The currency that skip-its are counted in.
    static constexpr const char* SkipitCurrencyUid = "skipit";

    /// The player's skip-its.
    int NbSkipitsAvailable() const;
    static bool IsSkipitCurrency(const CurrencyData& currency);
    /// Spends skip-its in place of a rewarded video, when they are enabled and the badge's cost is covered;
    /// then the callback runs with true. False, and nothing spent, otherwise.
    bool TryUseSkipit(const std::function<void(bool)>& rewardedVideoCallback, const std::string& rvType,
                      SkipitDisplay* skipitDisplay);

private:
    void SetupAdsFrequency();
    void Pause();
    void Resume();

    Ref<PlayerModel> _playerModel;
    const CurrencyData* _skipRVsCurrencyData = nullptr;
    Ref<CurrencyConfigData> _currencyConfigData;
    std::optional<AdsFrequencyRemote> _adsFrequencyRemoteTune;
    std::optional<SkipitSettings> _skipitSettings;
    std::function<void()> _interstitialDone;
    std::function<void(bool)> _rewardedVideoDone;
    /// Whether the last pause stopped time, so that the resume undoes exactly what it did.
    bool _timeFrozen = false;
};

} // namespace fortsack
