#include "ads/AdsSettings.h"

#include "engine/content/Codecs.h"

namespace fortsack {

void AdsFrequencyRemote::Describe(Fields& fields) {
    fields("delayBeforeFirstInterstitialAd", delayBeforeFirstInterstitialAd);
    fields("delayBetweenInterstitialAds", delayBetweenInterstitialAds);
    fields("maxGamesBetweenInterstitialAds", maxGamesBetweenInterstitialAds);
    fields("delayBetweenRewardedVideoAndInterstitial", delayBetweenRewardedVideoAndInterstitial);
    fields("showBanner", showBanner);
    fields("useFsIfHigherValue", useFsIfHigherValue);
}

void SkipitSettings::Describe(Fields& fields) {
    fields("skipitsEnabled", skipitsEnabled);
}

void UnitsWithGemsSettings::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("amountOfUnits", amountOfUnits);
    fields("cost", cost);
    fields("costIncreasePerLevel", costIncreasePerLevel);
}

void AdditionalUnitsRVSettings::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("amountOfUnits", amountOfUnits);
}

} // namespace fortsack
