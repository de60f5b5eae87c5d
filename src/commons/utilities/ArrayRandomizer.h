#pragma once

#include "commons/random/KvRandom.h"

#include <span>
#include <stdexcept>
#include <utility>

namespace fortsack {

/// Draws the elements of the caller's array in a seeded random order, each once per cycle, by shuffling the
/// array in place one draw at a time.
template <class T>
class ArrayRandomizer {
public:
    explicit ArrayRandomizer(std::span<T> array) : _array(array) {}

    /// Throws `std::out_of_range` for an empty array.
    T& GetRandomElement() {
        if (_array.empty())
            throw std::out_of_range("There is nothing to draw from");
        if (_sequentialIndex >= _array.size())
            NewDraft();
        const auto length = static_cast<int>(_array.size());
        const auto j =
            static_cast<std::size_t>(KvRandom::Range(static_cast<int>(_sequentialIndex), length, false));
        std::swap(_array[_sequentialIndex], _array[j]);
        return _array[_sequentialIndex++];
    }

    /// Starts a new cycle.
    void NewDraft() { _sequentialIndex = 0; }
    T& GetElement(std::size_t index) const { return _array[index]; }

private:
    std::span<T> _array;
    std::size_t _sequentialIndex = 0;
};

} // namespace fortsack
