#pragma once

#include <functional>
#include <string>

namespace fortsack {

/// The ad service. So far only the pause flag that units read and the three asks of the run; without an ad
/// SDK in the game no video is ever available and an interstitial is over as soon as it is asked for.
class AdsManager {
public:
    /// True while an ad pauses the game; units stop steering and switch their forces off.
    static inline bool IsGamePausedForAds = false;

    /// Whether a rewarded video of that scenario could show now.
    bool IsRewardedVideoAvailable(const std::string& /*eventName*/) const { return false; }
    /// Shows a rewarded video and tells whether it was watched to the end.
    void ShowRewardedVideo(std::function<void(bool)> rewardedVideoCallback,
                           const std::string& /*eventname*/) {
        if (rewardedVideoCallback)
            rewardedVideoCallback(false);
    }
    /// Shows an interstitial and calls back when it is over.
    void ShowInterstitial(std::function<void()> interstitialDone, const std::string& /*eventName*/) {
        if (interstitialDone)
            interstitialDone();
    }
};

} // namespace fortsack
