#pragma once

#include "engine/content/Template.h"
#include "framework/injection/Installer.h"

#include <memory>

namespace fortsack {

class AdsManager;
class CrossVersionData;
class CurrencyConfigData;
class FeedbackManager;
class PlayerModel;
class SaveManager;
class UISettings;

/// Binds the services that every scene shares, once per process, before the first scene's own installer.
/// Made from the template "ProjectInstaller" and kept across scenes.
class ProjectInstaller : public Installer {
public:
    void Describe(Fields& fields) override;

    /// The process's container, stored when the project installer sets up.
    static inline DiContainer* diContainer = nullptr;

    /// Frames a second the game aims for.
    static constexpr int TargetFrameRate = 60;
    /// The save record of the player's wallet and castle.
    static constexpr const char* PlayerSaveKey = "player";

    /// The publisher SDK has finished starting: the ad service takes the player's wallet.
    void LumoQuibInitialized();

protected:
    void Setup() override;
    void PostSetup() override;

private:
    std::shared_ptr<UISettings> _uiSettings;
    Ref<SaveManager> _saveManager;
    std::shared_ptr<FeedbackManager> _feedbackManager;
    std::shared_ptr<CurrencyConfigData> _currencyConfigData;
    std::shared_ptr<CrossVersionData> _crossVersionData;
    /// The publisher SDK's root object; none in a build without one.
    Template _lumoQuibPrefab;
    PlayerModel* _playerModel = nullptr;
    AdsManager* _adsManager = nullptr;
};

} // namespace fortsack
