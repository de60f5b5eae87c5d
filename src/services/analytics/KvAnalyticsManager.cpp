/*
 * Reports levels and city visits through LumoQuib and keeps the counters behind them in
 * preferences, so they outlast the process. LevelStart also drives the daily work: DayBookkeeping
 * compares today's number with the stored one, and on a change it advances the mission, checks the
 * leaderboard and moves the simulated scores on. Nothing here runs on a timer, so a new day is
 * noticed only when a level starts.
 */
#include "services/analytics/KvAnalyticsManager.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "flow/KvGameManager.h"
#include "framework/lifecycle/TimeUtils.h"
#include "gameplay/level/PowerManager.h"
#include "services/AppVersion.h"
#include "services/database/LocalDB.h"

#include <array>
#include <chrono>
#include <string>

namespace fortsack {
namespace {

using namespace std::chrono;

// Stands in for the best place while none is stored. It lies above every mark below, so a first
// place of 80 counts as an improvement and as entering the top 100.
constexpr int UnrankedPlace = 1000000;
constexpr std::array SpendingThresholds{5000, 10000, 20000, 100000, 1000000};

struct FirstTimeMark {
    int place;
    const char* line;
};
constexpr std::array FirstTimeMarks{FirstTimeMark{100, "Top 100 for the first time"},
                                    FirstTimeMark{10, "Top 10 for the first time"},
                                    FirstTimeMark{3, "Top 3 for the first time!!"}};

} // namespace

// Rounds down, not towards zero: 1 November 2018 at 10:00 gives 1, and a device clock set to noon
// on 30 October 2018 gives -1. The number changes at midnight, not 24 hours after the last call.
int KvAnalyticsManager::DayNumber() {
    constexpr sys_days Start = year(2018) / October / 31;
    return static_cast<int>(floor<days>(TimeUtils::DeviceNow() - Start).count());
}

// Survival reports only its first level, while the daily work runs in both modes.
void KvAnalyticsManager::LevelStart() {
    if (!KvGameManager::isSurvival)
        LumoQuib::OnGameStarted(std::to_string(KvPlayerData::levelNumber()));
    else if (KvPlayerData::survivalLevel() == 1)
        LumoQuib::TrackCustomEvent("SurvivalModeStartLevel1");
    DayBookkeeping();
}

void KvAnalyticsManager::LevelCompleted() {
    if (KvGameManager::isSurvival)
        return;
    LumoQuib::OnGameFinished(true, static_cast<float>(KvPlayerData::earnedCoins),
                             std::to_string(KvPlayerData::levelNumber()),
                             {{"attack", KvPlayerData::attack()},
                              {"defence", KvPlayerData::defense()},
                              {"coins", KvPlayerData::coins()},
                              {"earnedcoins", KvPlayerData::earnedCoins}});
}

void KvAnalyticsManager::LevelFailed() {
    if (KvGameManager::isSurvival)
        return;
    LumoQuib::OnGameFinished(false, static_cast<float>(KvPlayerData::earnedCoins),
                             std::to_string(KvPlayerData::levelNumber()),
                             {{"attack", KvPlayerData::attack()},
                              {"defence", KvPlayerData::defense()},
                              {"coins", KvPlayerData::coins()}});
}

// The first opening sends both events, the later ones only "CityOpened". CityUpgraded differs: it
// sends one event or the other.
void KvAnalyticsManager::CityOpened() {
    const int opened = Preferences::GetInt("CityOpened");
    if (opened == 0)
        LumoQuib::TrackCustomEvent("CityOpenedFirstTime");
    LumoQuib::TrackCustomEvent("CityOpened");
    Preferences::SetInt("CityOpened", opened + 1);
}

void KvAnalyticsManager::CityClosed() {
    LumoQuib::TrackCustomEvent("CityClosed");
}

// Reports each threshold that this purchase crosses. With 4000 spent before and a cost of 7000,
// the total is 11000, so 5000 and 10000 are both reported; the next purchase starts from 11000 and
// reports neither again. The sum is made in 64 bits so that it can't overflow before it is
// clamped.
void KvAnalyticsManager::CitySpentGems(int cost) {
    const std::int64_t spent = Preferences::GetInt("CitySpentGems");
    const std::int64_t total = spent + cost;
    for (const int threshold : SpendingThresholds)
        if (spent < threshold && threshold <= total)
            LumoQuib::TrackCustomEvent("CitySpent" + std::to_string(threshold));
    // Preferences hold an int, so the total stops at the largest int and doesn't wrap round to a
    // negative number.
    const int stored = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    Preferences::SetInt("CitySpentGems", stored);
    Log::Info("Spent gems:{}", stored);
}

void KvAnalyticsManager::CityUpgraded() {
    const int times = Preferences::GetInt("CityUpgradedTimes");
    LumoQuib::TrackCustomEvent(times == 0 ? "CityUpgradeddFirstTime" : "CityUpgraded");
    Preferences::SetInt("CityUpgradedTimes", times + 1);
    Log::Info("CityUpgradedTimes:{}", times + 1);
}

void KvAnalyticsManager::LogCustomEvent(std::string_view eventName, const LumoQuib::Properties& properties) {
    LumoQuib::TrackCustomEvent(eventName, properties);
}

void KvAnalyticsManager::DayBookkeeping() {
    const int today = DayNumber();
    // Starting from today makes a first launch count as no change of day: it stores its marks and
    // returns below without a "NewDay".
    int last = today;
    if (Preferences::Has("lastDay")) {
        last = Preferences::GetInt("lastDay");
    } else {
        Preferences::SetInt("lastDay", today);
        Preferences::SetString("first_app_version", AppVersion());
    }
    // Checked apart from "lastDay", so each mark is filled in even when the other exists already.
    // Someone who installed on day 100 and plays on day 103 gets a `day` of 3.
    if (Preferences::Has("installDay")) {
        day = today - Preferences::GetInt("installDay");
    } else {
        Preferences::SetInt("installDay", today);
        day = 0;
    }
    Log::Info("day:{} level:{}", day, KvPlayerData::levelNumber());
    if (today == last)
        return;
    // Stored before the work below, so further level starts on the same day return early and don't
    // repeat it.
    Preferences::SetInt("lastDay", today);
    Log::Info("NewDay:{}", day);
    if (PowerManager* powers = PowerManager::Instance())
        powers->IncrementMissionProgress(MissionType::Days, 1);
    LumoQuib::TrackCustomEvent("NewDay", {{"level", KvPlayerData::levelNumber()}, {"day", day}});
    // Must come before the simulated scores move, so that the place is measured against the scores
    // as they stood until now. After a gap of three days the mission still advances by 1, but the
    // scores by 3.
    LeaderboardCheck();
    if (LocalDB* database = LocalDB::instance)
        database->IncrementFakeScores(today - last);
}

void KvAnalyticsManager::LeaderboardCheck() {
    LocalDB* database = LocalDB::instance;
    if (!database)
        return;
    const int total = KvPlayerData::totalCoinsEverCollected();
    const int place = database->GetLeaderboardPlace(total);
    const int best = Preferences::GetInt("my_best_place", UnrankedPlace);
    // Written before the early return, so it is kept up to date even on days without a better
    // place.
    Preferences::SetInt("score_yesterday", total);
    if (place >= best)
        return;
    Log::Info("new best place:{} --> {}", best, place);
    Preferences::SetInt("my_best_place", place);
    // A mark is logged when the best place passes it: going from 150 to 8 logs the top 100 and top
    // 10 lines, but not the top 3 one. The stored best only ever falls here, so a mark once passed
    // isn't logged again.
    for (const FirstTimeMark& mark : FirstTimeMarks)
        if (place <= mark.place && mark.place < best)
            Log::Info("{}", mark.line);
    if (place == 1 && best > 1)
        Log::Info("Top 1!!");
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventId, const LumoQuib::Properties& parameters) {
    LumoQuib::TrackCustomEvent(eventId, parameters);
}

template class Registered<KvAnalyticsManager>;

} // namespace fortsack
