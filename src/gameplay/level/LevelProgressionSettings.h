#pragma once

#include <string>

namespace fortsack {

class Fields;

/// How enemy strength follows the level number once level progression is on.
enum class LevelProgressionMode { Default = 0, Grind = 1, Key = 2 };

/// The remote-configuration item of level progression.
struct LevelProgressionSettings {
    using LevelProgressionMode = fortsack::LevelProgressionMode;

    /// Whether the modes apply at all.
    bool levelProgressionEnabled = false;
    std::string levelProgressionMode = "Default";
    /// The modes apply only to level numbers above this.
    int startLevel = 3;
    /// In `Grind`, the factor on enemy attack and health.
    float difficultyMultiplier = 0.65f;
    /// In `Key`, every level number that is a multiple of this is a key level.
    float levelKeyInterval = 3;

    void Describe(Fields& fields);

    /// The mode by its exact name or its decimal number; `Default` for any other text, a number that names no
    /// mode among them: a remote value the game doesn't know must not keep a single soldier from being made.
    LevelProgressionMode ParsedLevelProgressionMode() const;
};

} // namespace fortsack
