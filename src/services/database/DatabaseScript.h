#pragma once

#include "engine/content/Asset.h"

#include <string>

namespace fortsack {

/// The SQL that builds one of the game's databases, kept as a ".sql" file of content. Loading runs it on an
/// empty database in memory, so SQL that fails or makes no table fails the content check.
class DatabaseScript final : public Asset {
public:
    static constexpr std::string_view Extension = ".sql";

    void LoadFile(std::string bytes) override;

    const std::string& Sql() const { return _sql; }

private:
    std::string _sql;
};

} // namespace fortsack
