#pragma once

#include "engine/input/Input.h"

namespace fortsack {

/// The fingers on the screen this frame, for the sand cutter, which follows every one of them.
namespace TouchUtility {

inline int TouchCount() {
    return static_cast<int>(Input::Touches().size());
}

/// Oldest first; `index` must be below `TouchCount`.
inline const Touch& GetTouch(int index) {
    return Input::Touches()[static_cast<std::size_t>(index)];
}

} // namespace TouchUtility
} // namespace fortsack
