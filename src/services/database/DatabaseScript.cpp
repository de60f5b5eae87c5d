/*
 * Tries the SQL on a throwaway in-memory database and keeps the text, not the database, once it
 * has made a table.
 */
#include "services/database/DatabaseScript.h"

#include "engine/content/Registered.h"
#include "services/database/Database.h"

namespace fortsack {

void DatabaseScript::LoadFile(std::string bytes) {
    try {
        Database trial(":memory:");
        trial.ExecuteScript(bytes);
        if (!trial.HasTables())
            throw DatabaseError("it makes no table");
    } catch (const DatabaseError& error) {
        throw std::invalid_argument(std::string("the SQL doesn't build a database: ") + error.what());
    }
    // Reached only after a successful trial, so refused SQL never replaces the text.
    _sql = std::move(bytes);
}

template class Registered<DatabaseScript>;

} // namespace fortsack
