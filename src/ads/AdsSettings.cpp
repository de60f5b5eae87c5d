/*
 * Binds the remote ad and boost settings to their field names, and turns the gem boost's raw
 * numbers into usable amounts and prices. Checked replaces negative numbers in a copy, while
 * CostAt does its own limiting and so also works on settings that were not checked.
 */
#include "ads/AdsSettings.h"

#include "engine/content/Codecs.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

UnitsWithGemsSettings UnitsWithGemsSettings::Checked() const {
    // A default-made object supplies the fallbacks, so the header's initial values remain their
    // only source.
    const UnitsWithGemsSettings defaults;
    UnitsWithGemsSettings checked = *this;
    const auto keep = [](int& value, int fallback, const char* name) {
        // Zero passes as a valid setting; a cost of -5 is logged and becomes 50.
        if (value >= 0)
            return;
        Log::Warning("The units' price setting \"{}\" is {}; {} is used instead", name, value, fallback);
        value = fallback;
    };
    keep(checked.amountOfUnits, defaults.amountOfUnits, "amountOfUnits");
    keep(checked.cost, defaults.cost, "cost");
    keep(checked.costIncreasePerLevel, defaults.costIncreasePerLevel, "costIncreasePerLevel");
    return checked;
}

int UnitsWithGemsSettings::CostAt(int levelIndex) const {
    // Widened to 64 bits before multiplying, so the product cannot overflow int. With the
    // defaults, index 3 costs 50 + 3 * 25 = 125, and an index of -1 counts as 0 and costs 50.
    const std::int64_t price = static_cast<std::int64_t>(cost) +
                               static_cast<std::int64_t>(std::max(levelIndex, 0)) * costIncreasePerLevel;
    // A negative growth can pull the sum below zero, and such a price is held at 0.
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

void AdditionalUnitsRVSettings::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("amountOfUnits", amountOfUnits);
}

} // namespace fortsack
