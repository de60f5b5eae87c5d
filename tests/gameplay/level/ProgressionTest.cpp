/*
 * Checks how progression settings turn a text into a mode and how the progression data files
 * answer for multipliers and prices. The settings are built in place, while the data goes through
 * content as small JSON files.
 */
#include "engine/content/Content.h"
#include "gameplay/level/LevelProgressionSettings.h"
#include "gameplay/level/ProgressionData.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(LevelProgressionSettings, ModesParseByExactNameOrNumber) {
    // The whole text must be a name or a number: "1" is Grind, but "1x" and " 1" are Default.
    // Numbers outside the known modes, such as 3, 7 and -1, also give Default rather than an
    // error.
    const std::pair<const char*, LevelProgressionMode> cases[] = {
        {"Grind", LevelProgressionMode::Grind},     {"1", LevelProgressionMode::Grind},
        {"Key", LevelProgressionMode::Key},         {"2", LevelProgressionMode::Key},
        {"Default", LevelProgressionMode::Default}, {"grind", LevelProgressionMode::Default},
        {"", LevelProgressionMode::Default},        {"1x", LevelProgressionMode::Default},
        {" 1", LevelProgressionMode::Default},      {"7", LevelProgressionMode::Default},
        {"-1", LevelProgressionMode::Default},      {"3", LevelProgressionMode::Default}};
    for (const auto& [text, mode] : cases) {
        const LevelProgressionSettings settings{.levelProgressionMode = text};
        EXPECT_EQ(settings.ParsedLevelProgressionMode(), mode) << '"' << text << '"';
    }
}

TEST(ProgressionData, MultipliersRepeatAndPricesAreRead) {
    Content::AddFile("Test/Difficulty.json",
                     R"({"type": "DifficultyProgressionData", "difficultyMultipliers": [1, 1.5, 2]})");
    Content::AddFile("Test/Empty.json", R"({"type": "DifficultyProgressionData"})");
    Content::AddFile("Test/Prices.json", R"({"type": "UpgradeProgressionData", "attackCostIncrement": 12.5,
                                              "defenseCostIncrement": 10})");
    const auto difficulty = Content::Load<DifficultyProgressionData>("Test/Difficulty");
    // The index wraps around the list: 4 % 3 is 1, which gives 1.5, while 2 is still inside and
    // gives the last value, 2.
    EXPECT_FLOAT_EQ(difficulty->GetDifficultyMultiplier(4), 1.5f);
    EXPECT_FLOAT_EQ(difficulty->GetDifficultyMultiplier(2), 2);
    // A file without multipliers gives 1, which leaves a multiplied value unchanged.
    EXPECT_FLOAT_EQ(Content::Load<DifficultyProgressionData>("Test/Empty")->GetDifficultyMultiplier(3), 1);
    EXPECT_FLOAT_EQ(Content::Load<UpgradeProgressionData>("Test/Prices")->AttackCostIncrement(), 12.5f);
}

} // namespace
} // namespace fortsack
