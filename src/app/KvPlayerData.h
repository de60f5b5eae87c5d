#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace fortsack {

/// The classic runner's progress: level, upgrades, the level's coin counters, survival records, the name and
/// the success ratio that sets every level's difficulty. Its values are static for the whole process, and
/// each persisted one is written to its preference key the moment it changes. The coin balance is not kept
/// here: it is the gem currency of the player model. Totals are held at the ends of int, never wrapped.
class KvPlayerData final : public Object {
public:
    /// Reloads every key and imports the legacy save file once.
    KvPlayerData();

    static void Init();
    /// Takes the level and coins of "player.data", once, when they are ahead of ours.
    static void CheckTransferFromOrvelsApp();
    /// Banks the level's coins times `multiplier`, rounded up; returns what was banked.
    static int CollectCollectedCoins(float multiplier);
    /// The opponents' strength factor.
    static float GetBoost();
    static void LevelStart();
    static void LevelWon();
    static void LevelFailed();
    static void LevelUp();
    static void RestartLevel();
    static void ResetLevel();
    static void SetupSurvivalMode();
    /// Deletes every preference, of every part of the game, and reloads.
    static void ResetScoreAndClearPrefs();

    static int levelIndex();
    static void levelIndex(int value);
    static int levelNumber();
    static int attack();
    static void attack(int value);
    static int defense();
    static void defense(int value);
    /// The classic run's stored upgrade levels, whatever survival or the admin screen put in force.
    static int classicAttack() { return _attack; }
    static int classicDefense() { return _defense; }
    static int addedGuys();
    static void addedGuys(int value);
    static int attackSurvival() { return _attackSurvival; }
    static void attackSurvival(int value);
    static int defenseSurvival() { return _defenseSurvival; }
    static void defenseSurvival(int value);
    static int upgrade() { return _upgrade; }
    static void upgrade(int value);
    /// The gem balance of the player model; 0 without one.
    static int coins();
    static void coins(int value);
    /// Adds to the gem balance, held at the end of int rather than wrapping.
    static void AddCoins(int amount);
    static int collectedCoins() { return _collectedCoins; }
    static void collectedCoins(int value);
    static int collectedLateCoins() { return _collectedLateCoins; }
    static void collectedLateCoins(int value);
    static int totalCoinsEverCollected() { return _totalCoinsEverCollected; }
    static void totalCoinsEverCollected(int value);
    static int totalTroopsEverSurvive();
    static void totalTroopsEverSurvive(int value);
    static int bestSurvivalLevel() { return _bestSurvivalLevel; }
    static void bestSurvivalLevel(int value);
    static int survivalLevel() { return _survivalLevel; }
    static void survivalLevel(int value);
    static int bestSurvivalScore() { return _bestSurvivalScore; }
    static void bestSurvivalScore(int value);
    static bool no_ads() { return _noAds; }
    static void no_ads(bool value);
    static int badGuysKilled() { return _badGuysKilled; }
    static void badGuysKilled(int value);
    static float successRatio() { return _successRatio; }
    static void successRatio(float value);
    static int cityLevel() { return _cityLevel; }
    static void cityLevel(int value);
    /// The stored name, or the localised default name in upper case while none is stored.
    static std::string username();
    /// Whether the player has chosen a name; until then `username` is the default one.
    static bool HasUsername();
    static void username(std::string value);

    /// Strength multiplier after an upgrade, fading as levels pass.
    static inline float upgradeBoost = 1;
    /// Coins banked by the last `CollectCollectedCoins`.
    static inline int earnedCoins = 0;
    /// The level at which a restart last lowered the ratio.
    static inline int lastRestartLevelIndex = 0;
    /// Game time when the current level started.
    static inline float levelStartTime = 0;
    static inline int survivalScore = 0;
    /// Failures and late restarts since the last win or level-up.
    static inline int levelRetries = 0;
    /// The last one made.
    static inline Ref<KvPlayerData> instance;

    static inline Event<> ChangeCoins;
    static inline Event<> ChangeCollectedCoins;
    static inline Event<> ChangeUpgradeLevel;

private:
    static void RaiseUpgrade(int oldLevel, int newLevel, int maximum, int boostTime, const char* eventName);

    static inline int _levelIndex = 0;
    static inline int _attack = 0;
    static inline int _defense = 0;
    static inline int _addedGuys = 0;
    static inline int _attackSurvival = 0;
    static inline int _defenseSurvival = 0;
    static inline int _upgrade = 0;
    static inline int _collectedCoins = 0;
    static inline int _collectedLateCoins = 0;
    static inline int _totalCoinsEverCollected = 0;
    static inline int _bestSurvivalLevel = 0;
    static inline int _survivalLevel = 0;
    static inline int _bestSurvivalScore = 0;
    static inline bool _noAds = false;
    static inline int _badGuysKilled = 0;
    static inline float _successRatio = 0.6f;
    static inline int _cityLevel = 0;
    static inline std::string _username;
};

} // namespace fortsack
