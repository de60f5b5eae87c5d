/*
 * Checks three things: reading a level database from text, choosing one database of a set by name,
 * and the numbers SubtractiveRandom draws. The LevelData cases call Parse directly. The
 * LevelDatabases cases put small files into content, load "Test/Set" and ask it for a database,
 * comparing the log lines to tell a silent fallback from a reported one.
 */
#include "framework/LogCapture.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/database/LevelDataSet.h"
#include "gameplay/level/database/SubtractiveRandom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(LevelData, ReadsEntriesWithTheirDefaults) {
    // Entries 1 and 3 have no usable path, one being empty and one absent, while entries 2 and 4
    // give the start type once as a name and once as a number.
    const std::optional<LevelData> data = LevelData::Parse(R"({
        "levels": [{"resourcePath": "A"}, {"resourcePath": ""}, {"resourcePath": "C", "overrideInitialSection": true,
                    "startType": "i2x2"}, {}, {"resourcePath": "E", "startType": 2}],
        "randomLevels": ["R"], "unknown": 1})");
    ASSERT_TRUE(data);
    // Entries without a path still count, so an entry's position in the list stays equal to its
    // level index.
    EXPECT_EQ(data->StandardLevelCount(), 5);
    EXPECT_THAT(data->RandomLevels(), ElementsAre("R"));
    LevelResourceInfo info;
    ASSERT_TRUE(data->TryGetLevel(0, info));
    EXPECT_EQ(info.resourcePath, "A");
    EXPECT_FALSE(info.overrideInitialSection);
    EXPECT_EQ(info.startType, StartType::InitialSection20);
    EXPECT_FALSE(data->TryGetLevel(1, info)) << "an empty path is no entry";
    ASSERT_TRUE(data->TryGetLevel(2, info));
    EXPECT_TRUE(info.overrideInitialSection);
    EXPECT_EQ(info.startType, StartType::i2x2);
    EXPECT_FALSE(data->TryGetLevel(3, info)) << "an entry without a path is no entry";
    ASSERT_TRUE(data->TryGetLevel(4, info));
    EXPECT_EQ(info.startType, StartType::InitialSection5) << "an older database's number still reads";
    // Five entries have the indices 0 to 4, so 5 is the first one past the end. TryGetLevel
    // answers a bad index with false, whereas GetRandomLevelPath throws, here for index 1 of a
    // list of one.
    EXPECT_FALSE(data->TryGetLevel(5, info));
    EXPECT_FALSE(data->TryGetLevel(-1, info));
    EXPECT_THROW(data->GetRandomLevelPath(1), std::out_of_range);
}

TEST(LevelData, RefusesTextThatIsNoDatabase) {
    // One bad value refuses the whole text, not just its entry: the start type 9 fails even in an
    // entry that has no path. Names are matched in full and by case, so "i2X2" is not i2x2.
    for (const char* text :
         {"", "not json", "[1, 2]", R"({"levels": 3})", R"({"levels": [{"resourcePath": 5}]})",
          R"({"levels": [{"startType": 9}]})", R"({"levels": [{"startType": "InitialSection2"}]})",
          R"({"levels": [{"startType": "i2X2"}]})", R"({"randomLevels": [1]})", R"({"levels": [1]})"})
        EXPECT_FALSE(LevelData::Parse(text)) << text;
    EXPECT_TRUE(LevelData::Parse("{}")) << "an empty database is a database";
}

class LevelDatabases : public testing::LevelFixture {};

TEST_F(LevelDatabases, ANamedDatabaseIsUsedAndAnUnknownNameFallsBackSilently) {
    // Each database lists one random level named after itself, so RandomLevels() tells which file
    // was read.
    Content::AddFile("Test/Default.levels", R"({"randomLevels": ["Default"]})");
    Content::AddFile("Test/Easy.levels", R"({"randomLevels": ["Easy"]})");
    Content::AddFile("Test/Set.json", R"({"type": "LevelDataSet", "defaultDatabaseJson": "Test/Default",
        "levelDatabaseJsons": [{"levelDatabaseName": "DefaultEasierOnboarding", "database": "Test/Easy"}]})");
    const auto set = Content::Load<LevelDataSet>("Test/Set");
    // Capturing starts once the set is loaded, so the lines compared come from the GetLevelData
    // calls.
    testing::LogCapture log;
    EXPECT_THAT(set->GetLevelData(LevelDatabaseName::DefaultEasierOnboarding).RandomLevels(),
                ElementsAre("Easy"));
    EXPECT_THAT(set->GetLevelData(LevelDatabaseName::ZelRandomOnly).RandomLevels(), ElementsAre("Default"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LevelDatabases, ABrokenTextIsLoggedAndTheDefaultReadInstead) {
    Content::AddFile("Test/Default.levels", R"({"randomLevels": ["Default"]})");
    // The list is cut off, so the text is not valid JSON. The set does name this database, which
    // is why the fallback is logged here, unlike for a name the set lacks.
    Content::AddFile("Test/Broken.levels", R"({"levels": [)");
    Content::AddFile("Test/Set.json", R"({"type": "LevelDataSet", "defaultDatabaseJson": "Test/Default",
        "levelDatabaseJsons": [{"levelDatabaseName": "ZelStandardLevels", "database": "Test/Broken"}]})");
    const auto set = Content::Load<LevelDataSet>("Test/Set");
    testing::LogCapture log;
    EXPECT_THAT(set->GetLevelData(LevelDatabaseName::ZelStandardLevels).RandomLevels(),
                ElementsAre("Default"));
    EXPECT_THAT(log.lines, ElementsAre("error: Invalid LevelData :: Broken"));
}

TEST_F(LevelDatabases, ABrokenDefaultLeavesAnEmptyDatabase) {
    AddDatabase("{");
    testing::LogCapture log;
    // With the default itself unreadable there is nothing left to fall back to, so the caller gets
    // a database with both counts at zero and one error line instead of a failure.
    const LevelData data = Content::Load<LevelDataSet>("Test/Set")->GetLevelData(LevelDatabaseName::Default);
    EXPECT_EQ(data.StandardLevelCount(), 0);
    EXPECT_EQ(data.RandomLevelCount(), 0);
    EXPECT_THAT(log.lines, ElementsAre("error: Invalid LevelData :: Default"));
}

TEST(LevelDatabaseSettings, NamesMustMatchExactly) {
    // A number is not accepted as a name: "2" gives Default, just as a wrong case or an empty text
    // does.
    const std::pair<const char*, LevelDatabaseName> cases[] = {
        {"DefaultEasierOnboarding", LevelDatabaseName::DefaultEasierOnboarding},
        {"ZelRandomOnly", LevelDatabaseName::ZelRandomOnly},
        {"zelrandomonly", LevelDatabaseName::Default},
        {"", LevelDatabaseName::Default},
        {"2", LevelDatabaseName::Default}};
    for (const auto& [name, expected] : cases) {
        const LevelDatabaseSettings settings{.enabled = true, .databaseName = name};
        EXPECT_EQ(settings.ParsedDatabaseName(), expected) << name;
    }
}

TEST(SubtractiveRandom, ASeedAlwaysGivesItsSequenceAndSeedsDiffer) {
    std::vector<int> first, again, other;
    // Generators a and b share the seed 7 and are drawn from in turn, so state shared between
    // instances would make their sequences differ.
    SubtractiveRandom a(7), b(7), c(8);
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.Next(1000));
        again.push_back(b.Next(1000));
        other.push_back(c.Next(1000));
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_TRUE(std::ranges::all_of(first, [](int n) { return n >= 0 && n < 1000; }));
    // A hundred even draws from 1000 values give about 95 different ones, so 80 leaves room for
    // chance repeats while still catching a short cycle.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 80u) << "the draws spread";
    // Pinned: a change to the sequence would move every generated level of every player.
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    SubtractiveRandom negative(-7);
    // The bound must be the same 1000 as in the loop above, since first[0] was drawn with it.
    EXPECT_EQ(negative.Next(1000), first[0]) << "the seed's sign does not count";
}

} // namespace
} // namespace fortsack
