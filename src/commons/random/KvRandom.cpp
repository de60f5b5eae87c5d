/*
 * Produces seeded draws from one static state, which every draw moves on by one step. Level
 * results therefore depend on the number and order of calls: an added, dropped or swapped draw
 * changes all that follow. Shuffle stands apart and uses another generator.
 */
#include "commons/random/KvRandom.h"

#include "engine/math/Random.h"
#include "framework/scene/Extensions.h"

#include <chrono>
#include <cmath>
#include <random>
#include <utility>

namespace fortsack {

namespace {

constexpr std::uint32_t Multiplier = 16807;
constexpr std::uint32_t Modulus = 2147483647;

// A draw of exactly 1 would take a whole-number result one past its range, and callers index with it.
int Below(float scaled, int span) {
    const auto offset = static_cast<int>(std::floor(scaled));
    return span > 0 && offset >= span ? span - 1 : offset;
}

} // namespace

std::uint32_t KvRandom::Generate() {
    // The wrap at 32 bits is part of the sequence. From 1 the states run 16807, 282475249,
    // 1622647863; a 64-bit product would make the third 1622650073 and change every level.
    seed = static_cast<std::uint32_t>(seed * Multiplier) % Modulus;
    return seed;
}

float KvRandom::NextDouble() {
    const std::uint32_t state = Generate();
    // The largest states round up to 2^31 as floats, which is how a draw of exactly 1 comes about.
    return static_cast<float>(state) * 0x1p-31f;
}

int KvRandom::Random(int n) {
    const float draw = NextDouble();
    return Below(draw * static_cast<float>(n + 1), n + 1);
}

int KvRandom::Range(int min, int max, bool include) {
    const int span = include ? max - min + 1 : max - min;
    // Drawn even when the range is empty, so the state moves on by one step either way.
    const float draw = NextDouble();
    return min + Below(draw * static_cast<float>(span), span);
}

float KvRandom::Range(float min, float max) {
    const float draw = NextDouble();
    return (max - min) * draw + min;
}

int KvRandom::WeightedRandom(int min, int max, float gamma) {
    const float draw = Value(1);
    const int span = max - min + 1;
    // With 1 to 10, gamma 2 and a draw of 0.5, this is 0.25 * 10 + 1 = 3.5, so the result is 3.
    const float scaled = std::pow(draw, gamma) * static_cast<float>(span) + static_cast<float>(min);
    const auto result = static_cast<int>(std::floor(scaled));
    return span > 0 && result > max ? max : result;
}

void KvRandom::SetSeed(std::uint32_t newSeed) {
    // A state of 0 would multiply to 0 for ever.
    seed = newSeed == 0 ? 1 : newSeed;
    Generate();
}

std::vector<std::string> KvRandom::Shuffle(const std::vector<std::string>& list) {
    std::vector<std::string> copy = list;
    // The app run's clock-seeded picks: a test device seeds them, so that a seeded run repeats.
    RandomGenerator& generator = ListExtensions::ClockSeeded();
    const std::size_t n = copy.size();
    // Written as i + 1 < n because n - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto j = i + static_cast<std::size_t>(generator.Range(0, static_cast<int>(n - i)));
        std::swap(copy[i], copy[j]);
    }
    return copy;
}

} // namespace fortsack
