/*
 * Turns an authored power into what the game works with: a stored level, a price, a lock state,
 * hero factors and the power object itself. The level isn't kept in the object: reads and writes
 * go through Preferences under a key made from the power's name, so a price asked without a level
 * follows the stored one. Loaded() rejects empty mission entries, and the mission loops rely on
 * that when they call into each entry unchecked.
 */
#include "gameplay/level/powers/PowerData.h"

#include "app/SaturatingMath.h"
#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Sprite.h"
#include "gameplay/level/powers/HeroPowers.h"
#include "gameplay/level/powers/LegacyPowers.h"
#include "gameplay/level/powers/MissionData.h"
#include "services/localization/LocalizationManager.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace fortsack {

namespace {

template <class Legacy, class Hero>
std::unique_ptr<Power> Make(const PowerData& data, bool isHeroEnabled) {
    if (isHeroEnabled)
        return std::make_unique<Hero>(data);
    return std::make_unique<Legacy>(data);
}

// The largest float below 2^31, so that what the cost is held to still converts.
constexpr float LargestCost = 2147483520.f;

} // namespace

void HeroSettings::Describe(Fields& fields) {
    fields("hasHero", hasHero);
    fields("heroPrefab", heroPrefab);
    fields("heroPortraitEnabled", heroPortraitEnabled);
    fields("heroPortraitDisabled", heroPortraitDisabled);
    fields("heroVisualPrefab", heroVisualPrefab);
    fields("heroScale", heroScale);
    fields("healthMultiplier", healthMultiplier);
    fields("damageMultiplier", damageMultiplier);
    fields("healthIncrementPerLevel", healthIncrementPerLevel);
    fields("damageIncrementPerLevel", damageIncrementPerLevel);
}

// With the defaults, level 1 gives 4 + 0.1 = 4.1 and level 10 gives 5.
float HeroSettings::HeroHealthMultiplierAtLevel(int level) const {
    return healthMultiplier + healthIncrementPerLevel * static_cast<float>(level);
}

float HeroSettings::HeroDamageMultiplierAtLevel(int level) const {
    return damageMultiplier + damageIncrementPerLevel * static_cast<float>(level);
}

void PowerData::Describe(Fields& fields) {
    UniqueDataAsset::Describe(fields);
    fields.Required("powerType", powerType);
    fields.Required("powerName", powerName);
    fields("powerNameLocKey", powerNameLocKey);
    fields("locKey", locKey);
    fields("defaultText", defaultText);
    fields("powerStrength", powerStrength);
    // Their defaults of 0 would make a power that never strikes, or one given away.
    fields.Required("coolDown", coolDown);
    fields.Required("rateRange", rateRange);
    fields.Required("enemiesHitPercentage", enemiesHitPercentage);
    fields.Required("initialCost", initialCost);
    fields("upgradeCostAdd", upgradeCostAdd);
    fields("upgradeCostMul", upgradeCostMul);
    fields("roundToInt", roundToInt);
    fields("heroSettings", heroSettings);
    fields("missionsToUnlock", missionsToUnlock);
}

void PowerData::Loaded() {
    for (const std::shared_ptr<MissionData>& mission : missionsToUnlock)
        if (!mission)
            throw std::invalid_argument("missionsToUnlock: every entry is a mission");
}

// Gives "firePowerLevel" for "Fire": the suffix is added after the lowering and keeps its
// capitals. Names that differ in case alone share one level, and a changed name reads another one.
// The cast matters because std::tolower is undefined for negative values, which a plain char can
// hold.
std::string PowerData::UpgradePlayerPref() const {
    std::string key = powerName;
    for (char& letter : key)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key + std::string(LevelKeySuffix);
}

int PowerData::CurrentLevel() const {
    return Preferences::GetInt(UpgradePlayerPref(), MinPowerLevel);
}

void PowerData::CurrentLevel(int level) {
    Preferences::SetInt(UpgradePlayerPref(), level);
}

void PowerData::IncrementPowerLevel(int increment) {
    // A level at the end of int stays there instead of overflowing. From level 1, an increment of
    // -1 gives 0, which the next line lifts back to 1.
    const int level = SaturatingAdd(CurrentLevel(), increment);
    CurrentLevel(level <= 0 ? MinPowerLevel : level);
}

// Counts steps from level 1, where the factor is 1 and the addition 0. With an initial cost of
// 100, a factor of 1.5, an addition of 11 and multiples of 5, level 3 is 2 steps: 100 * 2.25 + 22
// = 247, then 49.4 rounds to 49 and gives 245.
int PowerData::CurrentCost(std::optional<int> level) const {
    const float steps = static_cast<float>(level.value_or(CurrentLevel())) - 1;
    float cost = static_cast<float>(initialCost) * std::pow(upgradeCostMul, steps) + upgradeCostAdd * steps;
    // A multiple of 1 or less skips the rounding, which also keeps 0 out of the division. Ties go
    // to the even count in the default rounding mode: 12.5 with multiples of 5 becomes 10.
    if (roundToInt >= 2) {
        const float multiple = static_cast<float>(roundToInt);
        cost = std::nearbyint(cost / multiple) * multiple;
    }
    // A price past the end of int would wrap to a negative one, which pays the buyer; a price below 0 does
    // the same.
    if (std::isnan(cost) || cost >= LargestCost)
        return INT_MAX;
    if (cost <= 0)
        return 0;
    // The cost now lies above 0 and below the end of int, so the conversion is defined; it drops a
    // fraction left when no rounding took place.
    return static_cast<int>(cost);
}

// The order of the list decides between several active missions. The pointer is borrowed, for the
// list keeps its share in the mission.
MissionData* PowerData::MissionToUnlock() const {
    for (const std::shared_ptr<MissionData>& mission : missionsToUnlock)
        if (mission->IsActive())
            return mission.get();
    return nullptr;
}

bool PowerData::IsLocked() const {
    if (!MissionToUnlock())
        return false;
    // Inactive missions are asked too, so one reached mission opens the power even when another is
    // the active one.
    for (const std::shared_ptr<MissionData>& mission : missionsToUnlock)
        if (mission->IsReached())
            return false;
    return true;
}

void PowerData::UnlockPower() {
    if (MissionData* mission = MissionToUnlock())
        mission->Unlock();
}

void PowerData::LockPower() {
    if (MissionData* mission = MissionToUnlock())
        mission->Lock();
}

std::string PowerData::GetPowerName() const {
    return LocalizationManager::GetLocalizedValue(powerNameLocKey, powerName);
}

std::string PowerData::GetPowerDescription() const {
    return LocalizationManager::GetLocalizedValue(locKey, defaultText);
}

std::unique_ptr<Power> PowerData::GetPower(bool isHeroEnabled) const {
    switch (powerType) {
    case PowerType::none: return nullptr;
    case PowerType::earth: return Make<PowerEarth, PowerEarthHero>(*this, isHeroEnabled);
    case PowerType::wind: return Make<PowerWind, PowerWindHero>(*this, isHeroEnabled);
    case PowerType::fire: return Make<PowerFire, PowerFireHero>(*this, isHeroEnabled);
    case PowerType::ice: return Make<PowerIce, PowerIceHero>(*this, isHeroEnabled);
    case PowerType::lightning: return Make<PowerLightning, PowerLightningHero>(*this, isHeroEnabled);
    case PowerType::water: return Make<PowerWater, PowerWaterHero>(*this, isHeroEnabled);
    case PowerType::magnet: return Make<PowerMagnet, PowerMagnetHero>(*this, isHeroEnabled);
    }
    // The switch has no default, so a compiler can warn about an element without a case; a number
    // outside the enum ends up here.
    throw std::out_of_range("PowerData: no power of type " + std::to_string(static_cast<int>(powerType)));
}

template class Registered<PowerData>;

} // namespace fortsack
