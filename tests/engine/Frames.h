#pragma once

#include "engine/Engine.h"

namespace fortsack::testing {

/// Runs frames of a steady 60 Hz display.
inline void RunFrames(int count, float delta = 1 / 60.f) {
    for (int i = 0; i < count; ++i)
        Engine::RunFrame(delta);
}

} // namespace fortsack::testing
