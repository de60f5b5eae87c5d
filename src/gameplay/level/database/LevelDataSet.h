#pragma once

#include "engine/content/Asset.h"
#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/database/LevelDatabaseSettings.h"

#include <memory>
#include <vector>

namespace fortsack {

/// An alternative database, by name.
struct NamedDatabase {
    void Describe(Fields& fields);

    LevelDatabaseName levelDatabaseName = LevelDatabaseName::Default;
    std::shared_ptr<LevelDatabaseText> database;
};

/// The level databases of the run: the default one, which is also the fallback, and the alternatives.
class LevelDataSet : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Throws `std::invalid_argument` without a default database.
    void Loaded() override;

    /// The database of that name, or the default when there is no such database. A text that is no
    /// database is logged as "Invalid LevelData :: " and its name, and the default is read instead.
    LevelData GetLevelData(LevelDatabaseName name) const;

    std::shared_ptr<LevelDatabaseText> defaultDatabaseJson;
    std::vector<NamedDatabase> levelDatabaseJsons;
};

} // namespace fortsack
