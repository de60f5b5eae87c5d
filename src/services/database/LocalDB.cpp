/*
 * Prepares two SQLite files in the data directory and answers leaderboard and text lookups from
 * them. Wake describes each file, puts it in place and then opens it; until that is done the
 * queries find no connection. All SQL on the working connections goes through Run, which turns a
 * failure into nullopt, and the callers turn that into an empty or fallback answer. A board is
 * read by counting the rows above the old and the new score, choosing a window from the two
 * counts, fetching it, and then numbering the rows and bounding the indexes.
 */
#include "services/database/LocalDB.h"

#include "app/KvPlayerData.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "services/AppVersion.h"
#include "services/LumoQuib.h"
#include "services/database/DatabaseScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace fortsack {
namespace {

constexpr std::string_view VersionKey = "last_app_version";
constexpr std::string_view SqlFolder = "Databases/";

// The window of a board starts this many rows above the player's new place.
constexpr int RowsAbove = 8;
// It ends this many rows below the player's old place.
constexpr int RowsBelow = 3;
// Longer windows are cut to their first rows, the ones with the highest scores, and the index of
// the old place is then moved to fit.
constexpr int MostRows = 51;
// A place that no board reaches: the answer when a board can't be read.
constexpr int NoPlace = 1000001;
// Players better than the seeded ones on the survival board stand here.
constexpr int UnrankedSurvivalScore = 1000000;

// An unseen crowd ahead of a weak player: `top` players for a score of 0, none from `limit` on.
struct ExtraCrowd {
    float limit;
    // The higher it is, the faster the crowd thins out as the score rises.
    float exponent;
    float top;
};
constexpr ExtraCrowd ClassicCrowd{270000, 10, 200000};
constexpr ExtraCrowd SurvivalCrowd{1800, 20, 421079};

// Daily growth of the seeded classic board.
constexpr int GrowthGroups = 10;
constexpr int WeakGrowth = 3000;
constexpr int StrongGrowth = 30000;
constexpr int StrongScoreFrom = 10000;
constexpr int StrongPlayerTotal = 100000;
constexpr int NearPlace = 9;
constexpr int NearGrowth = 5000;
constexpr int NearWindow = 40000;
constexpr int TopPlace = 3;
constexpr int TopPlayers = 5;
constexpr int TopGrowthPerDay = 5000;

// Scales the crowd by the distance still missing to the limit, raised to the exponent. For the
// classic crowd a score of 135000 gives a share of 0.5, and 0.5 to the 10th times 200000 is 195.3,
// so 195 players. The callers raise negative scores first, which keeps the share at 1 or less.
int ExtraPlace(const ExtraCrowd& crowd, int score) {
    // Past the limit the share would be negative, and with an even exponent the crowd would grow
    // again.
    if (static_cast<float>(score) >= crowd.limit)
        return 0;
    const float share = 1 - static_cast<float>(score) / crowd.limit;
    const float crowdSize = static_cast<float>(std::pow(share, crowd.exponent)) * crowd.top;
    // Halves go to the even neighbour, as the default rounding mode does.
    return static_cast<int>(std::nearbyint(crowdSize));
}

// The window's first row and where the old and new places fall in it.
struct Window {
    int offset;
    int fromIndex;
    int toIndex;
    int count;
};

// Both places are counts of better rows, so they are also zero-based row numbers in the sorted
// board. A climb from 40 to 20 gives offset 12, fromIndex 28, toIndex 8 and a count of 31.
Window WindowFor(int placeOld, int placeNew) {
    Window window{placeNew - RowsAbove, placeOld - placeNew + RowsAbove, RowsAbove, 0};
    // Near the top there aren't enough rows above, so the window starts at row 0 and the places
    // themselves are the indexes. A climb from 9 to 5 gives indexes 9 and 5 and a count of 12.
    if (window.offset < 0)
        window = {0, placeOld, placeNew, 0};
    // Worked out after the offset is final, so the window's end depends on the old place alone.
    window.count = placeOld + RowsBelow - window.offset;
    return window;
}

// Indexes that the screen reads must name a row, also for a player below every row.
void KeepInRange(LocalDB::LeaderboardData& data) {
    // For an empty list the size less one is -1; raising it to 0 keeps the bounds of the clamp in
    // order and makes both indexes 0.
    const int last = std::max(0, static_cast<int>(data.playerList.size()) - 1);
    data.fromIndex = std::clamp(data.fromIndex, 0, last);
    data.toIndex = std::clamp(data.toIndex, 0, last);
}

// SQLite integers have 64 bits. A value outside the range of int stops at the nearest limit
// instead of wrapping to an unrelated number.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The text columns of the table of texts, by the language codes that name them.
struct Column {
    std::string_view language;
    std::string_view name;
    // A member pointer lets one loop fill all the text fields of a row.
    std::string LocalDB::Localization::*field;
};
// The order matters: GetLocalizationForKey builds its SELECT from this list and reads the results
// back by the same positions. The description is listed like a language, so UpdateLocalization can
// set it too.
const std::array<Column, 14> TextColumns{{
    {"en", "en", &LocalDB::Localization::en},
    {"zh-Hans", "zhHans", &LocalDB::Localization::zhHans},
    {"zh-Hant", "zhHant", &LocalDB::Localization::zhHant},
    {"fr", "fr", &LocalDB::Localization::fr},
    {"de", "de", &LocalDB::Localization::de},
    {"it", "it", &LocalDB::Localization::it},
    {"ja", "ja", &LocalDB::Localization::ja},
    {"ko", "ko", &LocalDB::Localization::ko},
    {"pt", "pt", &LocalDB::Localization::pt},
    {"ru", "ru", &LocalDB::Localization::ru},
    {"es", "es", &LocalDB::Localization::es},
    {"sv", "sv", &LocalDB::Localization::sv},
    {"id", "id", &LocalDB::Localization::id},
    {"description", "description", &LocalDB::Localization::description},
}};

} // namespace

LocalDB::LocalDB() = default;
LocalDB::~LocalDB() = default;

void LocalDB::Wake() {
    // A second component switches its node off and leaves its own two DBInfo members unfilled;
    // callers are meant to go through the instance.
    if (instance && instance.Get() != this) {
        GetNode().SetActive(false);
        return;
    }
    instance = this;
    Log::Info("••••••••••••••••• Local DB ••••••••••••••••••••");
    localDB = MakeInfo(LocalFile, {"SurvivalPlayer", "Localization"});
    playerDB = MakeInfo(PlayerFile, {"Player"});

    const std::string running(AppVersion());
    // With nothing stored the running version is the default, so a first run doesn't count as a
    // version change.
    const std::string stored = Preferences::GetString(VersionKey, running);
    Log::Info("Last version:{} this version:{}", stored, running);

    // Never replaced for a new version, because this file holds the scores that
    // IncrementFakeScores has changed.
    CopyToPersistent(playerDB, false);
    Open(playerDB);
    // The version is stored only once the reference file is in place, so a failed copy is tried again.
    if (CopyToPersistent(localDB, stored != running))
        Preferences::SetString(VersionKey, running);
    Open(localDB);
}

// The script's path is the file name without its last extension, under the SQL folder:
// "Fortsack-LocalDB.db" gives "Databases/Fortsack-LocalDB". The data directory and the name are
// joined as they are, with no separator added.
LocalDB::DBInfo LocalDB::MakeInfo(std::string_view filename, std::vector<std::string> tables) {
    DBInfo info;
    info.filename = filename;
    info.tables = std::move(tables);
    info.streamingPath = std::string(SqlFolder) + std::string(filename.substr(0, filename.rfind('.')));
    info.persistentPath = Device::Get().DataDirectory() + std::string(filename);
    Log::Info("persistentPath:{}", info.persistentPath);
    return info;
}

// Keeps a working file that passes the check, moves one that doesn't out of the way, and builds a
// file where none is left. The build happens under a temporary name. False means that this call
// could not confirm or make the file; without a data directory that is the answer at once.
bool LocalDB::CopyToPersistent(DBInfo& info, bool replaceExisting) {
    if (Device::Get().DataDirectory().empty())
        return false;
    Disk& disk = Device::Get().DataDisk();
    try {
        if (replaceExisting)
            disk.Remove(info.persistentPath);
        if (disk.Exists(info.persistentPath)) {
            // A file damaged by a failing disk, or left without the tables and columns that the packaged
            // copy has, is built again; what was in it is kept beside it.
            const std::string problem = Database(info.persistentPath).Problem(info.tables, *Reference(info));
            if (problem.empty()) {
                Log::Info("{}: db was found in {}", info.filename, info.persistentPath);
                return true;
            }
            // The two databases used for the check were temporaries of the statement above, so
            // they are gone before the file is renamed.
            SetAside(info, problem);
        }
    } catch (const std::exception& error) {
        // A missing packaged script also ends here when a working file exists, because Reference
        // throws; that file is then left where it is.
        Log::Error("{}: Copy Fail with Exception {}", info.filename, error.what());
        return false;
    }

    info.isNew = true;
    Log::Info("{} was not in persistentPath, copy now!", info.filename);
    const std::shared_ptr<DatabaseScript> script = Content::Find<DatabaseScript>(info.streamingPath);
    Log::Info("{} db loaded", info.filename);
    const std::string* sql = script ? &script->Sql() : nullptr;
    if (!sql || sql->empty()) {
        Log::Error("{}: Could not load DataBase from {}", info.filename, info.streamingPath);
        return false;
    }
    Log::Info("{}: bytes:{}", info.filename, sql->size());
    const std::string temporary = info.persistentPath + ".tmp";
    try {
        // A temporary file left by an interrupted run would otherwise be opened with its old
        // tables, and the script would run on top of them.
        disk.Remove(temporary);
        {
            // The inner block ends the connection's life before the rename, so no open handle is
            // left on the file that moves.
            Database building(temporary);
            building.ExecuteScript(*sql);
            if (!building.HasTables())
                throw DatabaseError("the SQL makes no table");
        }
        // Renaming comes last, so a script that fails halfway never leaves a partial database
        // under the working name.
        disk.Rename(temporary, info.persistentPath);
    } catch (const std::exception& error) {
        Log::Error("{}: Copy Fail with Exception {}", info.filename, error.what());
        try {
            disk.Remove(temporary);
        } catch (const std::exception&) {
            // Nothing more can be done about a file the disk won't delete; the next start replaces it.
        }
        return false;
    }
    Log::Info("{}: copied from {} to {}", info.filename, info.streamingPath, info.persistentPath);
    return true;
}

// Tries ".damaged" first, then ".damaged2", ".damaged3" and so on, so earlier damaged copies are
// kept. An exception from the rename reaches CopyToPersistent, which gives up on the file rather
// than building over it.
void LocalDB::SetAside(const DBInfo& info, std::string_view problem) {
    Disk& disk = Device::Get().DataDisk();
    std::string aside = info.persistentPath + ".damaged";
    for (int number = 2; disk.Exists(aside); ++number)
        aside = info.persistentPath + ".damaged" + std::to_string(number);
    Log::Error("{} is damaged ({}); it is set aside as {} and made again", info.filename, problem, aside);
    disk.Rename(info.persistentPath, aside);
}

// On failure the connection stays null. Nothing is thrown to Wake, and later queries are answered
// by the check in Run.
void LocalDB::Open(DBInfo& info) {
    try {
        // Without a data directory nothing is kept: the packaged copy serves this run from memory.
        info.connection = Device::Get().DataDirectory().empty()
                              ? Reference(info)
                              : std::make_unique<Database>(info.persistentPath);
    } catch (const std::exception& error) {
        Log::Error("MySQL error: {}", error.what());
    }
}

// Builds a new database on each call. It serves as the pattern for checking a working file and,
// without a data directory, as the live connection, whose changes end with the run.
std::unique_ptr<Database> LocalDB::Reference(const DBInfo& info) {
    const std::shared_ptr<DatabaseScript> script = Content::Find<DatabaseScript>(info.streamingPath);
    if (!script || script->Sql().empty())
        throw DatabaseError("there is no packaged copy at " + info.streamingPath);
    auto database = std::make_unique<Database>(":memory:");
    database->ExecuteScript(script->Sql());
    return database;
}

// An empty vector means that the statement ran and gave no rows, as an UPDATE does; nullopt means
// that it could not run. Callers that must tell these apart test the optional first.
std::optional<std::vector<Database::Row>> LocalDB::Run(DBInfo& info, std::string_view sql,
                                                       std::initializer_list<Database::Value> parameters) {
    if (!info.connection) {
        Log::Error("MySQL error: {} is not open", info.filename);
        return std::nullopt;
    }
    try {
        return info.connection->Query(sql, parameters);
    } catch (const std::exception& error) {
        Log::Error("MySQL error: {}", error.what());
        return std::nullopt;
    }
}

// Counts strictly better scores, so equal scores share a place. With 500, 300, 300 and 100 on the
// board, a score of 300 gives 1, which is also the index of the first 300 in descending order.
std::optional<int> LocalDB::CountAbove(DBInfo& info, std::string_view table, int score) {
    // A table name can't be a bound parameter, so it is joined into the text. It must come from a
    // literal in the code, as it does at each call here, and not from outside input.
    const std::string sql = "SELECT COUNT(*) AS place FROM " + std::string(table) + " WHERE score > ?";
    const auto rows = Run(info, sql, {std::int64_t{score}});
    if (!rows || rows->empty() || rows->front().empty())
        return std::nullopt;
    return ClampToInt(Database::Integer(rows->front().front()));
}

std::vector<LocalDB::Player> LocalDB::Fetch(DBInfo& info, std::string_view table, int offset, int count) {
    const std::string sql = "SELECT id, username, country, score FROM " + std::string(table) +
                            " ORDER BY score DESC LIMIT ? OFFSET ?";
    std::vector<Player> players;
    // SQLite reads a negative LIMIT as no limit at all, so a negative count is raised to 0. A
    // failed query leaves the list empty, just like a window without rows.
    if (const auto rows = Run(info, sql, {std::int64_t{std::max(count, 0)}, std::int64_t{offset}}))
        for (const Database::Row& row : *rows)
            players.push_back({ClampToInt(Database::Integer(row[0])), Database::Text(row[1]),
                               Database::Text(row[2]), ClampToInt(Database::Integer(row[3]))});
    return players;
}

// Expects newScore to be no lower than score, which both callers ensure. The new place is then
// never below the old one, and the window's count is at least 3.
std::optional<LocalDB::Climb> LocalDB::FetchClimb(DBInfo& info, std::string_view table, int score,
                                                  int newScore) {
    const std::optional<int> placeOld = CountAbove(info, table, score);
    const std::optional<int> placeNew = CountAbove(info, table, newScore);
    if (!placeOld || !placeNew)
        return std::nullopt;
    const Window window = WindowFor(*placeOld, *placeNew);
    Climb climb;
    climb.data.fromIndex = window.fromIndex;
    climb.data.toIndex = window.toIndex;
    climb.offset = window.offset;
    climb.fetched = Fetch(info, table, window.offset, window.count);
    return climb;
}

// Counts only the stored rows; the extra crowd that GetLeaderboard adds to its places is not
// included.
int LocalDB::GetLeaderboardPlace(int myScore) {
    const std::optional<int> above = CountAbove(playerDB, "Player", myScore);
    return above ? *above + 1 : NoPlace;
}

LocalDB::LeaderboardData LocalDB::GetLeaderboard(int myScore, int myNewScore) {
    const int score = std::max(myScore, 1);
    // A new score below the old one is raised to it, so the board shows a climb or a standstill,
    // never a fall.
    const int newScore = std::max(myNewScore, score);
    std::optional<Climb> climb = FetchClimb(playerDB, "Player", score, newScore);
    if (!climb)
        return {};
    LeaderboardData& data = climb->data;
    const std::vector<Player>& fetched = climb->fetched;

    // Taken once, from the old score, and added to each row alike, so the places in the window
    // stay consecutive.
    const int extraPlace = ExtraPlace(ClassicCrowd, score);
    Log::Info("extraPlace:{}", extraPlace);
    for (std::size_t i = 0; i < fetched.size() && i < MostRows; ++i) {
        Player player = fetched[i];
        // The offset counts from 0 and places from 1. With offset 12 and 195 extra players the
        // first row shows place 208.
        player.place = climb->offset + 1 + static_cast<int>(i) + extraPlace;
        data.playerList.push_back(std::move(player));
    }
    // Keeps the old place as far from the end of the cut list as it was from the end of the
    // fetched rows. With 91 rows fetched and fromIndex 88, the index becomes 48 of 51, three from
    // the end both times.
    if (data.playerList.size() == MostRows)
        data.fromIndex += MostRows - static_cast<int>(fetched.size());
    KeepInRange(data);
    // The data is a reference into the climb, so without the move the whole list would be copied.
    return std::move(data);
}

LocalDB::LeaderboardData LocalDB::GetSurvivalLeaderboard(int myScore, int myNewScore) {
    const int score = std::max(myScore, 0);
    const int newScore = std::max(myNewScore, score);
    std::optional<Climb> climb = FetchClimb(localDB, "SurvivalPlayer", score, newScore);
    if (!climb)
        return {};
    LeaderboardData& data = climb->data;
    const std::vector<Player>& fetched = climb->fetched;

    // Unlike the classic board, this one sizes the crowd by the new score.
    const int extraPlace = ExtraPlace(SurvivalCrowd, newScore);
    Log::Info("extraPlace:{}", extraPlace);
    const int own =
        KvPlayerData::bestSurvivalScore() > 0 ? KvPlayerData::bestSurvivalScore() : UnrankedSurvivalScore;
    int inserted = 0;
    for (std::size_t i = 0; i < fetched.size() && i < MostRows; ++i) {
        const int place = climb->offset + 1 + static_cast<int>(i) + extraPlace;
        // The own row goes in once, between a strictly better and a strictly worse neighbour. It
        // is left out when it would come before the first row or after the last one read, or when
        // a neighbour has the same score.
        if (!inserted && i > 0 && fetched[i].score < own && fetched[i - 1].score > own) {
            data.playerList.push_back({0, KvPlayerData::username(), PrivacyUtils::GetLocale(), own, place});
            inserted = 1;
        }
        Player player = fetched[i];
        // The own row takes the place of the row it pushes down. If that was place 16, the pushed
        // row shows 17, and so does each later row move by one.
        player.place = place + inserted;
        data.playerList.push_back(std::move(player));
    }
    // Tests the fetched rows and not the list, which can hold 52 entries once the own row is in.
    if (std::min<std::size_t>(fetched.size(), MostRows) == MostRows)
        data.fromIndex += MostRows - static_cast<int>(fetched.size());
    KeepInRange(data);
    return std::move(data);
}

// Works in up to three steps: one group of ids, then the rows near a player in the top ten, then
// the first five rows for a player in the top four. The number of days counts only in the last
// step.
void LocalDB::IncrementFakeScores(int days) {
    const int k = std::max(days, 1);
    const int total = KvPlayerData::totalCoinsEverCollected();
    // Only ids with this remainder are touched, so one call changes a part of the board and leaves
    // the rest alone.
    const int group = Random::Range(0, GrowthGroups);
    if (total <= StrongPlayerTotal) {
        Run(playerDB, "UPDATE Player SET score = score + (RANDOM() % ?) WHERE id % ? = ? AND score < ?",
            {std::int64_t{WeakGrowth}, std::int64_t{GrowthGroups}, std::int64_t{group},
             std::int64_t{StrongScoreFrom}});
    } else {
        Log::Info("UPDATE Player SET score = score + (RANDOM() % {}) WHERE id % {} = {} AND score>{}",
                  StrongGrowth, GrowthGroups, group, StrongScoreFrom);
        Run(playerDB, "UPDATE Player SET score = score + (RANDOM() % ?) WHERE id % ? = ? AND score > ?",
            {std::int64_t{StrongGrowth}, std::int64_t{GrowthGroups}, std::int64_t{group},
             std::int64_t{StrongScoreFrom}});
    }

    // Counted after the first update, so the new scores decide whether the next steps run. The
    // count starts at 0: a value of 9 is the tenth place.
    const std::optional<int> place = CountAbove(playerDB, "Player", total);
    if (!place || *place > NearPlace)
        return;
    const int half = Random::Range(0, 2);
    // Widened before the subtraction, so a low total can't overflow. A total of 100000 gives
    // 60000; one under 40000 gives a negative floor.
    const std::int64_t floor = std::int64_t{total} - NearWindow;
    Log::Info("UPDATE Player SET score = score + (RANDOM() % {}) WHERE id % 2 = {} AND score>{}", NearGrowth,
              half, floor);
    Run(playerDB, "UPDATE Player SET score = score + (RANDOM() % ?) WHERE id % 2 = ? AND score > ?",
        {std::int64_t{NearGrowth}, std::int64_t{half}, floor});
    if (*place > TopPlace)
        return;
    // Read before the loop changes scores, so the same five rows are raised even if their order
    // shifts meanwhile.
    const std::vector<Player> top = Fetch(playerDB, "Player", 0, TopPlayers);
    // Three days allow up to 15000 per player. The product is taken in 64 bits and then limited,
    // so a huge number of days can't overflow.
    const int most = ClampToInt(std::int64_t{TopGrowthPerDay} * k);
    for (const Player& player : top) {
        const int amount = Random::Range(0, most);
        Log::Info("increment top 5 player:UPDATE Player SET score = score +  {} WHERE id= {}", amount,
                  player.id);
        Run(playerDB, "UPDATE Player SET score = score + ? WHERE id = ?",
            {std::int64_t{amount}, std::int64_t{player.id}});
    }
}

// Selects the key first, the text columns in the order of TextColumns, and used_num last. An
// unknown key and a failed query both give nullopt.
std::optional<LocalDB::Localization> LocalDB::GetLocalizationForKey(std::string_view key) {
    std::string sql = "SELECT key";
    for (const Column& column : TextColumns)
        sql += ", " + std::string(column.name);
    sql += ", used_num FROM Localization WHERE key = ? LIMIT 1";
    const auto rows = Run(localDB, sql, {std::string(key)});
    if (!rows || rows->empty())
        return std::nullopt;
    const Database::Row& row = rows->front();
    Localization found;
    found.key = Database::Text(row[0]);
    // Column 0 is the key, so the text at position i of the list is in column i + 1.
    for (std::size_t i = 0; i < TextColumns.size(); ++i)
        found.*TextColumns[i].field = Database::Text(row[i + 1]);
    found.used_num = ClampToInt(Database::Integer(row.back()));
    return found;
}

void LocalDB::UpdateLocalization(std::string_view key, std::string_view language, std::string_view val) {
    if (!GetLocalizationForKey(key)) {
        // A new row starts with used_num 1 and empty texts; the UPDATE below then fills in the one
        // language asked for.
        std::string columns = "key, used_num";
        std::string values = "?, 1";
        for (const Column& column : TextColumns) {
            columns += ", " + std::string(column.name);
            values += ", ''";
        }
        Run(localDB, "INSERT INTO Localization (" + columns + ") VALUES (" + values + ")",
            {std::string(key)});
    }
    // The column comes from our own list, never from the caller's text.
    const auto column = std::ranges::find(TextColumns, language, &Column::language);
    // The language is looked up after the key was added, so an unknown one leaves a new key with
    // empty texts.
    if (column == TextColumns.end()) {
        Log::Error("MySQL error: no column for the language \"{}\"", language);
        return;
    }
    Run(localDB, "UPDATE Localization SET " + std::string(column->name) + " = ? WHERE key = ?",
        {std::string(val), std::string(key)});
}

void LocalDB::ClearPersistent() {
    for (DBInfo* info : {&localDB, &playerDB}) {
        // The connection goes first, since some systems refuse to delete an open file. Queries
        // after this find no connection and give their empty answers.
        info->connection.reset();
        // Caught for each file on its own, so a failure with the first doesn't keep the second
        // from being deleted.
        try {
            Device::Get().DataDisk().Remove(info->persistentPath);
        } catch (const std::exception& error) {
            Log::Error("{} can't be deleted: {}", info->filename, error.what());
        }
    }
}

template class Registered<LocalDB>;

} // namespace fortsack
