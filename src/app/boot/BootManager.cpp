/*
 * Links the scene loader to the loading screen and picks the last scene to load. Setup subscribes
 * to the loader, AfterLumoQuib adds the castle or city scene and releases activation a frame
 * later, and the loader's done signal ends in OnLoadingDone.
 */
#include "app/boot/BootManager.h"

#include "ads/QNAdInnerCore.h"
#include "ads/VexaAdManager.h"
#include "app/LoadingScreen.h"
#include "app/boot/SceneLoader.h"
#include "engine/content/Registered.h"
#include "framework/lifecycle/Lifecycle.h"
#include "framework/ui/UIFrame.h"
#include "meta/castle/CastleSettings.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {

void BootManager::Describe(Fields& fields) {
    fields.Inject(_sceneLoader);
    fields.Inject(_remoteConfigManager);
    fields.Inject(_uiFrame);
}

void BootManager::Setup() {
    _loadingScreen = _uiFrame->Open<LoadingScreen>();
    _sceneLoader->OnProgressChanged.Set(this, [this](float progress) {
        // Stored even when the screen has gone, so Progress stays current.
        _progress = progress;
        if (LoadingScreen* screen = _loadingScreen)
            screen->SetProgress(progress);
    });
    _sceneLoader->OnDone.Set(this, [this] { OnLoadingDone(); });
}

void BootManager::AfterLumoQuib() {
    // Without a castle entry in the configuration, the defaults of CastleSettings decide the
    // scene.
    const CastleSettings castle =
        _remoteConfigManager->GetConfig<CastleSettings>().value_or(CastleSettings{});
    _sceneLoader->AddScene(castle.enabled ? CastleScene : CityScene);
    Ref<SceneLoader> loader = _sceneLoader;
    Lifecycle::onNextFrame.Add([loader] {
        if (SceneLoader* live = loader)
            live->ActivateScenes();
    });
}

void BootManager::OnLoadingDone() {
    VexaAdManager::gameLoadingFinish();
    QNAdInnerCore::Instance().isLoadingfinish = true;
    _uiFrame->Close<LoadingScreen>();
    // Set last, so IsLoaded turns true only after the ad code has been told and the screen asked
    // to close.
    _loaded = true;
}

template class Registered<BootManager>;

} // namespace fortsack
