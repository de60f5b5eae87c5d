/*
 * Binds the progression settings to their content keys and turns the mode text into an enum value,
 * trying the exact name first, then a decimal number, then falling back to `Default`.
 */
#include "gameplay/level/LevelProgressionSettings.h"

#include "engine/content/Codecs.h"

#include <array>
#include <charconv>
#include <string_view>

namespace fortsack {

namespace {

// The position of a name is cast straight to the enum, so the order here must follow the enum's
// numbers.
constexpr std::array<std::string_view, 3> ModeNames = {"Default", "Grind", "Key"};

} // namespace

void LevelProgressionSettings::Describe(Fields& fields) {
    fields("levelProgressionEnabled", levelProgressionEnabled);
    fields("levelProgressionMode", levelProgressionMode);
    fields("startLevel", startLevel);
    fields("difficultyMultiplier", difficultyMultiplier);
    fields("levelKeyInterval", levelKeyInterval);
}

LevelProgressionMode LevelProgressionSettings::ParsedLevelProgressionMode() const {
    const std::string& text = levelProgressionMode;
    for (std::size_t i = 0; i < ModeNames.size(); ++i)
        if (text == ModeNames[i])
            return static_cast<LevelProgressionMode>(i);
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    // `at == end` demands that the whole text is the number: "2" gives `Key`, while "2x" and "3"
    // fall through to `Default`.
    if (error == std::errc() && at == end && number >= 0 && number < static_cast<int>(ModeNames.size()))
        return static_cast<LevelProgressionMode>(number);
    return LevelProgressionMode::Default;
}

} // namespace fortsack
