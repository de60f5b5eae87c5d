#include "app/Game.h"

#include "ads/Initialize.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/Startup.h"

namespace fortsack {

namespace {

constexpr const char* FirstScene = "Boot";

} // namespace

void StartGame() {
    StartFramework();
    Content::AddRootsBesideProgram();
    Initialize::Initializes();
    Scenes::LoadNow(FirstScene);
}

bool IsGameReady() {
    const Scene* first = Scenes::Find(FirstScene);
    return first && first->IsActivated();
}

} // namespace fortsack
