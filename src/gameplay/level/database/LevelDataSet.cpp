/*
 * Turns a database name into parsed level data, with the default text as the fallback. The
 * settings map configuration text to a name, the data set picks the text listed under that name,
 * and each `GetLevelData` call parses it afresh, since no result is kept here. `Loaded` has to
 * have passed first, because `GetLevelData` dereferences the default database without checking it.
 */
#include "gameplay/level/database/LevelDataSet.h"

#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"
#include "framework/log/GameLog.h"

#include <stdexcept>

namespace fortsack {

void LevelDatabaseSettings::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("databaseName", databaseName);
}

LevelDatabaseName LevelDatabaseSettings::ParsedDatabaseName() const {
    return ParseEnum<LevelDatabaseName>(databaseName).value_or(LevelDatabaseName::Default);
}

void NamedDatabase::Describe(Fields& fields) {
    fields("levelDatabaseName", levelDatabaseName);
    fields.Required("database", database);
}

void LevelDataSet::Describe(Fields& fields) {
    fields.Required("defaultDatabaseJson", defaultDatabaseJson);
    fields("levelDatabaseJsons", levelDatabaseJsons);
}

void LevelDataSet::Loaded() {
    if (!defaultDatabaseJson)
        throw std::invalid_argument("defaultDatabaseJson: a level data set needs its default database");
}

LevelData LevelDataSet::GetLevelData(LevelDatabaseName name) const {
    const LevelDatabaseText* chosen = defaultDatabaseJson.get();
    // The first entry with this name and a text wins. An entry whose database is null is passed
    // over, so a later one with the same name can still match.
    for (const NamedDatabase& named : levelDatabaseJsons)
        if (named.levelDatabaseName == name && named.database) {
            chosen = named.database.get();
            break;
        }
    if (std::optional<LevelData> data = LevelData::Parse(chosen->Text()))
        return std::move(*data);
    GameLog::LogError("Invalid LevelData :: " + chosen->Name());
    // Skipped when the default text is the one that just failed, as it would only be parsed twice.
    if (chosen != defaultDatabaseJson.get())
        if (std::optional<LevelData> fallback = LevelData::Parse(defaultDatabaseJson->Text()))
            return std::move(*fallback);
    // Even the default is broken: an empty database, whose levels all come from the rules.
    return {};
}

template class Registered<LevelDataSet>;

} // namespace fortsack
