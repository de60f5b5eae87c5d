#pragma once

namespace fortsack {

class Fields;

/// The remotely tunable part of the global settings.
struct GameGlobalsRemote {
    void Describe(Fields& fields);

    /// Share of the way to the target that a win moves the success ratio.
    float successRatioIncreaseOnWin = 0.13f;
    /// Share of the ratio that a loss takes away.
    float successRatioDecreaseOnFail = 0.14f;
    bool creativesManagerOn = true;
    /// Game time stops while an interstitial or rewarded video shows.
    bool freezeTimeDuringAds = true;
    bool crossPromoAtGameOver = true;
    bool crossPromoAtLevelComplete = true;
    bool hapticEnabled = true;
    bool badGuyDeathHaptic = true;
    bool goodGuyDeathHaptic = false;
    bool hapticDigging = false;
    bool hapticGems = true;
    /// Seconds between two haptics at least.
    float hapticMinTime = 0.2f;
    bool hapticInSurvival = false;
};

} // namespace fortsack
