#include "gameplay/level/ProgressionData.h"

#include "engine/content/Registered.h"

namespace fortsack {

void UpgradeProgressionData::Describe(Fields& fields) {
    fields("attackCostIncrement", _attackCostIncrement);
    fields("defenseCostIncrement", _defenseCostIncrement);
}

void DifficultyProgressionData::Describe(Fields& fields) {
    fields("difficultyMultipliers", _difficultyMultipliers);
}

float DifficultyProgressionData::GetDifficultyMultiplier(int level) const {
    // An empty list would divide by zero; a level then has no extra difficulty.
    if (_difficultyMultipliers.empty())
        return 1;
    const int count = static_cast<int>(_difficultyMultipliers.size());
    return _difficultyMultipliers[((level % count) + count) % count];
}

template class Registered<UpgradeProgressionData>;
template class Registered<DifficultyProgressionData>;

} // namespace fortsack
