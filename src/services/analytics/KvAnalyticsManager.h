#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/LumoQuib.h"

#include <string_view>

namespace fortsack {

/// Turns the run's moments into analytics calls, and once per calendar day advances the simulated
/// leaderboard and the days mission. First-time counters live in preferences.
class KvAnalyticsManager final : public Component {
public:
    void Wake() override { instance = this; }

    void LevelStart();
    void LevelCompleted();
    void LevelFailed();
    void CityOpened();
    void CityClosed();
    void CitySpentGems(int cost);
    void CityUpgraded();
    void LogCustomEvent(std::string_view eventName, const LumoQuib::Properties& properties = {});

    /// Whole days from 31 October 2018, 00:00, to now, on the device's local clock.
    static int DayNumber();

    static inline Ref<KvAnalyticsManager> instance;

    /// Whole days since the first day counted.
    int day = 0;

private:
    void DayBookkeeping();
    void LeaderboardCheck();
};

/// The newer castle and raid code's way to analytics.
namespace AnalyticsManager {

void TrackCustomEvent(std::string_view eventId, const LumoQuib::Properties& parameters = {});

} // namespace AnalyticsManager
} // namespace fortsack
