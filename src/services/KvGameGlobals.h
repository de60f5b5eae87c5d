#pragma once

namespace fortsack {

/// Switches that hold for the whole process. Most are set once at start-up and stay so.
struct KvGameGlobals {
    /// The master switch of the mixer: off silences everything, whatever the player's settings.
    static inline bool masterSoundOn = true;
    /// Units wear the rounded look; the quality manager turns it off at low quality.
    static inline bool cuteBody = true;
    /// Creative mode for making store pictures: quality stays high and never adapts.
    static inline bool creativesManagerOn = false;
};

} // namespace fortsack
