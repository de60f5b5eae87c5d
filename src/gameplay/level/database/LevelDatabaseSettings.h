#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace fortsack {

class Fields;

/// The level databases the game ships.
BOOST_DEFINE_ENUM_CLASS(LevelDatabaseName, Default, DefaultEasierOnboarding, ZelStandardLevels, ZelRandomOnly)

/// The remote-configuration item that picks the level database.
struct LevelDatabaseSettings {
    using LevelDatabaseName = fortsack::LevelDatabaseName;

    void Describe(Fields& fields);

    /// Whether `databaseName` is used at all; otherwise the default database is.
    bool enabled = false;
    std::string databaseName = "Default";

    /// `databaseName` as a database, by its exact name; `Default` for any other text.
    LevelDatabaseName ParsedDatabaseName() const;
};

} // namespace fortsack
