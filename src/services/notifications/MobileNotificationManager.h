#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace fortsack {

/// Local notifications on the device: one channel per notification id.
class MobileNotificationManager final : public Object {
public:
    /// Cancels every scheduled and shown notification.
    void ClearNotifications();
    /// Schedules a notification after the given delay, replacing none.
    void CreateNotification(std::string_view id, std::string_view title, std::string_view content, int hours,
                            int mins, int seconds);
};

} // namespace fortsack
