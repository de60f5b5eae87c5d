#pragma once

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

/// The survival lobby. So far only its remote item, which player data and cohorts read.
class SurvivalScreen {
public:
    using SurvivalManagerRemote = fortsack::SurvivalManagerRemote;

    /// Defaults until the publisher's SDK has started.
    static inline SurvivalManagerRemote remoteTune;
    /// The theme index of the survival run, which changes every fifth level.
    static inline int themeID = 0;
};

} // namespace fortsack
