#pragma once

#include "engine/content/Template.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/level/powers/PowerType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

class MissionData;
class Power;
class Sprite;

/// How a power's hero looks and how it grows. Its factors at a level are the base plus the increment times
/// the level itself, so level 1 already has one increment.
struct HeroSettings {
    void Describe(Fields& fields);

    float HeroHealthMultiplierAtLevel(int level) const;
    float HeroDamageMultiplierAtLevel(int level) const;

    bool hasHero = true;
    /// The unit that the starting crowd spawns as the hero.
    Template heroPrefab;
    std::shared_ptr<Sprite> heroPortraitEnabled;
    std::shared_ptr<Sprite> heroPortraitDisabled;
    /// The model of the heroes screen's viewer.
    Template heroVisualPrefab;
    float heroScale = 0.7f;
    float healthMultiplier = 4;
    float damageMultiplier = 2;
    float healthIncrementPerLevel = 0.1f;
    float damageIncrementPerLevel = 0.1f;
};

/// One element power as authored: its tuning, its upgrade costs, its hero and the missions that unlock it.
/// Its level is kept in the preference key of its lower-case name followed by "PowerLevel".
class PowerData : public UniqueDataAsset {
public:
    static constexpr int MinPowerLevel = 1;
    static constexpr std::string_view LevelKeySuffix = "PowerLevel";

    void Describe(Fields& fields) override;
    /// Every mission entry names a mission.
    void Loaded() override;

    std::string UpgradePlayerPref() const;
    /// The stored level, 1 until one is stored.
    int CurrentLevel() const;
    void CurrentLevel(int level);
    /// Adds to the stored level, which never goes below 1.
    void IncrementPowerLevel(int increment);
    void LevelUp() { IncrementPowerLevel(1); }
    void LevelDown() { IncrementPowerLevel(-1); }
    void ResetPowerLevel() { CurrentLevel(MinPowerLevel); }
    /// The price of the next level from `level`, or from the current one: it grows by the factor and the
    /// addition per level, rounded to a multiple of `roundToInt`, and held within 0 and the end of int.
    int CurrentCost(std::optional<int> level = std::nullopt) const;

    /// The first mission that counts in this game; none when no mission is active.
    MissionData* MissionToUnlock() const;
    /// Locked while it has an active mission and none of its missions is reached.
    bool IsLocked() const;
    void UnlockPower();
    void LockPower();

    std::string GetPowerName() const;
    std::string GetPowerDescription() const;
    /// A new power object of this element, the hero's kind or the crowd's; none for `none`. Throws
    /// `std::out_of_range` for a type outside the elements.
    std::unique_ptr<Power> GetPower(bool isHeroEnabled) const;

    PowerType powerType = PowerType::none;
    std::string powerName;
    std::string powerNameLocKey;
    std::string locKey;
    std::string defaultText;
    /// Handed to the rain, which doesn't use it.
    float powerStrength = 1;
    /// Seconds between two contact attacks of the crowd; the delay of the hero lightning's first strike.
    float coolDown = 0;
    /// Seconds from one tick attack to the next, drawn between the two.
    FloatRange rateRange{0, 0};
    /// The share of a battle's enemies that the crowd's power may strike.
    float enemiesHitPercentage = 0;
    int initialCost = 0;
    float upgradeCostAdd = 0;
    float upgradeCostMul = 1;
    int roundToInt = 5;
    HeroSettings heroSettings;
    std::vector<std::shared_ptr<MissionData>> missionsToUnlock;
};

} // namespace fortsack
