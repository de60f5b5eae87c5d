#pragma once

#include "engine/core/Event.h"

namespace fortsack {

/// The frame loop. Whoever owns the device calls `RunFrame`, and then draws.
class Engine {
public:
    /// Runs one frame, `realDelta` seconds after the last.
    static void RunFrame(float realDelta);

    /// Raises `quitting`, then destroys every scene and unloads all content.
    static void Shutdown();

    /// The clocks have advanced; nothing else has run yet.
    static inline Event<> frameBegan;
    /// After the fixed steps, before starts and updates.
    static inline Event<> beforeUpdates;
    /// After the updates, before routines.
    static inline Event<> afterUpdates;
    static inline Event<> quitting;

    /// Frames per second that the device should not exceed.
    static inline int targetFrameRate = 60;
};

} // namespace fortsack
