#pragma once

#include "engine/core/Object.h"

namespace fortsack::Game {

/// What the run hands to the castle: the good units still alive at the last classic win.
struct GameInfo : Object {
    int RemainingUnitCount = 0;
};

} // namespace fortsack::Game
