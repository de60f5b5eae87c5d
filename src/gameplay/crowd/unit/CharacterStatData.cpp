/*
 * Evaluates authored growth curves for unit stats.
 */
#include "gameplay/crowd/unit/CharacterStatData.h"

#include "engine/content/Registered.h"

#include <cmath>

namespace fortsack {

void IncrementalProgressionData::Describe(Fields& fields) {
    fields("baseValue", baseValue);
    fields("coeff", coeff);
}

float IncrementalProgressionData::GetValue(float level) const {
    // Level 0 gives the base value itself; a base of 10 and a factor of 1.5 give 22.5 at level 2.
    return baseValue * std::pow(coeff, level);
}

void CharacterStatData::Describe(Fields& fields) {
    fields("attackPower", attackPower);
    fields("health", health);
}

template class Registered<CharacterStatData>;

} // namespace fortsack
