#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class LoadingScreen;
class RemoteConfigManager;
class SceneLoader;
class UIFrame;

/// Drives the boot scene: once remote configuration is ready it adds the meta scene that configuration
/// chooses, then lets every scene activate, and closes the loading when all are in.
class BootManager : public Component {
public:
    static constexpr const char* CastleScene = "CastleScene";
    static constexpr const char* CityScene = "CityScene";

    void Describe(Fields& fields) override;

    /// Opens the loading screen, which follows the loader's progress until it finishes.
    void Setup();
    /// One frame after remote configuration became ready.
    void AfterLumoQuib();

    /// The loader's last report, from 0 to 1.
    float Progress() const { return _progress; }
    bool IsLoaded() const { return _loaded; }

private:
    void OnLoadingDone();

    Ref<SceneLoader> _sceneLoader;
    Ref<RemoteConfigManager> _remoteConfigManager;
    Ref<UIFrame> _uiFrame;
    Ref<LoadingScreen> _loadingScreen;
    float _progress = 0;
    bool _loaded = false;
};

} // namespace fortsack
