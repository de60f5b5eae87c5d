#pragma once

#include "services/analytics/KvCohorts.h"

namespace fortsack::UpgradeCohorts {

/// The test group with its own attack pictures and prices and no forced video offer.
constexpr const char* Counter187 = "Counter187";
/// The test group that also buys added units at the start of each level.
constexpr const char* ThirdIncrementalName = "ThirdIncremental";

inline bool IsCounter187() {
    return KvCohorts::IsCohort(Counter187);
}
inline bool ThirdIncremental() {
    return KvCohorts::IsCohort(ThirdIncrementalName);
}

} // namespace fortsack::UpgradeCohorts
