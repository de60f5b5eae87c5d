#pragma once

#include <array>
#include <cstdint>

namespace fortsack {

/// Knuth's subtractive generator, seeded through its 56-entry array, which shuffles the random sections.
/// Its sequence for a seed is fixed for good: changing it would move every generated level.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    /// From 0 to 2^31 - 2.
    int Next();
    /// In [0, 1).
    double Sample();
    /// From 0 to `maxValue` - 1; 0 when `maxValue` is 0.
    int Next(int maxValue);

private:
    static constexpr std::int32_t Modulus = 2147483647;
    static constexpr std::int32_t SeedBase = 161803398;
    static constexpr int Size = 56;
    static constexpr int Lag = 21;

    std::array<std::int32_t, Size> _state{};
    int _next = 0;
    int _nextLagged = Lag;
};

} // namespace fortsack
