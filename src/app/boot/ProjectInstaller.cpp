#include "app/boot/ProjectInstaller.h"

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
#include "services/RemoteConfigManager.h"

#include <cmath>

namespace fortsack {

namespace {

/// The millisecond of the wall clock, from 0 to 999: enough to make each launch's numbers differ.
std::uint64_t MillisecondNow() {
    const double now = Device::Get().GetClock().UtcNow();
    return static_cast<std::uint64_t>(std::fmod(now * 1000, 1000));
}

} // namespace

void ProjectInstaller::Describe(Fields& fields) {
    fields.Required("feedbackManager", _feedbackManager);
    fields("lumoQuibPrefab", _lumoQuibPrefab);
}

void ProjectInstaller::Setup() {
    diContainer = &ProjectContext::Instance().GetDiContainer();
    if (_lumoQuibPrefab)
        Scenes::KeepAcrossScenes(_lumoQuibPrefab.Instantiate());
    Engine::targetFrameRate = TargetFrameRate;
    Random::Seed(MillisecondNow());

    BindObject(*_feedbackManager);

    FromNew<RemoteConfigManager>();
    FromNew<SignalHub>();

    Node& runnerNode = Node::Create(std::string(RoutineRunner::NodeName));
    Scenes::KeepAcrossScenes(runnerNode);
    BindObject(runnerNode.Add<RoutineRunner>());
}

void ProjectInstaller::PostSetup() {
    _feedbackManager->Initialize();
}

template class Registered<ProjectInstaller>;

} // namespace fortsack
