/*
 * Checks which sections LevelManager::BuildSections picks for a level index: the start section
 * first, then the main one. The main section comes from a database entry if there is one, else
 * from rules on the index, or from a queue in survival mode. Most cases add a small database, make
 * a manager on it and go through Choose, which sets up the shared random generator and the
 * manager's fields before building. The last case does the same with the shipped database.
 */
#include "commons/random/KvRandom.h"
#include "flow/KvGameManager.h"
#include "framework/LogCapture.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/database/LevelDataSet.h"

#include <gmock/gmock.h>

#include <set>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// This path lies in the Basic theme's folder, so comparisons with it need ThemeManager::theme to
// be Basic.
const std::string Start20 = "Level/Sections/Zoning/Basic/InitialSection20";

class SectionChoice : public testing::LevelFixture {
protected:
    // As the run driver and the builder do before choosing: seed by the level, then mark the bonus level.
    std::vector<std::string> Choose(LevelManager& manager, int level) {
        // The generator is static and shared, so without a new seed the choice would depend on the
        // draws made before it and not on the level alone.
        KvRandom::SetSeed(level);
        // BuildSections may overwrite startType when an entry overrides the start, so it is set
        // again before each choice.
        manager.startType = StartType::InitialSection20;
        manager.bonusLevel = LevelManager::IsBonusLevel(level);
        return manager.BuildSections(level);
    }

    // The family a generated level's main section belongs to.
    static std::string Family(const std::string& path) {
        // "Test/R" matches the paths made by RandomOnly. A path of no known family is returned
        // whole, so a failed comparison shows it.
        for (const char* family :
             {"Bonus/Bonus", "Physics/ph", "LargeKnights/lkn", "Pivot/PivotSection", "Test/R"})
            if (path.find(family) != std::string::npos)
                return family;
        return path;
    }
};

TEST_F(SectionChoice, GeneratedLevelsFollowTheRulesAndRepeat) {
    AddDatabase(RandomOnly(12));
    LevelManager& manager = MakeManager();
    std::vector<std::vector<std::string>> first;
    for (int level = 0; level <= 20; ++level) {
        const std::vector<std::string> sections = Choose(manager, level);
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(sections[0], Start20);
        // The order of the conditions matters, as the first match wins. Index 4 is even but a
        // bonus level, so it takes a bonus section; 13 % 8 is 5, which gives physics; 17 % 8 is 1,
        // which gives large knights; 6 falls to the pivot sections and 7 to the random list.
        const std::string expected = LevelManager::IsBonusLevel(level) ? "Bonus/Bonus"
                                     : level % 8 == 5                  ? "Physics/ph"
                                     : level % 8 == 1                  ? "LargeKnights/lkn"
                                     : level % 2 == 0                  ? "Pivot/PivotSection"
                                                                       : "Test/R";
        EXPECT_EQ(Family(sections[1]), expected) << "level index " << level;
        first.push_back(sections);
    }
    // The second pass runs on the same manager after Init and must give equal lists, so a section
    // may depend on the level index but not on what was built earlier.
    manager.Init();
    for (int level = 0; level <= 20; ++level)
        EXPECT_EQ(Choose(manager, level), first[level]) << "level index " << level;
}

TEST_F(SectionChoice, TheRulesPickTheExpectedFamilies) {
    AddDatabase(RandomOnly(12));
    LevelManager& manager = MakeManager();
    // Index 102 is even yet takes a random section, while 100 and 108 keep their pivot sections,
    // so the plain rule for even indices seen at low levels does not reach this far.
    const std::pair<int, const char*> cases[] = {{4, "Bonus/Bonus"},
                                                 {14, "Bonus/Bonus"},
                                                 {9, "LargeKnights/lkn"},
                                                 {5, "Physics/ph"},
                                                 {3, "Test/R"},
                                                 {7, "Test/R"},
                                                 {100, "Pivot/PivotSection"},
                                                 {102, "Test/R"},
                                                 {108, "Pivot/PivotSection"},
                                                 {19, "Test/R"}};
    for (const auto& [level, family] : cases)
        EXPECT_EQ(Family(Choose(manager, level)[1]), family) << "level index " << level;
    EXPECT_FALSE(LevelManager::IsBonusLevel(9)) << "the tenth level is a boss level";
    EXPECT_FALSE(LevelManager::IsBonusLevel(19));
}

TEST_F(SectionChoice, DrawsAreTheSeededGeneratorsInclusiveRange) {
    AddDatabase(RandomOnly(3));
    LevelManager& manager = MakeManager();
    std::set<std::string> pivots;
    // Steps of four stay on indices that take pivot sections even past 100, where other even ones
    // may not. Bonus levels are left out because they draw from another family.
    for (int level = 0; level < 400; level += 4)
        if (!LevelManager::IsBonusLevel(level) && level % 8 != 5 && level % 8 != 1)
            pivots.insert(Choose(manager, level)[1]);
    // Repeats by hand the draw the manager should make for index 6. It matches only if the section
    // number is the first draw after seeding, so an extra draw before it in BuildSections would
    // break this.
    KvRandom::SetSeed(6);
    const int number = KvRandom::Range(2, 14, true);
    EXPECT_EQ(Choose(manager, 6)[1], "Level/Sections/Pivot/PivotSection" + std::to_string(number));
    for (const std::string& pivot : pivots) {
        // The last 'n' in the path ends "PivotSection", so the digits start right after it:
        // "PivotSection14" gives 14.
        const int n = std::stoi(pivot.substr(pivot.rfind('n') + 1));
        EXPECT_TRUE(n >= 2 && n <= 14) << pivot;
    }
    EXPECT_TRUE(pivots.contains("Level/Sections/Pivot/PivotSection14")) << "the upper end is drawn too";
}

TEST_F(SectionChoice, EachBlockOfRandomLevelsIsOnePermutation) {
    AddDatabase(RandomOnly(12));
    LevelManager& manager = MakeManager();
    // Odd indices that no other rule takes, from two blocks of twelve.
    std::vector<std::string> blockOne, blockTwo;
    // With twelve sections, 15, 19 and 23 divided by 12 give block 1, and 27, 31 and 35 give block
    // 2. Their remainders by 8 are 3 or 7, which keeps them clear of the physics and large knights
    // rules.
    for (int level : {15, 19, 23})
        blockOne.push_back(Choose(manager, level)[1]);
    for (int level : {27, 31, 35})
        blockTwo.push_back(Choose(manager, level)[1]);
    EXPECT_EQ(std::set(blockOne.begin(), blockOne.end()).size(), 3u) << "a block repeats no section";
    EXPECT_NE(blockOne, blockTwo);
    // Going back to the first block rebuilds its permutation.
    EXPECT_EQ(Choose(manager, 19)[1], blockOne[1]);
    // After Init the block is asked for index 23 directly, without 15 and 19 before it, so the
    // permutation must not depend on the order of the calls.
    manager.Init();
    EXPECT_EQ(Choose(manager, 23)[1], blockOne[2]);
}

TEST_F(SectionChoice, WithoutRandomSectionsAPivotSectionIsTaken) {
    AddDatabase(R"({"levels": []})");
    LevelManager& manager = MakeManager();
    testing::LogCapture log;
    // Index 3 would take a random section. The warning calls it level 4 because the log counts
    // levels from one.
    EXPECT_EQ(Family(Choose(manager, 3)[1]), "Pivot/PivotSection");
    EXPECT_THAT(log.lines, ElementsAre("warning: No random sections for level 4, taking a pivot section"));
}

TEST_F(SectionChoice, AnEntryWinsAndMayChangeTheStartForItsLevelOnly) {
    AddDatabase(
        R"({"levels": [{"resourcePath": "Test/A"}, {"resourcePath": "Test/B", "overrideInitialSection": true,
                    "startType": 3}, {"resourcePath": ""}, {"resourcePath": "Test/D"}, {"resourcePath": "Test/E"}],
                    "randomLevels": ["Test/R0"]})");
    LevelManager& manager = MakeManager();
    EXPECT_THAT(Choose(manager, 0), ElementsAre(Start20, "Test/A"));
    // The start type 3 in the entry reads as i2x2, and BuildSections also stores it in the
    // manager. The next Choose sets InitialSection20 again, which is why index 2 starts normally.
    EXPECT_THAT(Choose(manager, 1), ElementsAre("Level/Sections/Zoning/Basic/i2x2", "Test/B"));
    EXPECT_EQ(manager.startType, StartType::i2x2);
    EXPECT_THAT(Choose(manager, 2), ElementsAre(Start20, StartsWith("Level/Sections/Pivot/PivotSection")))
        << "an empty entry falls through to the rules";
    EXPECT_THAT(Choose(manager, 4), ElementsAre(Start20, "Test/E")) << "an entry beats the bonus rule";
    // Index 7 lies past the five entries, so the rules decide, and the random list holds a single
    // section.
    EXPECT_EQ(Choose(manager, 7)[1], "Test/R0");
}

TEST_F(SectionChoice, TheStartSectionFollowsTheTheme) {
    // The theme is static, so the start section's folder can be checked without making a manager.
    ThemeManager::theme = ThemeType::Snowy;
    EXPECT_EQ(LevelManager::GetStartSectionName(StartType::InitialSection5),
              "Level/Sections/Zoning/Snowy/InitialSection5");
}

TEST_F(SectionChoice, ASurvivalLevelKeepsItsSectionUntilItIsWon) {
    AddDatabase(RandomOnly(2));
    LevelManager& manager = MakeManager();
    KvGameManager::isSurvival = true;
    // Called with false, the setup gives a queue that starts with SU1 and SU2, so the expected
    // paths are known.
    manager.SetupLevelsOfSurvival(false);
    // BuildSections reads the front of the queue without removing it, and LevelUp is what takes it
    // off. That is how a lost level comes back with the same section.
    EXPECT_THAT(manager.BuildSections(0), ElementsAre(Start20, "Level/Sections/Survival/SU1"));
    EXPECT_THAT(manager.BuildSections(0), ElementsAre(Start20, "Level/Sections/Survival/SU1")) << "a restart";
    manager.LevelUp();
    EXPECT_EQ(manager.BuildSections(1)[1], "Level/Sections/Survival/SU2");
    // One LevelUp came before the loop and 49 follow in it, which uses up the 50 queued sections.
    for (int i = 1; i < 50; ++i)
        manager.LevelUp();
    EXPECT_TRUE(manager.SurvivalQueue().empty());
    // Building on an empty queue refills it first. The chosen section stays at the front, so the
    // size is 50 until the next LevelUp makes it 49.
    const std::string next = manager.BuildSections(50)[1];
    EXPECT_EQ(manager.SurvivalQueue().size(), 50u) << "a new cycle begins";
    EXPECT_EQ(next, manager.SurvivalQueue().front());
    manager.LevelUp();
    EXPECT_EQ(manager.SurvivalQueue().size(), 49u);
}

TEST_F(SectionChoice, LevelUpDoesNothingOutsideSurvival) {
    AddDatabase(RandomOnly(2));
    LevelManager& manager = MakeManager();
    // The survival flag is not set in this case, so the call must leave the queue at its full 50.
    manager.LevelUp();
    EXPECT_EQ(manager.SurvivalQueue().size(), 50u);
    const std::set<std::string> queued(manager.SurvivalQueue().begin(), manager.SurvivalQueue().end());
    EXPECT_EQ(queued.size(), 50u) << "the shuffled queue holds every survival section once";
}

// The shipped database orders the first twenty levels by hand; the rules take over from there.
TEST(ShippedLevels, TheFirstTwentyComeFromTheDatabaseAndRepeat) {
    Content::AddRootsBesideProgram();
    Content::AddFile("Scenes/LevelTest.json", "{}");
    Scenes::LoadNow("LevelTest");
    Content::AddFile("Test/Manager.json", R"({"LevelManager": {"levelDataSet": "Level/LevelDataSet"}})");
    LevelManager& manager = Content::LoadTemplate("Test/Manager").Clone().Get<LevelManager>();
    const auto choose = [&](int level) {
        KvRandom::SetSeed(level);
        manager.startType = StartType::InitialSection20;
        manager.bonusLevel = LevelManager::IsBonusLevel(level);
        return manager.BuildSections(level);
    };
    // The database text is parsed separately here, so the manager's choices are compared with the
    // entries themselves and not with a copied list of paths.
    const std::optional<LevelData> database =
        LevelData::Parse(Content::Load<LevelDatabaseText>("Level/Databases/Default")->Text());
    ASSERT_TRUE(database);
    // This must stop the test on failure, because the loop below indexes the entries up to 19.
    ASSERT_EQ(database->levels.size(), 20u);
    std::vector<std::vector<std::string>> first;
    // Index 20 is the first without an entry. It is even and no bonus level, so the rules give it
    // a pivot section.
    for (int level = 0; level <= 20; ++level) {
        first.push_back(choose(level));
        ASSERT_EQ(first.back().size(), 2u);
        if (level < 20) {
            EXPECT_EQ(first.back()[1], database->levels[level].resourcePath) << "level index " << level;
        }
    }
    EXPECT_THAT(first[20][1], StartsWith("Level/Sections/Pivot/PivotSection"));
    for (int level = 0; level <= 20; ++level)
        EXPECT_EQ(choose(level), first[level]) << "level index " << level;
}

} // namespace
} // namespace fortsack
