#include "app/Game.h"

#include "ads/Initialize.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/Startup.h"

namespace fortsack {

namespace {

constexpr const char* FirstScene = "Boot";
/// The run: the track, its driver and its screens.
constexpr const char* RunScene = "MainScene";

} // namespace

void StartGame() {
    StartFramework();
    Content::AddRootsBesideProgram();
    Initialize::Initializes();
    Scenes::LoadNow(FirstScene);
    Scenes::LoadNow(RunScene);
}

bool IsGameReady() {
    const Scene* first = Scenes::Find(FirstScene);
    const Scene* run = Scenes::Find(RunScene);
    return first && first->IsActivated() && run && run->IsActivated();
}

} // namespace fortsack
