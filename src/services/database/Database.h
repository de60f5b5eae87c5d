#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace fortsack {

/// A statement that SQLite refused; the message is SQLite's.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One open SQLite file. Values always travel as bound parameters, never inside the statement's text.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;
    using Row = std::vector<Value>;

    /// Opens the file for reading and writing, creating an empty one when there is none. Throws
    /// `DatabaseError` when it can't.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs statements with no parameters and no results, such as a schema. Throws `DatabaseError`.
    void ExecuteScript(std::string_view sql);
    /// Runs one statement with its parameters bound in order; returns its rows. Throws `DatabaseError`.
    std::vector<Row> Query(std::string_view sql, std::initializer_list<Value> parameters = {});
    /// Whether the file holds at least one table.
    bool HasTables();
    /// What is wrong with the file, as a database that should hold these tables with at least the columns
    /// that they have in `reference`; empty when nothing is.
    std::string Problem(const std::vector<std::string>& tables, Database& reference);
    /// The names of the table's columns, in order; none when there is no such table.
    std::vector<std::string> Columns(const std::string& table);

    /// The row's column as a number; 0 for a null or a text.
    static std::int64_t Integer(const Value& value);
    /// The row's column as text; empty for a null.
    static std::string Text(const Value& value);

private:
    sqlite3* _handle = nullptr;
};

} // namespace fortsack
