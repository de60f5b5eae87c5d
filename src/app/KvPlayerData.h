#pragma once

namespace fortsack {

/// The player's progress in the classic run. Only what level building reads is here so far; a game without
/// the progress store plays the first level without an opponent boost.
class KvPlayerData {
public:
    /// The 0-based index of the current level.
    static int levelIndex() { return _levelIndex; }
    static void levelIndex(int value) { _levelIndex = value < 0 ? 0 : value; }
    /// The opponent boost that scales the final battle.
    static float GetBoost() { return _boost; }
    /// Units bought for the starting crowd.
    static int addedGuys() { return _addedGuys; }
    /// Enemies killed in the current level; never negative.
    static int badGuysKilled() { return _badGuysKilled; }
    static void badGuysKilled(int count) { _badGuysKilled = count < 0 ? 0 : count; }

private:
    static inline int _levelIndex = 0;
    static inline float _boost = 1;
    static inline int _addedGuys = 0;
    static inline int _badGuysKilled = 0;
};

} // namespace fortsack
