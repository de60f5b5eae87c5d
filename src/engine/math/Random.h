#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace fortsack {

/// A small generator that gives the same numbers on every platform. Never draw twice in one argument list:
/// the order of evaluation is the compiler's choice.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The generator that gameplay shares. Purely visual systems keep their own, so that they can't change a
/// game.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vec2 InsideUnitCircle();

} // namespace Random
} // namespace fortsack
