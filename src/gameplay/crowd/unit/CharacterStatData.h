#pragma once

#include "engine/content/Asset.h"

namespace fortsack {

/// A value that grows by a factor per level: `baseValue` × `coeff` to the power of the level.
struct IncrementalProgressionData {
    float baseValue = 1;
    float coeff = 1;

    void Describe(Fields& fields);
    float GetValue(float level) const;
};

/// The growth rules of unit attack and health in the level-progression modes.
class CharacterStatData : public Asset {
public:
    void Describe(Fields& fields) override;
    const IncrementalProgressionData& AttackPower() const { return attackPower; }
    const IncrementalProgressionData& Health() const { return health; }

    IncrementalProgressionData attackPower;
    IncrementalProgressionData health;
};

} // namespace fortsack
