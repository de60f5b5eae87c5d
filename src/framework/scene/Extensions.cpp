#include "framework/scene/Extensions.h"

#include <chrono>
#include <cstdlib>

namespace fortsack {

namespace {

// Digits grouped by three; nothing at all for 0, as the pattern "#,###" writes it.
std::string Grouped(int value) {
    if (value == 0)
        return {};
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

namespace ListExtensions {

RandomGenerator& ClockSeeded() {
    static RandomGenerator generator(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace ListExtensions

namespace MyExtensions {

std::string ToScore(int value) {
    return value == 0 ? "0" : Grouped(value);
}

std::string ToRank(int value) {
    return Grouped(value) + " ";
}

} // namespace MyExtensions
} // namespace fortsack
