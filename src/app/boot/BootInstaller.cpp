/*
 * Wires up the boot in two steps. Setup creates the scene loader, starts its routine and ties the
 * start of remote configuration to the SDK's init event. PostSetup opens the loading screen
 * through the boot manager and lets it go on once configuration is ready. The deferred callbacks
 * hold references that they test first, so a target that has gone is skipped.
 */
#include "app/boot/BootInstaller.h"

#include "app/boot/BootManager.h"
#include "app/boot/SceneLoader.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/lifecycle/Lifecycle.h"
#include "framework/lifecycle/RoutineRunner.h"
#include "services/DebugRemoteConfigSettings.h"
#include "services/LumoQuib.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {

void BootInstaller::Describe(Fields& fields) {
    fields.Required("defaultCamera", _defaultCamera);
    fields.Required("bootManager", _bootManager);
    fields("scenesToLoad", _scenesToLoad);
    fields("sceneToActivate", _sceneToActivate);
    fields("debugRemoteConfigSettings", _debugRemoteConfigSettings);
}

void BootInstaller::Setup() {
    SceneLoader& loader = FromNew<SceneLoader>();
    loader.SetSceneToActivate(_sceneToActivate);
    Ref<SceneLoader> weakLoader = loader;
    // The scene names are copied into the callback, so it doesn't depend on this installer when it
    // runs a frame later.
    Lifecycle::onNextFrame.Add([weakLoader, scenes = _scenesToLoad] {
        if (SceneLoader* live = weakLoader)
            live->AddScenes(scenes);
    });
    // The camera is bound by its id as an object; only its node is switched off below.
    BindObject(*_defaultCamera, CameraId);
    GetBinding<RoutineRunner>().StartRoutine(loader.Run());
    _defaultCamera->GetNode().SetActive(false);

    // The stand-in for the system's warning that memory is short: content stays loaded, as everything
    // the game holds is in use, and the warning is kept for the log.
    Device::lowMemory.Set(this, [] { Log::Error("{}", LowMemoryMessage); });

    RemoteConfigManager& remoteConfig = GetBinding<RemoteConfigManager>();
    Ref<RemoteConfigManager> weakConfig = remoteConfig;
    LumoQuib::SubscribeOnInitFinishedEvent([weakConfig, debug = _debugRemoteConfigSettings] {
        if (RemoteConfigManager* live = weakConfig)
            live->Initialize(debug);
    });
}

void BootInstaller::PostSetup() {
    // Has to come before the ready callback is added, because AfterLumoQuib counts on the loader
    // handlers and the loading screen being in place.
    _bootManager->Setup();
    Ref<BootManager> manager = _bootManager;
    GetBinding<RemoteConfigManager>().AddOnReady([manager] {
        Lifecycle::onNextFrame.Add([manager] {
            if (BootManager* live = manager)
                live->AfterLumoQuib();
        });
    });
}

template class Registered<BootInstaller>;

} // namespace fortsack
