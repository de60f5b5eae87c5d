#include "app/boot/BootManager.h"

#include "app/boot/SceneLoader.h"
#include "engine/content/Registered.h"
#include "framework/lifecycle/Lifecycle.h"
#include "meta/castle/CastleSettings.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {

void BootManager::Describe(Fields& fields) {
    fields.Inject(_sceneLoader);
    fields.Inject(_remoteConfigManager);
}

void BootManager::Setup() {
    _sceneLoader->OnProgressChanged.Set(this, [this](float progress) { _progress = progress; });
    _sceneLoader->OnDone.Set(this, [this] { OnLoadingDone(); });
}

void BootManager::AfterLumoQuib() {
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
    _loaded = true;
}

template class Registered<BootManager>;

} // namespace fortsack
