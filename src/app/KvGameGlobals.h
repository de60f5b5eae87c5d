#pragma once

namespace fortsack {

/// The classic runner's tuning constants. So far only the switches that audio and quality read.
class KvGameGlobals {
public:
    /// Units wear the rounded look; the quality manager turns it off at low quality.
    static inline bool cuteBody = true;
    /// The master switch of the mixer: off silences everything, whatever the player's settings.
    static inline bool masterSoundOn = true;
    /// Creative mode for making store pictures: quality stays high and never adapts.
    static inline bool creativesManagerOn = false;
};

} // namespace fortsack
