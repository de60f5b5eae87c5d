#pragma once

namespace fortsack {

/// The player's progress in the classic run. Only what units read is here so far; a game without the
/// progress store plays at the first upgrade levels, on the first level, without boosts.
class KvPlayerData {
public:
    /// The attack and defence upgrade levels.
    static int attack() { return _attack; }
    static void attack(int level) { _attack = level; }
    static int defense() { return _defense; }
    static void defense(int level) { _defense = level; }
    /// The 1-based number of the current level.
    static int levelNumber() { return _levelNumber; }
    static void levelNumber(int number) { _levelNumber = number; }
    /// The strength multiplier right after an upgrade.
    static float upgradeBoost() { return _upgradeBoost; }
    /// The opponent boost.
    static float GetBoost() { return _boost; }
    /// Enemies killed in the current level; never negative.
    static int badGuysKilled() { return _badGuysKilled; }
    static void badGuysKilled(int count) { _badGuysKilled = count < 0 ? 0 : count; }

private:
    static inline int _attack = 1;
    static inline int _defense = 1;
    static inline int _levelNumber = 1;
    static inline float _upgradeBoost = 1;
    static inline float _boost = 1;
    static inline int _badGuysKilled = 0;
};

} // namespace fortsack
