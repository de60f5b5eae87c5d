#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace fortsack {

/// The prices of attack and defence upgrades: the next level L costs the increment times L, rounded down.
class UpgradeProgressionData : public Asset {
public:
    void Describe(Fields& fields) override;

    float AttackCostIncrement() const { return _attackCostIncrement; }
    float DefenseCostIncrement() const { return _defenseCostIncrement; }

private:
    float _attackCostIncrement = 0;
    float _defenseCostIncrement = 0;
};

/// Per-level multipliers of difficulty, repeating once the list runs out.
class DifficultyProgressionData : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<float>& DifficultyMultipliers() const { return _difficultyMultipliers; }
    /// The multiplier of a level; 1 for an empty list.
    float GetDifficultyMultiplier(int level) const;

private:
    std::vector<float> _difficultyMultipliers;
};

} // namespace fortsack
