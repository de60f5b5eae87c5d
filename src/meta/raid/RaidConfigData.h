#pragma once

#include "engine/content/Asset.h"

namespace fortsack {

/// The tuning of raids. So far only what the home reads.
class RaidConfigData : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The soldiers a raid needs at least.
    int MinUnitForRaid = 5;
};

} // namespace fortsack
