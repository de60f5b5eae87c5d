#pragma once

namespace fortsack {

/// The remotely tunable part of the global settings.
struct GameGlobalsRemote {
    /// A light tick while the finger removes sand.
    bool hapticDigging = false;
};

} // namespace fortsack
