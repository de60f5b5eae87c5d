/*
 * Binds the home scene's objects in `Setup`, then in `PostSetup` queues the opening of the home
 * for the next frame and sets up notifications at once, so the notifications come first.
 */
#include "app/home/HomeInstaller.h"

#include "app/home/HomeManager.h"
#include "engine/content/Registered.h"
#include "framework/lifecycle/Lifecycle.h"
#include "services/notifications/KvNotificationManager.h"
#include "services/notifications/MobileNotificationManager.h"

namespace fortsack {

void HomeInstaller::Describe(Fields& fields) {
    fields.Required("homeManager", _homeManager);
    fields.Required("notificationManager", _notificationManager);
}

void HomeInstaller::Setup() {
    BindObject(*_homeManager);
    FromNew<MobileNotificationManager>();
}

void HomeInstaller::PostSetup() {
    Ref<HomeManager> manager = _homeManager;
    Lifecycle::onNextFrame.Add([manager] {
        // The scene may be unloaded before the next frame, in which case there is nothing to open.
        if (HomeManager* live = manager)
            live->Open();
    });
    _notificationManager->SetUp();
}

template class Registered<HomeInstaller>;

} // namespace fortsack
