#pragma once

#include "gameplay/level/powers/PowerType.h"

namespace fortsack {

/// The remote item of survival mode.
struct SurvivalManagerRemote {
    bool enabled = true;
    int unlocksAtLevel = 30;
    int reviveBoostFromLevel = 3;
    int attack2BoostFromLevel = 5;
    int shieldBoostFromLevel = 5;
    int armyBoostFromLevel = 5;
    int defence2BoostFromLevel = 5;
    int knightBoostFromLevel = 7;
    int powerBoostFromLevel = 10;
    /// How much each survival level raises the difficulty target.
    float difficultyIncrease = 0.05f;
};

/// The survival lobby. So far only its remote item, which player data and cohorts read, and the run's power,
/// which the power manager reads: the lobby that offers powers is still to come, so none is ever chosen.
class SurvivalScreen {
public:
    using SurvivalManagerRemote = fortsack::SurvivalManagerRemote;

    /// Defaults until the publisher's SDK has started.
    static inline SurvivalManagerRemote remoteTune;
    /// The theme index of the survival run, which changes every fifth level.
    static inline int themeID = 0;
    /// The power chosen in this run, and its boost's level out of its limit.
    static inline PowerType power = PowerType::none;
    static inline int powerLevel = 0;
    static inline int powerLimit = 10;

    /// The share of a battle's enemies that the power boost lets a power strike; none without a limit.
    static float PowerBoostShare() {
        return powerLimit > 0 ? static_cast<float>(powerLevel) / static_cast<float>(powerLimit) : 0.f;
    }
};

} // namespace fortsack
