#pragma once

namespace fortsack {

class Fields;

/// The remote pacing of interstitials. The publisher SDK applies it only while purchases are enabled, which
/// they are not in this edition.
struct AdsFrequencyRemote {
    static constexpr const char* RemoteName = "AdsManager.AdsFrequencyRemote";
    void Describe(Fields& fields);

    /// Seconds after the start before the first interstitial.
    int delayBeforeFirstInterstitialAd = 30;
    int delayBetweenInterstitialAds = 40;
    int maxGamesBetweenInterstitialAds = 3;
    /// Seconds between a rewarded video and the next interstitial.
    int delayBetweenRewardedVideoAndInterstitial = 5;
    bool showBanner = true;
    bool useFsIfHigherValue = false;
};

/// Whether skip-its may stand in for rewarded videos.
struct SkipitSettings {
    void Describe(Fields& fields);
    bool skipitsEnabled = false;
};

/// The start screen's boost of units bought with gems.
struct UnitsWithGemsSettings {
    void Describe(Fields& fields);
    /// These settings with each negative number, which remote configuration may send, reported and replaced
    /// by its default.
    UnitsWithGemsSettings Checked() const;
    /// The price at a level index: the cost and its growth, held at the end of int rather than wrapping.
    int CostAt(int levelIndex) const;

    bool enabled = false;
    int amountOfUnits = 20;
    int cost = 50;
    int costIncreasePerLevel = 25;
};

/// The start screen's boost of units for a rewarded video.
struct AdditionalUnitsRVSettings {
    void Describe(Fields& fields);
    bool enabled = false;
    int amountOfUnits = 20;
};

} // namespace fortsack
