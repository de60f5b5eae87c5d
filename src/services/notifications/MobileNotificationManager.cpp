/*
 * Passes notifications to the device, which does the timing and showing. It keeps no state of its
 * own, so clearing reaches whatever the device holds, including notifications scheduled in earlier
 * runs.
 */
#include "services/notifications/MobileNotificationManager.h"

#include "engine/device/Device.h"
#include "framework/log/GameLog.h"

#include <fmt/format.h>

#include <optional>

namespace fortsack {
namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;
constexpr const char* Tag = "MobileNotificationManager";
constexpr const char* ChannelName = "Default_Channel";
constexpr const char* ChannelDescription = "Generic notifications";

} // namespace

void MobileNotificationManager::ClearNotifications() {
    Device& device = Device::Get();
    // There is a value only when the device reports a notification that opened the game; it is
    // just logged.
    if (const std::optional<Notification> opened = device.LaunchNotification())
        GameLog::Log(Tag, fmt::format("AndroidNotification id: {} Channel: {} Notification Title: {}",
                                      opened->id, opened->channel, opened->title));
    device.CancelAllNotifications();
}

void MobileNotificationManager::CreateNotification(std::string_view id, std::string_view title,
                                                   std::string_view content, int hours, int mins,
                                                   int seconds) {
    // The parts add up to seconds: 20 hours, 0 minutes and 0 seconds make 72000.
    const double delay = static_cast<double>(hours) * SecondsPerHour + mins * SecondsPerMinute + seconds;
    Device& device = Device::Get();
    NotificationChannel channel;
    // The channel takes the notification's id, so "daily" gets a channel "daily", though every
    // channel has the same name and description.
    channel.id = id;
    channel.name = ChannelName;
    channel.description = ChannelDescription;
    channel.importance = NotificationChannel::Importance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = NotificationChannel::LockScreen::Private;
    // Android shows a notification only on a channel that exists, so the channel is registered
    // before anything is scheduled on it.
    device.RegisterChannel(channel);
    // The id goes in twice, as the notification's own and as its channel's. The device takes a
    // moment in UTC, not a delay.
    device.Schedule({std::string(id), std::string(id), std::string(title), std::string(content),
                     device.GetClock().UtcNow() + delay});
}

} // namespace fortsack
