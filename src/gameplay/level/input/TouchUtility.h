#pragma once

#include "engine/input/Input.h"

namespace fortsack {

/// The fingers on the world this frame, for the sand cutter, which follows every one of them: a finger that
/// the screens keep to themselves (one that began on the tap meter's window) digs nothing.
namespace TouchUtility {

inline int TouchCount() {
    return static_cast<int>(Input::WorldTouches().size());
}

/// Oldest first; `index` must be below `TouchCount`.
inline const Touch& GetTouch(int index) {
    return Input::WorldTouches()[static_cast<std::size_t>(index)];
}

} // namespace TouchUtility
} // namespace fortsack
