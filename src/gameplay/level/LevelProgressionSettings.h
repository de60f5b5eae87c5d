#pragma once

#include <string>

namespace fortsack {
class Fields;
}

namespace fortsack {

/// How enemy strength follows the level number once level progression is on.
enum class LevelProgressionMode { Default = 0, Grind = 1, Key = 2 };

/// The remote-configuration item of level progression.
struct LevelProgressionSettings {
    bool levelProgressionEnabled = false;
    std::string levelProgressionMode = "Default";
    int startLevel = 3;
    float difficultyMultiplier = 0.65f;
    float levelKeyInterval = 3;

    void Describe(Fields& fields);

    /// The mode by its exact name or its number; `Default` when the text is neither. A number outside the
    /// modes is kept as it is, for the caller to refuse.
    LevelProgressionMode ParsedLevelProgressionMode() const;
};

} // namespace fortsack
