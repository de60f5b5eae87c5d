#pragma once

#include "framework/injection/Installer.h"

namespace fortsack {

class KvNotificationManager;

/// The home scene's installer: the device's notifications for the home, and the daily reminder, which is
/// scheduled afresh each time the home opens.
class HomeInstaller : public Installer {
public:
    void Describe(Fields& fields) override;

protected:
    void Setup() override;
    void PostSetup() override;

private:
    Ref<KvNotificationManager> _notificationManager;
};

} // namespace fortsack
