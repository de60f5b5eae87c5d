#pragma once

#include "framework/injection/Installer.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class BootManager;
class Camera;
class DebugRemoteConfigSettings;

/// The first scene's installer: loads the game's scenes additively once the publisher SDK has started and
/// remote configuration is ready, and keeps the boot going when memory runs short.
class BootInstaller : public Installer {
public:
    static constexpr const char* CameraId = "DefaultCamera";

    void Describe(Fields& fields) override;

    /// The log line when the system says memory is short.
    static constexpr const char* LowMemoryMessage = "[MEMORY] !!! Low memory, trying to clear some !!!";

protected:
    void Setup() override;
    void PostSetup() override;

private:
    Ref<Camera> _defaultCamera;
    Ref<BootManager> _bootManager;
    std::vector<std::string> _scenesToLoad;
    std::string _sceneToActivate;
    std::shared_ptr<DebugRemoteConfigSettings> _debugRemoteConfigSettings;
};

} // namespace fortsack
