#pragma once

namespace fortsack {

/// The classic run's global tuning, read directly by gameplay code. Only what level building reads is here
/// so far, at the values the game ships with.
class KvGameGlobals {
public:
    /// Levels of one theme; every such level is a boss level.
    static inline int themeLevels = 10;
    /// Every level whose number is a multiple of this, and not a boss level, is a bonus level.
    static inline int bonusLevelFrequency = 5;
    /// Levels below this index end without the multiplier ending.
    static inline int firstMultiEnd = 0;
    /// The bounds of the final battle's enemy count. The self-playing override lowers the minimum to 1.
    static inline int minNumberOfBadGuys = 10;
    static inline int maxNumberOfBadGuys = 110;
};

} // namespace fortsack
