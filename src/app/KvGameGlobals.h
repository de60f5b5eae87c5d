#pragma once

namespace fortsack {

/// The classic run's tuning constants, read directly by gameplay code. Only the values that units read
/// are here so far.
struct KvGameGlobals {
    // Unit strength ranges and upgrade limits.
    static inline float minHealth = 0.4f;
    static inline float maxHealth = 5.0f;
    static inline float minAttack = 1.0f;
    static inline float maxAttack = 12.5f;
    static inline int upgradeMaxAttack = 59;
    static inline int upgradeMaxDefense = 60;
    static inline float badGuyHealth = 0.75f;
    /// Factor of the contact damage in fights with a boss, per fixed step.
    static inline float bossDamage = 0.025f;
    static inline float finalSprintSpeed = 1.6f;
    /// Units bounce in scale when upgraded.
    static inline bool upradeBounce = true;
    /// Units wear the rounded look; the quality level switches it.
    static inline bool cuteBody = true;
    static inline bool cuteUpgradeBody = true;
    /// Seconds a unit may stay off screen before it is removed.
    static inline float timeOutGuyOutside = 2.0f;
    static inline bool removeBadGuysOutsideScreen = true;
    // Archers and arrows.
    static inline float archerMinAimTime = 1;
    static inline float archerMaxAimTime = 5;
    static inline float goodArcherMinAimTime = 1;
    static inline float goodArcherMaxAimTime = 2;
    static inline float archerTurnSpeed = 180;
    static inline bool arrowsDeadly = true;
    static inline float arrowStrength = 0.25f;
    static inline bool arrowSplat = true;
    /// Seconds before a frozen boss thaws.
    static inline float unfreezeTime = 1.5f;
};

} // namespace fortsack
