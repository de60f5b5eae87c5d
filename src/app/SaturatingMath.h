#pragma once

#include <cstdint>
#include <limits>

namespace fortsack {

/// The sum, held at the ends of int instead of wrapping: balances and totals never turn negative by overflow.
inline int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace fortsack
