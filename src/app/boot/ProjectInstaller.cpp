/*
 * Builds the services that the whole process shares, in two passes. `Setup` fills the container
 * with the shared assets, the UI frame, new services and a node that runs routines, and stores
 * pointers to the player model and the ad manager. `PostSetup` relies on those pointers, so it has
 * to run second: it loads the save into the model and subscribes to the publisher SDK. The ads
 * start last, when that SDK reports that it is ready.
 */
#include "app/boot/ProjectInstaller.h"

#include "ads/AdsManager.h"
#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "app/feedback/FeedbackManager.h"
#include "engine/Engine.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/injection/ProjectContext.h"
#include "framework/lifecycle/RoutineRunner.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/UIFrame.h"
#include "framework/ui/UISettings.h"
#include "sdk/SdkSettings.h"
#include "services/LumoQuib.h"
#include "services/RemoteConfigManager.h"
#include "services/logging/SdkLogTracker.h"
#include "services/save/SaveManager.h"

#include <cmath>

namespace fortsack {

namespace {

/// The millisecond of the wall clock, from 0 to 999: enough to make each launch's numbers differ.
std::uint64_t MillisecondNow() {
    const double now = Device::Get().GetClock().UtcNow();
    // A clock reading of 12.5 seconds is 12500 milliseconds, and the remainder by 1000 is 500.
    return static_cast<std::uint64_t>(std::fmod(now * 1000, 1000));
}

} // namespace

void ProjectInstaller::Describe(Fields& fields) {
    fields.Required("uiSettings", _uiSettings);
    fields.Required("saveManager", _saveManager);
    fields.Required("feedbackManager", _feedbackManager);
    fields.Required("currencyConfigData", _currencyConfigData);
    fields.Required("crossVersionData", _crossVersionData);
    fields("lumoQuibPrefab", _lumoQuibPrefab);
}

void ProjectInstaller::Setup() {
    diContainer = &ProjectContext::Instance().GetDiContainer();
    if (_lumoQuibPrefab)
        Scenes::KeepAcrossScenes(_lumoQuibPrefab.Instantiate());
    // With its logging on, the publisher's SDK keeps the log's latest problems for its debug screens.
    if (SdkSettings::Current().debug)
        SdkLogTracker::EnableLogs();
    Engine::targetFrameRate = TargetFrameRate;
    Random::Seed(MillisecondNow());

    BindObject(*_feedbackManager);
    BindObject(*_currencyConfigData);
    BindObject(*_crossVersionData);

    UIFrame& uiFrame = UISettings::BuildUIFrame(_uiSettings);
    // Every later scene uses this same bound frame, so its node must outlive the scene that was
    // loaded when it was built.
    Scenes::KeepAcrossScenes(uiFrame.GetNode());
    uiFrame.Initialize();
    BindObject(uiFrame);

    FromNew<RemoteConfigManager>();
    FromNew<SingletonBridge>();
    FromNew<SignalHub>();
    _playerModel = &FromNew<PlayerModel>();
    _adsManager = &FromNew<AdsManager>();

    Node& runnerNode = Node::Create(std::string(RoutineRunner::NodeName));
    Scenes::KeepAcrossScenes(runnerNode);
    BindObject(runnerNode.Add<RoutineRunner>());
}

void ProjectInstaller::PostSetup() {
    _feedbackManager->Initialize();
    PlayerModel* model = _playerModel;
    // The flag is turned round on the way: with no stored record `found` is false and the model's
    // `Initialize` receives true.
    _saveManager->TryLoad(PlayerSaveKey, *model, [model](bool found) { model->Initialize(!found); });
    Ref<ProjectInstaller> self = *this;
    LumoQuib::SubscribeOnInitFinishedEvent(
        [self] {
            // The SDK may finish after this installer is gone; the reference is then null and the
            // event does nothing.
            if (ProjectInstaller* live = self)
                live->LumoQuibInitialized();
        },
        this);
}

void ProjectInstaller::LumoQuibInitialized() {
    // Removed under the same key it was added with, so that a repeated event can't initialize the
    // ads twice.
    LumoQuib::UnSubscribeOnInitFinishedEvent(this);
    _adsManager->Initialize(*_playerModel);
}

template class Registered<ProjectInstaller>;

} // namespace fortsack
