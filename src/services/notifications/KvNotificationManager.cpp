/*
 * Replaces the pending reminders with one new daily reminder, whose text depends on whether the
 * player's level has reached the raids.
 */
#include "services/notifications/KvNotificationManager.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "meta/city/CityManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/notifications/MobileNotificationManager.h"

namespace fortsack {

void KvNotificationManager::Describe(Fields& fields) {
    fields.Inject(_notificationManager);
}

void KvNotificationManager::SetUp() {
    // Clearing comes first because it cancels every notification, including one scheduled just
    // before.
    _notificationManager->ClearNotifications();
    ScheduleDailyNotification();
}

void KvNotificationManager::ScheduleDailyNotification() {
    const std::string title = LocalizationManager::GetLocalizedValue("notification-daily-title", "Fortsack!");
    // The unlocking level itself counts: with `unlocksAfterLevel` at 5, level index 5 gets the
    // raid text and 4 the default one.
    const bool raidsOpen = KvPlayerData::levelIndex() >= CityManager::remoteTune.unlocksAfterLevel;
    const std::string text = LocalizationManager::GetLocalizedValue(
        raidsOpen ? "notification-raid-description" : "notification-default-description",
        "Have you raided yet? Hey ho lets go!");
    _notificationManager->CreateNotification(_dailyNotifId, title, text, ReminderHours, 0, 0);
}

template class Registered<KvNotificationManager>;

} // namespace fortsack
