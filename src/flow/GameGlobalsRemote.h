#pragma once

namespace fortsack {

/// The remotely tunable part of the global settings. So far only the haptics switches.
struct GameGlobalsRemote {
    bool hapticEnabled = true;
    /// Seconds between two haptics at least.
    float hapticMinTime = 0.2f;
    bool hapticInSurvival = false;
};

} // namespace fortsack
