/*
 * Covers the two SQLite files behind the leaderboards and texts: how they are built from SQL in
 * the content, when a new version replaces them, and what the queries return. Adding the LocalDB
 * component does the file work at once, so a test prepares content, preferences and leftover files
 * first and wakes it afterwards. Most query tests replace the shipped SQL with small boards whose
 * scores are known. Some open a second connection to the same file to change or inspect it behind
 * LocalDB's back.
 */
#include "services/database/LocalDB.h"

#include "app/KvPlayerData.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/LogCapture.h"
#include "services/AppVersion.h"
#include "services/DataDirectory.h"
#include "services/database/Database.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace fortsack {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Builds the script for one leaderboard table. Ids count from 1 in the order given, so scores
// {500, 400} become rows (1, 'P1', 'CN', 500) and (2, 'P2', 'CN', 400). An empty list leaves a
// table without rows.
std::string Board(std::string_view table, const std::vector<int>& scores) {
    std::string sql = "CREATE TABLE " + std::string(table) +
                      " (id INTEGER PRIMARY KEY, username TEXT, country TEXT, score INTEGER);\n";
    for (std::size_t i = 0; i < scores.size(); ++i)
        sql += "INSERT INTO " + std::string(table) + " VALUES (" + std::to_string(i + 1) + ", 'P" +
               std::to_string(i + 1) + "', 'CN', " + std::to_string(scores[i]) + ");\n";
    return sql;
}

// 100 players scoring 1000, 990, … 10.
std::vector<int> HundredPlayers() {
    std::vector<int> scores;
    for (int score = 1000; score >= 10; score -= 10)
        scores.push_back(score);
    return scores;
}

// The helpers work on the files in this test's own data directory. UseBoards has to come before
// Wake, because the files are built from the content when the component is added.
class LocalDBTest : public testing::DataDirectoryTest {
protected:
    LocalDB& Wake() { return Node::Create("LocalDB").Add<LocalDB>(); }

    // The directory already ends in a slash.
    std::string PathOf(std::string_view file) const { return directory + std::string(file); }

    // Leaves a marker table in a working file, so a test can tell whether it was replaced.
    void Mark(std::string_view file) {
        // The connection is a temporary, gone when the statement ends, so it isn't open when
        // LocalDB next wakes.
        Database(PathOf(file)).ExecuteScript("CREATE TABLE Marker (x INTEGER);");
    }
    bool IsMarked(std::string_view file) {
        // Asks SQLite's own list of tables, so a missing marker gives no rows instead of an error.
        return !Database(PathOf(file)).Query("SELECT name FROM sqlite_master WHERE name = 'Marker'").empty();
    }

    // Classic scores go to the player file and survival scores to the local file, which also needs
    // the Localization table. That table starts empty here.
    void UseBoards(const std::vector<int>& classic, const std::vector<int>& survival) {
        Content::AddFile("Databases/Fortsack-PlayerDB-001.sql", Board("Player", classic));
        Content::AddFile(
            "Databases/Fortsack-LocalDB.sql",
            Board("SurvivalPlayer", survival) +
                "CREATE TABLE Localization (key TEXT, en TEXT, zhHans TEXT, zhHant TEXT, fr TEXT, de "
                "TEXT, it TEXT, ja TEXT, ko TEXT, pt TEXT, ru TEXT, es TEXT, sv TEXT, id TEXT, "
                "description TEXT, used_num INTEGER);");
    }

    // Keeps the list's order, so comparing the result checks sorting as well as content.
    static std::vector<int> Scores(const LocalDB::LeaderboardData& data) {
        std::vector<int> scores;
        for (const LocalDB::Player& player : data.playerList)
            scores.push_back(player.score);
        return scores;
    }
    static std::vector<int> Places(const LocalDB::LeaderboardData& data) {
        std::vector<int> places;
        for (const LocalDB::Player& player : data.playerList)
            places.push_back(player.place);
        return places;
    }
};

TEST_F(LocalDBTest, FirstUseBuildsBothFilesFromTheGamesSql) {
    LocalDB& database = Wake();
    EXPECT_EQ(LocalDB::instance.Get(), &database);
    EXPECT_TRUE(fs::exists(PathOf(LocalDB::PlayerFile)));
    EXPECT_TRUE(fs::exists(PathOf(LocalDB::LocalFile)));
    // The file is first written under a ".tmp" name, and nothing of that may remain after success.
    EXPECT_FALSE(fs::exists(PathOf(std::string(LocalDB::LocalFile) + ".tmp")));
    EXPECT_EQ(Preferences::GetString("last_app_version"), AppVersion());
    // Nobody can score above the largest int, so it takes first place on a board that can be read.
    EXPECT_EQ(database.GetLeaderboardPlace(std::numeric_limits<int>::max()), 1);
    EXPECT_GT(database.GetLeaderboardPlace(0), 100) << "the seeded board has players";
    EXPECT_FALSE(database.GetSurvivalLeaderboard(10, 20).playerList.empty());
    EXPECT_EQ(database.GetLocalizationForKey("default-username")->zhHans, "你");
}

TEST_F(LocalDBTest, ANewVersionReplacesOnlyTheReferenceFile) {
    // The first instance builds the files and is taken away, and a frame runs before they are
    // changed from outside.
    Wake().Destroy();
    Engine::RunFrame(1 / 60.f);
    Mark(LocalDB::LocalFile);
    Mark(LocalDB::PlayerFile);
    // Differs from the running version, which is what makes the next wake replace the reference
    // file.
    Preferences::SetString("last_app_version", "0.9.0");
    Wake();
    EXPECT_FALSE(IsMarked(LocalDB::LocalFile));
    EXPECT_TRUE(IsMarked(LocalDB::PlayerFile)) << "the players' grown scores are kept";
    EXPECT_EQ(Preferences::GetString("last_app_version"), AppVersion());
}

TEST_F(LocalDBTest, AFirstRunWithoutAStoredVersionKeepsAFoundFile) {
    Wake().Destroy();
    Engine::RunFrame(1 / 60.f);
    Mark(LocalDB::LocalFile);
    // With no stored version there is nothing to compare, and a file that is already there counts
    // as good.
    Preferences::Delete("last_app_version");
    Wake();
    EXPECT_TRUE(IsMarked(LocalDB::LocalFile));
}

TEST_F(LocalDBTest, AnEmptyFileIsBuiltAgain) {
    Database(PathOf(LocalDB::PlayerFile)); // Opening creates an empty file, as a failed copy could leave.
    ASSERT_TRUE(fs::exists(PathOf(LocalDB::PlayerFile)));
    // A board that can't be read answers 1000001, so first place shows that the table was really
    // built.
    EXPECT_EQ(Wake().GetLeaderboardPlace(std::numeric_limits<int>::max()), 1);
}

TEST_F(LocalDBTest, AFailedCopyStoresNoVersionSoTheNextStartTriesAgain) {
    Preferences::SetString("last_app_version", "0.9.0");
    // A directory sitting at the temporary file's path makes the copy fail, because no file can be
    // written there.
    fs::create_directory(PathOf(std::string(LocalDB::LocalFile) + ".tmp"));
    testing::LogCapture log;
    Wake();
    // The old version stays stored, so the next start still sees a difference and copies again.
    EXPECT_EQ(Preferences::GetString("last_app_version"), "0.9.0");
    EXPECT_THAT(log.lines, ::testing::Contains(HasSubstr("Copy Fail with Exception")));
    EXPECT_THAT(log.lines,
                ::testing::Not(::testing::Contains(HasSubstr("Fortsack-LocalDB.db: copied from"))));
}

TEST_F(LocalDBTest, TheClassicWindowRunsFromEightAboveTheNewPlaceToBelowTheOld) {
    UseBoards(HundredPlayers(), {});
    LocalDB& database = Wake();

    // The old score is 705 and the new one 905. Counting rows from 0, the old place is row 30
    // (score 700) and the new one row 10 (score 900), so the window runs from row 2 to row 32.
    const LocalDB::LeaderboardData rising = database.GetLeaderboard(705, 905);
    // Old place: 30 players above 705; new place: 10 above 905. The window starts 8 rows above the new one.
    EXPECT_EQ(rising.playerList.front().score, 980);
    EXPECT_EQ(rising.playerList.back().score, 680) << "two rows below the old place";
    // Both indexes count from the window's first row, row 2: the new place is 10 - 2 = 8 and the
    // old one 30 - 2 = 28.
    EXPECT_EQ(rising.toIndex, 8);
    EXPECT_EQ(rising.fromIndex, 30 - 10 + 8);
    // Places also count a crowd that isn't in the table, worked out from the old score. For 705
    // that is roughly 194,800 players, and the row with 980 is third on the board itself.
    const int extra = static_cast<int>(std::nearbyint(std::pow(1 - 705 / 270000.f, 10.f) * 200000));
    EXPECT_EQ(rising.playerList.front().place, 3 + extra);

    EXPECT_EQ(Scores(database.GetLeaderboard(0, 0)), Scores(database.GetLeaderboard(1, 1)))
        << "0 counts as 1";
    // A new score below the old one is treated as equal to it, so the window never runs downwards.
    EXPECT_EQ(Scores(database.GetLeaderboard(500, 300)), Scores(database.GetLeaderboard(500, 500)));

    // Nobody is above 5000, so eight rows higher would be row -8. The window starts at row 0
    // instead.
    const LocalDB::LeaderboardData top = database.GetLeaderboard(995, 5000);
    EXPECT_EQ(top.toIndex, 0);
    EXPECT_EQ(top.playerList.front().score, 1000);
}

TEST_F(LocalDBTest, ALongWindowIsCutAtFiftyOneRows) {
    UseBoards(HundredPlayers(), {});
    // 60 players are above 405, so the window would run from row 0 to row 62, which is 63 rows.
    // After the cut the old place can't stay at 60 and moves to 48, inside the 51 rows that are
    // left.
    const LocalDB::LeaderboardData data = Wake().GetLeaderboard(405, 5000);
    EXPECT_EQ(data.playerList.size(), 51u);
    EXPECT_EQ(data.fromIndex, 48) << "three rows above the end";
    EXPECT_EQ(data.toIndex, 0);
}

TEST_F(LocalDBTest, APlayerBelowEveryRowGetsIndexesInsideTheList) {
    UseBoards(HundredPlayers(), {});
    LocalDB& database = Wake();
    // All 100 rows are above these scores, so the player's place is row 100, one past the last.
    // With a window starting at row 92 that would be index 8 in a list of 8 rows, which is why the
    // indexes must be held below the size.
    for (const auto& [score, newScore] : {std::pair{1, 1}, {1, 5}, {2, 9}}) {
        const LocalDB::LeaderboardData data = database.GetLeaderboard(score, newScore);
        // Stops here on an empty list, since back() below needs at least one row.
        ASSERT_FALSE(data.playerList.empty());
        EXPECT_LT(data.fromIndex, static_cast<int>(data.playerList.size())) << score;
        EXPECT_LT(data.toIndex, static_cast<int>(data.playerList.size())) << score;
        EXPECT_EQ(data.playerList.back().score, 10);
    }
}

TEST_F(LocalDBTest, ABoardThatCantBeReadGivesAnEmptyAnswer) {
    UseBoards(HundredPlayers(), {});
    LocalDB& database = Wake();
    // Dropped through a second connection once LocalDB is up, so the query itself fails and not
    // the building of the file.
    Database(PathOf(LocalDB::PlayerFile)).ExecuteScript("DROP TABLE Player;");
    testing::LogCapture log;
    const LocalDB::LeaderboardData data = database.GetLeaderboard(10, 20);
    EXPECT_TRUE(data.playerList.empty());
    EXPECT_EQ(data.fromIndex, 0);
    // The answer for an unreadable board is a place far down, not 0 or an exception.
    EXPECT_EQ(database.GetLeaderboardPlace(10), 1000001);
    EXPECT_THAT(log.lines, ::testing::Contains(HasSubstr("MySQL error: ")));
}

TEST_F(LocalDBTest, ThePlayersBestRowIsPlacedAmongTheSurvivors) {
    UseBoards({}, {500, 400, 300, 200, 100});
    LocalDB& database = Wake();
    KvPlayerData::username("Sandy");
    struct Case {
        int best;
        std::vector<int> scores;
        std::vector<int> places;
    };
    // A best of 450 gets a row of its own between 500 and 400 and moves the later places down by
    // one. No row is added for 0, for 400, which equals a score on the board, or for 900, which is
    // above the leader.
    for (const Case& c : {Case{450, {500, 450, 400, 300, 200, 100}, {1, 2, 3, 4, 5, 6}},
                          Case{0, {500, 400, 300, 200, 100}, {1, 2, 3, 4, 5}},
                          Case{400, {500, 400, 300, 200, 100}, {1, 2, 3, 4, 5}},
                          Case{900, {500, 400, 300, 200, 100}, {1, 2, 3, 4, 5}}}) {
        KvPlayerData::bestSurvivalScore(c.best);
        // A new score of 2000 leaves no unseen crowd ahead, so places start at 1.
        const LocalDB::LeaderboardData data = database.GetSurvivalLeaderboard(0, 2000);
        EXPECT_EQ(Scores(data), c.scores) << c.best;
        EXPECT_EQ(Places(data), c.places) << c.best;
    }
    KvPlayerData::bestSurvivalScore(450);
    // Row 1 is the player's own, right after the 500, and carries the stored user name.
    EXPECT_EQ(database.GetSurvivalLeaderboard(0, 2000).playerList[1].username, "Sandy");
}

TEST_F(LocalDBTest, DailyGrowthLeavesStrongPlayersAloneForAWeakOne) {
    // Ids 1 to 10 get 20000. The resize keeps them and adds ids 11 to 20 with 500.
    std::vector<int> scores(10, 20000);
    scores.resize(20, 500);
    UseBoards(scores, {});
    LocalDB& database = Wake();
    database.IncrementFakeScores(3);
    // Reads through a connection of its own, so it sees what was written to the file.
    Database check(PathOf(LocalDB::PlayerFile));
    EXPECT_EQ(Database::Integer(check.Query("SELECT COUNT(*) FROM Player WHERE score = 20000")[0][0]), 10);
    EXPECT_GE(Database::Integer(check.Query("SELECT COUNT(*) FROM Player WHERE score = 500")[0][0]), 8)
        << "one group of ten ids moves at most";
}

TEST_F(LocalDBTest, TextsAreUpdatedWithBoundValuesOnly) {
    UseBoards({}, {});
    LocalDB& database = Wake();
    // Key and text both contain quotes that would end an SQL string early. They must come back
    // unchanged, and since the table was empty the update has to create the row.
    database.UpdateLocalization("it's", "zh-Hans", "它'); DROP TABLE Localization; --");
    const auto row = database.GetLocalizationForKey("it's");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->zhHans, "它'); DROP TABLE Localization; --");
    EXPECT_EQ(row->used_num, 1);

    testing::LogCapture log;
    // The language chooses the column, and SQL can't bind a column name as a value. An unknown
    // language must therefore end in a logged error, with the table and its row still there.
    database.UpdateLocalization("it's", "zh; DROP TABLE Localization", "x");
    EXPECT_THAT(log.lines, ::testing::Contains(HasSubstr("MySQL error: ")));
    EXPECT_TRUE(database.GetLocalizationForKey("it's"));
}

} // namespace
} // namespace fortsack
