#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fortsack {

/// The seeded generator that decides every level, so that one seed always builds the same level: each step
/// multiplies the state by 16807 in 32-bit arithmetic, wrapping, and takes the remainder by 2147483647.
/// Floats are single precision. Never draw twice in one argument list: the order would be the compiler's.
class KvRandom {
public:
    /// Advances the state and returns it.
    static std::uint32_t Generate();
    static std::uint32_t NextInt() { return Generate(); }
    /// From 0 to 1, both included.
    static float NextDouble();
    static float Value(float n) { return NextDouble() * n; }
    static float Value() { return Value(1); }

    /// From 0 to n, both included.
    static int Random(int n);
    /// From `min` to `max`, which is included only with `include`; `min` when the range is empty.
    static int Range(int min, int max, bool include);
    static float Range(float min, float max);
    /// From `min` to `max`, both included, leaning towards `min` for a `gamma` above 1.
    static int WeightedRandom(int min, int max, float gamma);

    /// The same 32 bits as an unsigned seed.
    static void SetSeed(int newSeed) { SetSeed(static_cast<std::uint32_t>(newSeed)); }
    /// A zero seed counts as 1; one step is taken and dropped.
    static void SetSeed(std::uint32_t newSeed);
    static std::uint32_t GetSeed() { return seed; }

    /// A shuffled copy, from the app run's clock-seeded generator: it differs between app runs and doesn't
    /// touch the seeded state.
    static std::vector<std::string> Shuffle(const std::vector<std::string>& list);
    static std::vector<std::string> Clone(const std::vector<std::string>& list) { return list; }

    static inline std::uint32_t seed = 1;
};

} // namespace fortsack
