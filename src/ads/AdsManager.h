#pragma once

namespace fortsack {

/// The ad service. Only the pause flag that units read is here so far.
class AdsManager {
public:
    /// True while an ad pauses the game; units stop steering and switch their forces off.
    static inline bool IsGamePausedForAds = false;
};

} // namespace fortsack
