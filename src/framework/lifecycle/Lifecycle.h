#pragma once

#include "engine/core/Event.h"

#include <cstdint>

namespace fortsack {

/// Frame-loop hooks for code that is not a component. A failing handler is reported as a fault and the
/// others still run.
class Lifecycle {
public:
    /// Once each time the whole number of real seconds since start-up changes.
    static inline Event<> onSecondPassed;
    /// Every frame, right after the components' updates.
    static inline Event<> onUpdate;
    /// Once, at the next frame's point before the updates; then dropped.
    static inline Event<> onNextFrame;

    /// Start-up: adds the three steps below to the frame loop, once.
    static void ModifyPlayerLoop();

    struct SecondPassed {
        static void Process();
        static inline std::int64_t _lastTime = 0;
    };
    struct UpdateSystem {
        static void Process();
    };
    struct DelayedFrame {
        static void Process();
    };
};

} // namespace fortsack
