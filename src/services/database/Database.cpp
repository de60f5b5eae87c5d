/*
 * Wraps one SQLite connection and turns its failures into DatabaseError. Query is the centre: it
 * prepares, binds and steps a statement and copies the rows out, so results stay valid after the
 * statement is gone. HasTables, Problem and Columns are built on it; the first two catch its
 * errors and answer with them instead.
 */
#include "services/database/Database.h"

#include <sqlite3.h>

#include <algorithm>

namespace fortsack {
namespace {

// Finalises a statement however its use ends.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    // Finalising null does nothing, so this also holds when preparing failed and left no
    // statement.
    ~Statement() { sqlite3_finalize(handle); }
};

} // namespace

Database::Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and the message belongs to
        // it, so the text is copied before the close. The close must happen here because the
        // destructor doesn't run for an object whose constructor throws.
        const std::string message = _handle ? sqlite3_errmsg(_handle) : "out of memory";
        sqlite3_close(_handle);
        _handle = nullptr;
        throw DatabaseError(path + ": " + message);
    }
}

Database::~Database() {
    sqlite3_close(_handle);
}

void Database::ExecuteScript(std::string_view sql) {
    char* message = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view doesn't promise.
    const std::string text(sql);
    if (sqlite3_exec(_handle, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied into a string first, since SQLite's own message is freed on the next line.
        const std::string error = message ? message : sqlite3_errmsg(_handle);
        sqlite3_free(message);
        throw DatabaseError(error);
    }
}

// Runs only the first statement in the text; scripts with several belong in ExecuteScript. Any
// failure throws, and rows read up to then are lost.
std::vector<Database::Row> Database::Query(std::string_view sql, std::initializer_list<Value> parameters) {
    Statement statement;
    if (sqlite3_prepare_v2(_handle, sql.data(), static_cast<int>(sql.size()), &statement.handle, nullptr) !=
        SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(_handle));
    // SQLite numbers parameters from 1, not 0.
    int index = 1;
    for (const Value& parameter : parameters) {
        int result = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&parameter))
            result = sqlite3_bind_int64(statement.handle, index, *number);
        else if (const auto* text = std::get_if<std::string>(&parameter))
            result = sqlite3_bind_text(statement.handle, index, text->data(), static_cast<int>(text->size()),
                                       SQLITE_TRANSIENT);
        else
            result = sqlite3_bind_null(statement.handle, index);
        if (result != SQLITE_OK)
            throw DatabaseError(sqlite3_errmsg(_handle));
        ++index;
    }
    std::vector<Row> rows;
    for (;;) {
        const int step = sqlite3_step(statement.handle);
        if (step == SQLITE_DONE)
            return rows;
        if (step != SQLITE_ROW)
            throw DatabaseError(sqlite3_errmsg(_handle));
        Row& row = rows.emplace_back();
        const int columns = sqlite3_column_count(statement.handle);
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement.handle, column)) {
            case SQLITE_NULL: row.emplace_back(); break;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                // Fractions are cut off, as Value has no floating-point form here: a stored 2.7 is
                // read as 2.
                row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement.handle, column)));
                break;
            default: {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, column));
                // Blobs come this way too, and the copy ends at the first zero byte.
                row.emplace_back(std::string(text ? text : ""));
            }
            }
        }
    }
}

bool Database::HasTables() {
    try {
        return !Query("SELECT name FROM sqlite_master WHERE type = 'table' LIMIT 1").empty();
    } catch (const DatabaseError&) {
        // A file that isn't a database holds no tables either.
        return false;
    }
}

// Returns an empty string when all is well, else the first problem found. Only columns that the
// reference has are demanded, so extra ones here are fine, and a table missing from the reference
// demands none.
std::string Database::Problem(const std::vector<std::string>& tables, Database& reference) {
    try {
        const std::vector<Row> check = Query("PRAGMA quick_check");
        // A sound database answers with the single row "ok"; otherwise the first row describes the
        // damage.
        const std::string verdict = check.empty() || check.front().empty() ? "" : Text(check.front().front());
        if (verdict != "ok")
            return verdict.empty() ? "it fails its check" : verdict;
        for (const std::string& table : tables) {
            const std::vector<std::string> columns = Columns(table);
            if (columns.empty())
                return "it has no table " + table;
            for (const std::string& wanted : reference.Columns(table))
                if (std::find(columns.begin(), columns.end(), wanted) == columns.end())
                    return "its table " + table + " has no column " + wanted;
        }
    } catch (const DatabaseError& error) {
        return error.what();
    }
    return {};
}

std::vector<std::string> Database::Columns(const std::string& table) {
    std::vector<std::string> names;
    for (const Row& row : Query("SELECT name FROM pragma_table_info(?)", {table}))
        if (!row.empty())
            names.push_back(Text(row.front()));
    return names;
}

// Text isn't parsed: "12" gives 0, as null does.
std::int64_t Database::Integer(const Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : 0;
}

// Numbers are written in decimal, and null becomes an empty string.
std::string Database::Text(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    return {};
}

} // namespace fortsack
