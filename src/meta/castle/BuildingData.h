#pragma once

#include "engine/content/Asset.h"

#include <string>

namespace fortsack {

/// A castle building as authored. Only its identity is here so far.
class BuildingData : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Unique among buildings; saves key buildings by it.
    std::string Uid;
};

} // namespace fortsack
