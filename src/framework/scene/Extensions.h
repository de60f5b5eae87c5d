#pragma once

#include "engine/math/Random.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fortsack {

namespace ListExtensions {

/// In place, from the engine's shared generator.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = Random::Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

/// The generator of `GetRandomElement`, seeded from the clock: picks that needn't repeat.
RandomGenerator& ClockSeeded();

/// None for an empty list.
template <class T>
std::optional<T> GetRandomElement(const std::vector<T>& list) {
    if (list.empty())
        return std::nullopt;
    return list[ClockSeeded().Range(0, static_cast<int>(list.size()))];
}

template <class T>
bool AddIfNotNull(std::vector<T*>& list, T* element) {
    if (!element)
        return false;
    list.push_back(element);
    return true;
}

template <class T>
bool AddUniqueIfNotNull(std::vector<T*>& list, T* element) {
    if (!element || std::find(list.begin(), list.end(), element) != list.end())
        return false;
    list.push_back(element);
    return true;
}

} // namespace ListExtensions

namespace MyExtensions {

/// With a comma between thousands, as "1,234,567"; "0" for 0.
std::string ToScore(int value);
/// Like `ToScore`, followed by a blank, and only the blank for 0.
std::string ToRank(int value);

} // namespace MyExtensions
} // namespace fortsack
