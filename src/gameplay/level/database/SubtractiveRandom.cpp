/*
 * Produces a repeatable integer sequence from a seed by subtracting two entries of a circular
 * table and storing each difference back. The constructor fills and mixes the table; `Sample` and
 * the bounded `Next` scale the raw draw, so each of them also moves the sequence on by one.
 */
#include "gameplay/level/database/SubtractiveRandom.h"

#include <climits>
#include <cstdlib>

namespace fortsack {

SubtractiveRandom::SubtractiveRandom(int seed) {
    // `INT_MIN` has no positive counterpart in an int, so `abs` can't be used on it. Seeds 7 and
    // -7 give the same sequence.
    const std::int32_t magnitude = seed == INT_MIN ? INT_MAX : std::abs(seed);
    std::int32_t value = SeedBase - magnitude;
    _state[Size - 1] = value;
    std::int32_t previous = 1;
    // Entries 1..55 are filled in the order 21, 42, 8, ... so that neighbours come from far apart.
    for (int i = 1; i < Size - 1; ++i) {
        const int at = (Lag * i) % (Size - 1);
        _state[at] = previous;
        previous = value - previous;
        if (previous < 0)
            previous += Modulus;
        value = _state[at];
    }
    // Four rounds of mixing warm the table up.
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i < Size; ++i) {
            _state[i] -= _state[1 + (i + 30) % (Size - 1)];
            if (_state[i] < 0)
                _state[i] += Modulus;
        }
}

int SubtractiveRandom::Next() {
    // Both cursors run from 1 to 55 and skip slot 0. They start at 0 and 21, so the first draw
    // subtracts entry 22 from entry 1.
    if (++_next >= Size)
        _next = 1;
    if (++_nextLagged >= Size)
        _nextLagged = 1;
    std::int32_t result = _state[_next] - _state[_nextLagged];
    if (result == Modulus)
        --result;
    if (result < 0)
        result += Modulus;
    _state[_next] = result;
    return result;
}

double SubtractiveRandom::Sample() {
    return Next() * (1.0 / Modulus);
}

int SubtractiveRandom::Next(int maxValue) {
    return static_cast<int>(Sample() * maxValue);
}

} // namespace fortsack
