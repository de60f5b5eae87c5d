#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace fortsack {

/// The frame loop. Whoever owns the device calls `RunFrame`, and then draws.
///
/// One frame: the clocks advance; `frameBegan`; `secondPassed` when real time enters a new second; the fixed
/// steps (components' `FixedStep`, `physicsStep`, routines waiting for a step); next-frame one-shots; starts
/// and updates; `afterUpdates`; routines and delayed calls; `afterRoutines`; late updates;
/// `afterLateUpdates`; deferred destruction; end-of-frame routines; `frameEnded`. Engine systems join the
/// loop by handling these events, so the loop itself knows none of them.
class Engine {
public:
    /// Runs one frame, `realDelta` seconds after the last.
    static void RunFrame(float realDelta);

    /// Runs the callback at the start of the next frame's updates, once.
    static void CallNextFrame(std::function<void()> callback);

    /// Raises `quitting`, then destroys every scene and unloads all content.
    static void Shutdown();

    /// The clocks have advanced and input has been taken in; nothing else has run yet.
    static inline Event<> frameBegan;
    /// Once a real second, after `frameBegan`.
    static inline Event<> secondPassed;
    /// Inside each fixed step, after the components' `FixedStep`: physics advances here.
    static inline Event<> physicsStep;
    /// After the fixed steps, before starts and updates: the UI takes its input here.
    static inline Event<> beforeUpdates;
    /// After the updates, before routines.
    static inline Event<> afterUpdates;
    /// After routines and delayed calls: tweens advance here.
    static inline Event<> afterRoutines;
    /// After the late updates, before destruction: cameras and canvases settle here.
    static inline Event<> afterLateUpdates;
    /// Last of all, before drawing: audio advances here.
    static inline Event<> frameEnded;
    static inline Event<> quitting;

    /// Frames per second that the device should not exceed.
    static inline int targetFrameRate = 60;
};

} // namespace fortsack
