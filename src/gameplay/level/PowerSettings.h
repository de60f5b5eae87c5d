#pragma once

namespace fortsack {

/// The powers' remote item. The game has no heroes yet, so it reads nothing remotely: the heroes' tab stays
/// hidden, and its lock names the level it would open from.
struct PowerSettings {
    /// The level index from which the heroes' tab opens.
    int unlockAtLevel = 10;
    bool heroEnabled = false;
};

} // namespace fortsack
