#pragma once

#include "framework/injection/Installer.h"

namespace fortsack {

class HomeManager;
class KvNotificationManager;

/// The home scene's installer: binds the home manager, which opens the navigation a frame later, and
/// schedules the daily reminder afresh each time the home opens.
class HomeInstaller : public Installer {
public:
    void Describe(Fields& fields) override;

protected:
    void Setup() override;
    void PostSetup() override;

private:
    Ref<HomeManager> _homeManager;
    Ref<KvNotificationManager> _notificationManager;
};

} // namespace fortsack
