#include "app/Game.h"

#include "app/boot/BootManager.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/Startup.h"

namespace fortsack {

namespace {

constexpr const char* FirstScene = "Boot";
constexpr const char* HomeScene = "HomeScene";

} // namespace

void StartGame() {
    StartFramework();
    Content::AddRootsBesideProgram();
    Scenes::LoadNow(FirstScene);
}

bool IsGameReady() {
    const BootManager* boot = Scenes::FindComponent<BootManager>();
    const Scene* home = Scenes::Find(HomeScene);
    return boot && boot->IsLoaded() && home && home->IsActivated();
}

} // namespace fortsack
