#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace fortsack {

class MobileNotificationManager;

/// Each opening of the home scene clears the reminders and schedules one, 20 hours ahead, so a player who
/// stops playing gets one nudge a day after the last visit.
class KvNotificationManager final : public Component {
public:
    static constexpr int ReminderHours = 20;

    void Describe(Fields& fields) override;

    /// Called once the home scene is injected.
    void SetUp();
    void ScheduleDailyNotification();

private:
    Ref<MobileNotificationManager> _notificationManager;
    std::string _dailyNotifId = "daily";
};

} // namespace fortsack
