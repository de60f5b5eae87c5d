#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/database/Database.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// The two local databases behind the simulated leaderboards: the reference file (the survival board and a
/// table of texts) and the file of the classic board's players, whose scores grow day by day. Each is built
/// from the game's SQL into the player's data directory on first use; the reference file is built again when
/// the game's version changes. A query that fails gives an empty answer.
class LocalDB final : public Component {
public:
    static constexpr std::string_view LocalFile = "Fortsack-LocalDB.db";
    static constexpr std::string_view PlayerFile = "Fortsack-PlayerDB-001.db";

    /// One database file and its connection.
    struct DBInfo {
        std::string filename;
        /// The resource path of the SQL that builds the file.
        std::string streamingPath;
        std::string persistentPath;
        /// The tables that the game reads from it.
        std::vector<std::string> tables;
        /// Built in this run.
        bool isNew = false;
        std::unique_ptr<Database> connection;
    };

    /// A row of a board.
    struct Player {
        int id = 0;
        std::string username;
        std::string country;
        int score = 0;
        /// The rank shown; not stored.
        int place = 0;
    };

    /// A window of a board around the player: the row at `fromIndex` holds the player's old place, the one
    /// at `toIndex` the new place. Both are indexes into `playerList`, or 0 when it is empty.
    struct LeaderboardData {
        std::vector<Player> playerList;
        int fromIndex = 0;
        int toIndex = 0;
    };

    /// A row of the table of texts: a key with a text per language.
    struct Localization {
        std::string key, en, zhHans, zhHant, fr, de, it, ja, ko, pt, ru, es, sv, id, description;
        int used_num = 0;
    };

    LocalDB();
    ~LocalDB() override;

    void Wake() override;

    /// The classic board around a score that rises from `myScore` to `myNewScore`.
    LeaderboardData GetLeaderboard(int myScore, int myNewScore);
    /// The survival board, with the player's own best row placed among the others.
    LeaderboardData GetSurvivalLeaderboard(int myScore, int myNewScore);
    /// 1 for the best score; 1000001 when the board can't be read.
    int GetLeaderboardPlace(int myScore);
    /// Lets the seeded players' scores grow for the days since the last run day.
    void IncrementFakeScores(int days);
    std::optional<Localization> GetLocalizationForKey(std::string_view key);
    /// Sets one language's text of a key, adding the key when it is new.
    void UpdateLocalization(std::string_view key, std::string_view language, std::string_view val);
    /// Deletes both working files.
    void ClearPersistent();

    static inline Ref<LocalDB> instance;

    DBInfo localDB;
    DBInfo playerDB;

private:
    static DBInfo MakeInfo(std::string_view filename, std::vector<std::string> tables);
    /// Whether the working file is in place afterwards.
    static bool CopyToPersistent(DBInfo& info, bool replaceExisting);
    /// Renames a damaged file to a name nothing has used, and says so.
    static void SetAside(const DBInfo& info, std::string_view problem);
    static void Open(DBInfo& info);
    /// The packaged copy, built in memory. Throws `DatabaseError` when it can't be.
    static std::unique_ptr<Database> Reference(const DBInfo& info);

    /// The rows, or none with the error logged.
    static std::optional<std::vector<Database::Row>>
    Run(DBInfo& info, std::string_view sql, std::initializer_list<Database::Value> parameters = {});
    static std::optional<int> CountAbove(DBInfo& info, std::string_view table, int score);
    static std::vector<Player> Fetch(DBInfo& info, std::string_view table, int offset, int count);

    /// The rows of a leaderboard that show the player's climb from `score` to `newScore`: the board's indices
    /// of the two places, the place of the first row fetched less one (`offset`), and the rows.
    struct Climb {
        LeaderboardData data;
        int offset = 0;
        std::vector<Player> fetched;
    };
    /// Nothing when either place can't be read.
    static std::optional<Climb> FetchClimb(DBInfo& info, std::string_view table, int score, int newScore);
};

} // namespace fortsack
