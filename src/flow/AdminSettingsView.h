#pragma once

namespace fortsack {

/// The admin screen's overrides, for making recordings and tests of the game. Outside the creatives mode
/// they are all off at every start, and until the admin screen is in the game nothing turns them on.
class AdminSettingsView {
public:
    /// Shows a finger marker under the touch.
    static inline bool fingerButton = false;
    /// Lets the game play itself, restarting a level that stalls.
    static inline bool selfPlayingButton = false;
};

} // namespace fortsack
