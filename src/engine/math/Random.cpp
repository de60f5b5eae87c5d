/*
 * Draws repeatable numbers from one 64-bit state that Next advances by a fixed step, so the same
 * seed and the same order of calls give the same results. The free functions all draw from one
 * shared generator.
 */
#include "engine/math/Random.h"

namespace fortsack {

std::uint32_t RandomGenerator::Next() {
    // SplitMix64: small, fast, and the same everywhere.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1 << 24) - 1);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

namespace Random {

namespace {
RandomGenerator shared;
}

void Seed(std::uint64_t seed) {
    shared = RandomGenerator(seed);
}
float Value() {
    return shared.Value();
}
float Range(float min, float max) {
    return shared.Range(min, max);
}
int Range(int min, int max) {
    return shared.Range(min, max);
}
Vec2 InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

} // namespace Random
} // namespace fortsack
