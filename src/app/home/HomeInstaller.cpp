#include "app/home/HomeInstaller.h"

#include "engine/content/Registered.h"
#include "services/notifications/KvNotificationManager.h"
#include "services/notifications/MobileNotificationManager.h"

namespace fortsack {

void HomeInstaller::Describe(Fields& fields) {
    fields.Required("notificationManager", _notificationManager);
}

void HomeInstaller::Setup() {
    FromNew<MobileNotificationManager>();
}

void HomeInstaller::PostSetup() {
    _notificationManager->SetUp();
}

template class Registered<HomeInstaller>;

} // namespace fortsack
