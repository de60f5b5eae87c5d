/*
 * Drives the analytics bookkeeping by moving the virtual device's clock and calling LevelStart,
 * then reads the results back from the preferences. Days are whole numbers on the local clock, and
 * the player's day is the distance from the stored install day. The city counters and the cohort
 * defaults are checked without any clock.
 */
#include "services/analytics/KvAnalyticsManager.h"

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "services/AppVersion.h"
#include "services/DataDirectory.h"
#include "services/analytics/KvCohorts.h"
#include "services/database/LocalDB.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

// In seconds, like the device's clock.
constexpr double Day = 24 * 3600;
// 31 October 2018, 00:00 UTC: day 0 of the bookkeeping.
constexpr double DayZero = 1540944000;

using KvAnalyticsManagerTest = testing::DataDirectoryTest;

TEST_F(KvAnalyticsManagerTest, DaysAreCountedOnTheLocalClock) {
    // Half past eleven in the evening UTC on day 0, so an offset of one hour is enough to reach
    // day 1.
    device->SetUtcNow(DayZero + Day - 1800);
    EXPECT_EQ(KvAnalyticsManager::DayNumber(), 0);
    device->SetUtcOffset(3600); // Half past midnight, local time.
    EXPECT_EQ(KvAnalyticsManager::DayNumber(), 1);
}

TEST_F(KvAnalyticsManagerTest, ANewDayIsCountedOnceAndCatchesUpMissedDays) {
    Node::Create("LocalDB").Add<LocalDB>();
    KvAnalyticsManager& analytics = Node::Create("Analytics").Add<KvAnalyticsManager>();
    // Nine in the morning of day 2000, far from midnight, so adding whole days can't slip over a
    // boundary.
    const double start = DayZero + 2000 * Day + 9 * 3600;
    device->SetUtcNow(start);
    analytics.LevelStart();
    EXPECT_EQ(Preferences::GetInt("lastDay"), 2000);
    EXPECT_EQ(Preferences::GetInt("installDay"), 2000);
    EXPECT_EQ(Preferences::GetString("first_app_version"), AppVersion());
    EXPECT_EQ(analytics.day, 0);
    EXPECT_FALSE(Preferences::Has("score_yesterday")) << "the first day is no new day";

    // Today is 2001 and the install day 2000, so the player's day becomes 1.
    device->SetUtcNow(start + Day);
    analytics.LevelStart();
    EXPECT_EQ(analytics.day, 1);
    EXPECT_EQ(Preferences::GetInt("lastDay"), 2001);
    EXPECT_TRUE(Preferences::Has("score_yesterday"));
    EXPECT_GT(Preferences::GetInt("my_best_place"), 100) << "a new player ranks below the seeded board";

    // The deleted key serves as a marker: if the same day were counted twice, LevelStart would
    // write it again.
    Preferences::Delete("score_yesterday");
    analytics.LevelStart();
    EXPECT_FALSE(Preferences::Has("score_yesterday")) << "once a day";
    // Jumps from day 2001 to 2004 with no start between. The player's day follows the calendar,
    // 2004 - 2000 = 4, and not the number of days played.
    device->SetUtcNow(start + 4 * Day);
    analytics.LevelStart();
    EXPECT_EQ(analytics.day, 4);
    EXPECT_EQ(Preferences::GetInt("installDay"), 2000);
}

TEST_F(KvAnalyticsManagerTest, CitySpendingAndUpgradesAreCounted) {
    KvAnalyticsManager& analytics = Node::Create("Analytics").Add<KvAnalyticsManager>();
    // Amounts add up across calls: 3000 + 25000 = 28000.
    analytics.CitySpentGems(3000);
    analytics.CitySpentGems(25000);
    EXPECT_EQ(Preferences::GetInt("CitySpentGems"), 28000);
    analytics.CityUpgraded();
    analytics.CityOpened();
    analytics.CityOpened();
    EXPECT_EQ(Preferences::GetInt("CityUpgradedTimes"), 1);
    EXPECT_EQ(Preferences::GetInt("CityOpened"), 2);
}

// An empty name is no cohort either, and survival is available without a test group.
TEST(KvCohorts, WithoutATestGroupNoVariantIsOn) {
    for (const char* cohort : {"Counter187", "BattleFS", ""})
        EXPECT_FALSE(KvCohorts::IsCohort(cohort)) << cohort;
    EXPECT_FALSE(KvCohorts::ContainsString("Counter"));
    EXPECT_TRUE(KvCohorts::SurvivalAvailable());
}

} // namespace
} // namespace fortsack
