/*
 * Keeps the classic runner's progress in memory and writes it through to Preferences as it
 * changes; the survival levels and the coins collected during a level stay in memory only.
 * Construction loads the stored values and then merges the older save. Coins are the exception:
 * their balance lives in the PlayerModel reached through SingletonBridge. Around each level,
 * LevelStart, LevelWon, LevelFailed and RestartLevel move one success ratio up or down, and
 * GetBoost turns it into the opponents' strength.
 */
#include "app/KvPlayerData.h"

#include "app/CurrencyData.h"
#include "app/KvGameGlobals.h"
#include "app/PlayerModel.h"
#include "app/SaturatingMath.h"
#include "app/SingletonBridge.h"
#include "commons/interpolation/Easing.h"
#include "commons/utilities/SerializationUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "services/LumoQuib.h"
#include "services/localization/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace fortsack {
namespace {

// The success ratio of a fresh player and of every survival run's start.
constexpr float StartRatio = 0.6f;
// A stored ratio above this is eased back at start, so a lucky streak doesn't last across sessions.
constexpr float HighRatio = 0.8f;
constexpr float HighRatioEasing = 0.85f;
// The first restart of a level costs this share of the ratio.
constexpr float RestartRatio = 0.92f;
// Restarting later than this into a level counts as a retry.
constexpr float RetryAfterSeconds = 10;
constexpr int CityLevelMax = 5;
constexpr int CreativeCityLevel = 100;
// The upgrade levels that send an analytics event, besides the maximum.
constexpr std::array EventLevels{1, 2, 5, 10, 25};
// Survival difficulty: the target rises with the level from this floor.
constexpr float SurvivalTargetBase = 0.9f;
constexpr float SurvivalTargetFloor = 1.0f;

const char* LegacyFileName = "player.data";

// The save of the older edition of the game, read once.
struct PlayerData {
    static constexpr std::string_view RecordName = "PlayerData";
    void Describe(Fields& fields) {
        fields("Level", Level);
        fields("Coins", Coins);
        fields("transferred", transferred);
    }
    int Level = 0;
    int Coins = 0;
    bool transferred = false;
};

// Asked again at each win, so a tune that arrives late still takes effect; until then the defaults
// of GameGlobalsRemote apply.
float RemoteIncreaseOnWin() {
    const std::optional<GameGlobalsRemote> tune = KvGameManager::gameGlobalsRemoteTune();
    return tune ? tune->successRatioIncreaseOnWin : GameGlobalsRemote().successRatioIncreaseOnWin;
}

float RemoteDecreaseOnFail() {
    const std::optional<GameGlobalsRemote> tune = KvGameManager::gameGlobalsRemoteTune();
    return tune ? tune->successRatioDecreaseOnFail : GameGlobalsRemote().successRatioDecreaseOnFail;
}

// May be null, so callers test it before they read an override.
const AdminSettingsView* Admin() {
    return AdminSettingsView::view.Get();
}

// With the attack maximum of 59, levels 1, 2, 5, 10, 25 and 59 send an event.
bool SendsUpgradeEvent(int level, int maximum) {
    return level == maximum || std::ranges::find(EventLevels, level) != EventLevels.end();
}

// Null unless the bridge, the shared data and its currency are all there. A non-null result is
// therefore also the proof that GemCurrency() can be called.
PlayerModel* Wallet() {
    SingletonBridge* bridge = SingletonBridge::Instance();
    return bridge && bridge->crossVersionData && bridge->crossVersionData->GemCurrency
               ? bridge->playerModel.Get()
               : nullptr;
}

// Dereferences without a test; call it only after Wallet() has returned a model.
const CurrencyData& GemCurrency() {
    return *SingletonBridge::Instance()->crossVersionData->GemCurrency;
}

// Levels and upgrade levels beyond any that play can reach; a stored count above it, like one below zero,
// was not written by the game, and the arithmetic of levels and prices needn't reach the ends of int.
constexpr int MaxCount = 999'999;

// A stored count, brought into range and stored again when it is out of it.
int StoredCount(const char* key) {
    const int stored = Preferences::GetInt(key);
    const int count = std::clamp(stored, 0, MaxCount);
    if (count != stored) {
        Log::Warning("The stored {} {} is out of range; {} is used in its place", key, stored, count);
        Preferences::SetInt(key, count);
    }
    return count;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// Init has to come first: the transfer compares the older save with the level loaded there.
KvPlayerData::KvPlayerData() {
    instance = this;
    Init();
    CheckTransferFromOrvelsApp();
}

void KvPlayerData::Init() {
    // The fields are set directly. The setters for the upgrade levels would start a boost and
    // could send an analytics event for levels bought long ago.
    _levelIndex = StoredCount("level");
    _attack = StoredCount("attack");
    _defense = StoredCount("defense");
    _addedGuys = StoredCount("addedGuys");
    _totalCoinsEverCollected = Preferences::GetInt("total_coins");
    _username = Preferences::GetString("username");

    _successRatio = Preferences::GetFloat("successRatio", StartRatio);
    if (!std::isfinite(_successRatio) || _successRatio < 0) {
        // Every level's difficulty is made from it, and no level can be played with one that is no number
        // or below zero, which the game never stores.
        Log::Warning("The stored successRatio {} is no number of its range; {} is used in its place",
                     _successRatio, StartRatio);
        successRatio(StartRatio);
    }
    // Stored at once, so the easing repeats at each start while the ratio is above 0.8: 1.0
    // becomes 0.85, then 0.7225, and stays there.
    if (_successRatio > HighRatio)
        successRatio(_successRatio * HighRatioEasing);

    _noAds = Preferences::GetInt("no_ads") == 1;
    // The creative default of 100 is put into the field directly, since the setter would cap it at
    // 5.
    _cityLevel = Preferences::GetInt("cityLevel", KvGameGlobals::creativesManagerOn ? CreativeCityLevel : 0);
    _bestSurvivalLevel = Preferences::GetInt("bestSurvivalLevel");
    _bestSurvivalScore = Preferences::GetInt("bestSurvivalScore");

    // Seeds the troop count from the coin total while it is still 0: a player with 250 coins ever
    // collected starts with 250 troops.
    if (Preferences::GetInt("total_Troops_Survived") == 0 && _totalCoinsEverCollected >= 1)
        Preferences::SetInt("total_Troops_Survived", _totalCoinsEverCollected);
}

void KvPlayerData::CheckTransferFromOrvelsApp() {
    PlayerData legacy = SerializationUtility::LoadFromPersistentDataPath<PlayerData>(LegacyFileName);
    // A level of 0 or less is taken to mean that there is no older save.
    if (legacy.Level <= 0) {
        Log::Info("CheckTransferFromOrvelsApp() - no playerdata found");
        return;
    }
    Log::Info("CheckTransferFromOrvelsApp() level:{} coins:{}", legacy.Level, legacy.Coins);
    if (legacy.transferred) {
        Log::Info("   Already transferred");
        return;
    }
    // Takes the larger value and doesn't add: 30 coins here and 100 there make 100, not 130.
    if (coins() < legacy.Coins)
        coins(legacy.Coins);
    if (levelIndex() < legacy.Level)
        levelIndex(legacy.Level);
    // Marked last, so that a stop before this point leads to another merge at the next start.
    legacy.transferred = true;
    try {
        SerializationUtility::SaveToPersistentDataPath(LegacyFileName, legacy);
    } catch (const std::exception& error) {
        // The next start tries again; taking the larger values twice changes nothing.
        Log::Error("player.data can't be marked as transferred: {}", error.what());
    }
}

// Pays both counters into the wallet, rounding up: 10 and 5 at 1.5 give 22.5, so 23. The sum
// saturates rather than wraps. The counters are cleared afterwards, so a second call pays 0 and
// also sets earnedCoins to 0.
int KvPlayerData::CollectCollectedCoins(float multiplier) {
    const int collected = SaturatingAdd(_collectedCoins, _collectedLateCoins);
    earnedCoins =
        ClampToInt(static_cast<std::int64_t>(std::ceil(static_cast<float>(collected) * multiplier)));
    coins(SaturatingAdd(coins(), earnedCoins));
    collectedCoins(0);
    collectedLateCoins(0);
    return earnedCoins;
}

float KvPlayerData::GetBoost() {
    // At the start ratio of 0.6 this gives 0.52 + 0.35 = 0.87.
    if (KvGameManager::isSurvival)
        return _successRatio * 0.52f / 0.6f + 0.35f;
    if (const AdminSettingsView* admin = Admin(); admin && admin->selfPlayingButton.changed)
        return _successRatio;
    // The factor is 1, so the boost is the ratio plus 0.4: 0.6 gives 1.0, and the range is 0.4 to
    // 1.4.
    return _successRatio * 0.6f / 0.6f + 0.4f;
}

void KvPlayerData::LevelStart() {
    earnedCoins = 0;
    collectedLateCoins(0);
    collectedCoins(0);
    // The first level is always played at the start ratio, however often it was failed before.
    if (_levelIndex == 0)
        successRatio(StartRatio);
    // RestartLevel measures from this moment whether a restart counts as a retry.
    levelStartTime = Time::Now();
    Log::Info("KvPlayerData.LevelStart() <b>SuccessRatio: {}</b> opponent boost:{}", _successRatio,
              GetBoost());
}

void KvPlayerData::LevelWon() {
    const float w = RemoteIncreaseOnWin();
    if (!KvGameManager::isSurvival) {
        // Closes the share w of the gap to 1: with w at 0.1, a ratio of 0.6 becomes 0.64. Repeated
        // wins approach 1 without passing it.
        successRatio(w + (1 - w) * _successRatio);
    } else {
        // The floor holds until the rising part passes it: at an increase of 0.05, level 1 gives
        // 0.95 and so 1.0, while level 4 gives 1.1.
        const float target =
            std::max(SurvivalScreen::remoteTune.difficultyIncrease * static_cast<float>(_survivalLevel) +
                         SurvivalTargetBase,
                     SurvivalTargetFloor);
        successRatio(w * target + (1 - w) * _successRatio);
        if (survivalScore > _bestSurvivalScore)
            bestSurvivalScore(survivalScore);
    }
    levelRetries = 0;
}

void KvPlayerData::LevelFailed() {
    // Takes a share of the ratio itself: at 0.1, a ratio of 0.6 falls to 0.54, so losses get
    // smaller as it nears 0.
    successRatio((1 - RemoteDecreaseOnFail()) * _successRatio);
    ++levelRetries;
    Log::Info("LevelFailed.LevelRetries++");
}

void KvPlayerData::RestartLevel() {
    // Remembering the level keeps further restarts of it free: 0.6 drops to 0.552 once. Restarting
    // a different level replaces the memory. Survival runs aren't charged.
    if (!KvGameManager::isSurvival && _levelIndex != lastRestartLevelIndex) {
        successRatio(_successRatio * RestartRatio);
        lastRestartLevelIndex = _levelIndex;
    }
    Log::Info("RestartLevel.levelStartTime:{}", levelStartTime);
    if (Time::Now() > levelStartTime + RetryAfterSeconds) {
        ++levelRetries;
        Log::Info("RestartLevel.LevelRetries++");
    }
}

// Raises only the counter of the mode being played. The upgrade boost runs down by one level in
// both modes.
void KvPlayerData::LevelUp() {
    if (KvGameManager::isSurvival) {
        survivalLevel(SaturatingAdd(_survivalLevel, 1));
    } else {
        levelIndex(SaturatingAdd(_levelIndex, 1));
        levelRetries = 0;
        Log::Info("LevelUp.LevelRetries = 0");
    }
    if (_upgrade > 0)
        upgrade(_upgrade - 1);
}

// Drops the coins collected in the level without paying them.
void KvPlayerData::ResetLevel() {
    collectedCoins(0);
    _collectedLateCoins = 0;
}

void KvPlayerData::SetupSurvivalMode() {
    // There is one ratio for both modes, so this start value is stored over the one from normal
    // play.
    successRatio(StartRatio);
    survivalScore = 0;
}

// Removes every preference, not only the player's, and then reloads the fields, which thereby get
// their defaults. The older save isn't merged here; only the constructor does that.
void KvPlayerData::ResetScoreAndClearPrefs() {
    Preferences::DeleteAll();
    Init();
}

int KvPlayerData::levelIndex() {
    return _levelIndex;
}

// The number counted from 1: index 0 is level 1.
int KvPlayerData::levelNumber() {
    return SaturatingAdd(levelIndex(), 1);
}

void KvPlayerData::levelIndex(int value) {
    _levelIndex = std::clamp(value, 0, MaxCount);
    Preferences::SetInt("level", _levelIndex);
}

// A survival run's own level comes first, then an admin override, then the stored level. The
// setter compares with the stored field, so an override never counts as the old level.
int KvPlayerData::attack() {
    if (KvGameManager::isSurvival)
        return _attackSurvival;
    if (const AdminSettingsView* admin = Admin(); admin && admin->attackButton.changed)
        return admin->attackButton.index;
    return _attack;
}

int KvPlayerData::defense() {
    if (KvGameManager::isSurvival)
        return _defenseSurvival;
    if (const AdminSettingsView* admin = Admin(); admin && admin->defenseButton.changed)
        return admin->defenseButton.index;
    return _defense;
}

// Survival has no separate level for this upgrade, so both modes share the stored one.
int KvPlayerData::addedGuys() {
    if (const AdminSettingsView* admin = Admin(); admin && admin->addedGuysButton.changed)
        return admin->addedGuysButton.index;
    return _addedGuys;
}

// Call it before the field changes, as it needs the old level to tell a rise from a reset. A rise
// starts the boost at full length and may send an event such as "Attack5"; an equal or lower level
// ends any boost still running.
void KvPlayerData::RaiseUpgrade(int oldLevel, int newLevel, int maximum, int boostTime,
                                const char* eventName) {
    if (newLevel > oldLevel) {
        upgrade(boostTime);
        if (SendsUpgradeEvent(newLevel, maximum))
            LumoQuib::TrackCustomEvent(std::string(eventName) + std::to_string(newLevel));
    } else {
        upgrade(0);
    }
}

void KvPlayerData::attack(int value) {
    // Not capped at the maximum: the upgrade screen stops there itself.
    const int level = std::max(value, 0);
    RaiseUpgrade(_attack, level, KvGameGlobals::upgradeMaxAttack, KvGameGlobals::upgradeBoostTime, "Attack");
    _attack = level;
    Preferences::SetInt("attack", level);
    ChangeUpgradeLevel();
}

void KvPlayerData::defense(int value) {
    const int level = std::max(value, 0);
    // The event is spelled "defence" but the preference "defense". Renaming the preference would
    // lose players' stored levels.
    RaiseUpgrade(_defense, level, KvGameGlobals::upgradeMaxDefense, KvGameGlobals::upgradeBoostTime,
                 "defence");
    _defense = level;
    Preferences::SetInt("defense", level);
    ChangeUpgradeLevel();
}

void KvPlayerData::addedGuys(int value) {
    const int level = std::clamp(value, 0, KvGameGlobals::upgradeMaxAddedGuys);
    // This upgrade can be bought in either mode, so the boost length depends on the mode: 4 levels
    // in survival, 5 otherwise.
    const int boostTime =
        KvGameManager::isSurvival ? KvGameGlobals::upgradeBoostTimeSurvival : KvGameGlobals::upgradeBoostTime;
    RaiseUpgrade(_addedGuys, level, KvGameGlobals::upgradeMaxAddedGuys, boostTime, "addedGuys");
    _addedGuys = level;
    Preferences::SetInt("addedGuys", level);
    ChangeUpgradeLevel();
}

// Kept in memory for the run: no preference is written and no event sent. Only a rise starts the
// boost; an equal or lower level ends it.
void KvPlayerData::attackSurvival(int value) {
    const int level = std::clamp(value, 0, KvGameGlobals::upgradeMaxAttack);
    upgrade(level > _attackSurvival ? KvGameGlobals::upgradeBoostTimeSurvival : 0);
    _attackSurvival = level;
    ChangeUpgradeLevel();
}

void KvPlayerData::defenseSurvival(int value) {
    const int level = std::clamp(value, 0, KvGameGlobals::upgradeMaxDefense);
    upgrade(level > _defenseSurvival ? KvGameGlobals::upgradeBoostTimeSurvival : 0);
    _defenseSurvival = level;
    ChangeUpgradeLevel();
}

// Sets how many levels of boost are left and derives the strength multiplier from that: 5 of 5
// gives t = 1 and the full 1.2, 4 of 5 gives t = 0.8, and 0 gives 1. The cubic curve makes the
// bonus fade fastest right after the upgrade.
void KvPlayerData::upgrade(int value) {
    _upgrade = value;
    const int boostTime =
        KvGameManager::isSurvival ? KvGameGlobals::upgradeBoostTimeSurvival : KvGameGlobals::upgradeBoostTime;
    // The clamp matters when the mode changes with a boost running: 5 levels left against
    // survival's 4 would give 1.25.
    const float t = std::clamp(static_cast<float>(value) / static_cast<float>(boostTime), 0.0f, 1.0f);
    upgradeBoost = EasingUtility::EaseInCubic(1, KvGameGlobals::upgradeBoost, t);
    Preferences::SetInt("upgrade", value);
}

// Reads the wallet each time, with no copy kept here. Without a wallet the balance reads as 0.
int KvPlayerData::coins() {
    PlayerModel* wallet = Wallet();
    return wallet ? wallet->GetCurrencyValue(GemCurrency()) : 0;
}

void KvPlayerData::coins(int value) {
    PlayerModel* wallet = Wallet();
    if (!wallet) {
        Log::Error("KvPlayerData: coins can't change without the player model");
        return;
    }
    // Computed in 64 bits, since the difference of two ints can exceed int. The wallet takes
    // changes, not totals, so the new balance has to become one.
    const std::int64_t difference =
        static_cast<std::int64_t>(value) - wallet->GetCurrencyValue(GemCurrency());
    // Only gains count towards the lifetime total: 100 to 130 adds 30, 100 to 70 adds nothing.
    if (difference > 0)
        totalCoinsEverCollected(SaturatingAdd(_totalCoinsEverCollected, ClampToInt(difference)));
    // CrossVersionSaveManager writes this same key from the wallet when the currency changes.
    Preferences::SetInt("coins", value);
    wallet->ChangeCurrency(GemCurrency(), ClampToInt(difference));
    ChangeCoins();
}

void KvPlayerData::AddCoins(int amount) {
    // A negative amount takes coins away.
    coins(SaturatingAdd(coins(), amount));
}

void KvPlayerData::collectedCoins(int value) {
    _collectedCoins = value;
    ChangeCollectedCoins();
}

void KvPlayerData::collectedLateCoins(int value) {
    _collectedLateCoins = value;
    ChangeCollectedCoins();
}

void KvPlayerData::totalCoinsEverCollected(int value) {
    _totalCoinsEverCollected = value;
    Preferences::SetInt("total_coins", value);
}

// Not cached in a field, so Init's seeding through Preferences is seen here without further work.
int KvPlayerData::totalTroopsEverSurvive() {
    return Preferences::GetInt("total_Troops_Survived");
}

void KvPlayerData::totalTroopsEverSurvive(int value) {
    Preferences::SetInt("total_Troops_Survived", value);
}

void KvPlayerData::bestSurvivalLevel(int value) {
    _bestSurvivalLevel = std::max(value, 0);
    Preferences::SetInt("bestSurvivalLevel", _bestSurvivalLevel);
}

void KvPlayerData::survivalLevel(int value) {
    _survivalLevel = std::max(value, 0);
}

void KvPlayerData::bestSurvivalScore(int value) {
    _bestSurvivalScore = std::max(value, 0);
    Preferences::SetInt("bestSurvivalScore", _bestSurvivalScore);
}

void KvPlayerData::no_ads(bool value) {
    _noAds = value;
    // Init accepts only 1 as true.
    Preferences::SetInt("no_ads", value ? 1 : 0);
}

void KvPlayerData::badGuysKilled(int value) {
    _badGuysKilled = std::max(value, 0);
}

void KvPlayerData::successRatio(float value) {
    // Survival may go above 1, because its target starts at 1 and rises with the level. Normal
    // play needs the cap, and a higher ratio left from survival is cut to 1 only if the new value
    // still exceeds it.
    _successRatio = KvGameManager::isSurvival ? value : std::clamp(value, 0.0f, 1.0f);
    Preferences::SetFloat("successRatio", _successRatio);
}

void KvPlayerData::cityLevel(int value) {
    // Levels beyond 5 aren't stored; a negative one becomes 0.
    _cityLevel = std::clamp(value, 0, CityLevelMax);
    Preferences::SetInt("cityLevel", _cityLevel);
}

// The fallback name is only returned, never stored, so HasUsername stays false until a real name
// is set and the text can follow the language.
std::string KvPlayerData::username() {
    if (_username.empty())
        return LocalizationManager::GetLocalizedValue("default-username", "You", true);
    return _username;
}

bool KvPlayerData::HasUsername() {
    return !_username.empty();
}

void KvPlayerData::username(std::string value) {
    _username = std::move(value);
    Preferences::SetString("username", _username);
}

} // namespace fortsack
