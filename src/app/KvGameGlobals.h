#pragma once

#include <vector>

namespace fortsack {

/// The classic runner's tuning constants, read directly by gameplay code. Only three change while the game
/// runs: the settings screen switches `creativesManagerOn` on, the level builder lowers `minNumberOfBadGuys`
/// for self-play, and the quality manager switches `cuteBody`.
class KvGameGlobals {
public:
    static inline bool winCamera = true;
    static inline bool fixedCamera = true;
    static inline float maxSpeed = 12.0f;
    /// Health of a unit at defence level 1, eased up to `maxHealth` at `upgradeMaxDefense`.
    static inline float minHealth = 0.4f;
    static inline float maxHealth = 5.0f;
    /// Attack at attack level 1, eased up to `maxAttack` at `upgradeMaxAttack`.
    static inline float minAttack = 1.0f;
    static inline float maxAttack = 12.5f;
    /// Strength multiplier right after an upgrade; it fades over `upgradeBoostTime` levels.
    static inline float upgradeBoost = 1.2f;
    static inline int upgradeBoostTime = 5;
    static inline int upgradeBoostTimeSurvival = 4;
    static inline int upgradeMaxAttack = 59;
    static inline int upgradeMaxDefense = 60;
    static inline int upgradeMaxAddedGuys = 15;
    /// Levels per visual theme; a multiple of it is never a bonus level.
    static inline int themeLevels = 10;
    static inline int bonusLevelFrequency = 5;
    static inline int minNumberOfBadGuys = 10;
    static inline int maxNumberOfBadGuys = 110;
    static inline float badGuyHealth = 0.75f;
    /// Contact damage factor in fights with a boss, per fixed step.
    static inline float bossDamage = 0.025f;
    static inline float finalSprintSpeed = 1.6f;
    /// Cooldown of an upgrade offer closed in the upgrade popup.
    static inline int upradeCooldown = 5;
    static inline bool upradeBounce = true;
    static inline int firstMultiEnd = 0;
    static inline bool shrinkGrowth = true;
    static inline float shrinkGrowthSize = 0.5f;
    static inline bool cuteBody = true;
    static inline bool cuteUpgradeBody = true;
    static inline bool negativeGrowthHaptic = true;
    static inline std::vector<int> randomGrowthValues{2, 3, 4, 3};
    /// Seconds between two values of a random gate.
    static inline float randomGrowthTime = 0.75f;
    /// Seconds a unit may stay off screen.
    static inline float timeOutGuyOutside = 2.0f;
    /// World height above which a zone's first unit calls for the checkpoint interstitial.
    static inline float checkpointFSLimit = 5.0f;
    static inline bool masterSoundOn = true;
    static inline bool debugInterstitial = false;
    static inline float archerMinDistance = 3.0f;
    static inline float archerMaxDistance = 10.0f;
    static inline float archerMaxAimTime = 5.0f;
    static inline float archerMinAimTime = 1.0f;
    static inline float goodArcherMaxAimTime = 2.0f;
    static inline float goodArcherMinAimTime = 1.0f;
    static inline float arrowSpeed = 1.5f;
    /// Height of an arrow's arc as a fraction of its flight distance.
    static inline float arrowHeightFactor = 0.6f;
    static inline bool arrowsDeadly = true;
    static inline float arrowStrength = 0.25f;
    static inline bool arrowSplat = true;
    static inline float arrowMissRadius = 1.0f;
    /// Degrees per second.
    static inline float archerTurnSpeed = 180.0f;
    static inline bool removeBadGuysOutsideScreen = true;
    /// Unit counts cycled by the extra-units offer of the classic start screen.
    static inline std::vector<int> goodGuyBoosts{3, 5, 7, 10, 7, 5, 3};
    static inline bool colorCycleStaircase = false;
    static inline float convertedUnitLifeTime = 3.0f;
    static inline bool hideRestartButtonInLevelCompleted = true;
    /// Seconds between two offline-ad popups.
    static inline float offlineAdsCooldown = 30.0f;
    /// Seconds a frozen unit needs to thaw.
    static inline float unfreezeTime = 1.5f;
    /// Creative mode: admin overrides stay, quality starts high and stays, city level 100 when none is
    /// stored.
    static inline bool creativesManagerOn = false;

    /// The price of attack or defence level `index`, by the player's cohort.
    static int GetPrice(int index);
    /// The price of extra-units level `index`, by the player's cohort.
    static int GetBasicAddedGuysPrice(int index);
    /// The end reward step of the newer coin balancing.
    static int GetNewBalancingEndReward(int index);
};

} // namespace fortsack
