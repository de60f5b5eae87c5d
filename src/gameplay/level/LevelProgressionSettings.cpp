#include "gameplay/level/LevelProgressionSettings.h"

#include "engine/content/Codecs.h"

#include <charconv>

namespace fortsack {

void LevelProgressionSettings::Describe(Fields& fields) {
    fields("levelProgressionEnabled", levelProgressionEnabled);
    fields("levelProgressionMode", levelProgressionMode);
    fields("startLevel", startLevel);
    fields("difficultyMultiplier", difficultyMultiplier);
    fields("levelKeyInterval", levelKeyInterval);
}

LevelProgressionMode LevelProgressionSettings::ParsedLevelProgressionMode() const {
    const std::string& text = levelProgressionMode;
    if (text == "Default")
        return LevelProgressionMode::Default;
    if (text == "Grind")
        return LevelProgressionMode::Grind;
    if (text == "Key")
        return LevelProgressionMode::Key;
    int number = 0;
    const char* end = text.data() + text.size();
    if (const auto [at, error] = std::from_chars(text.data(), end, number); error == std::errc() && at == end)
        return static_cast<LevelProgressionMode>(number);
    return LevelProgressionMode::Default;
}

} // namespace fortsack
