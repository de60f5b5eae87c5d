/*
 * Starts the framework, adds the content roots, runs the ads initialisation and only then loads
 * the first scene, which needs content to be findable.
 */
#include "app/Game.h"

#include "ads/Initialize.h"
#include "app/boot/BootManager.h"
#include "app/home/HomeManager.h"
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
    const BootManager* boot = Scenes::FindComponent<BootManager>();
    const HomeManager* home = Scenes::FindComponent<HomeManager>();
    // A missing manager counts as not ready, so this can be polled while scenes are still loading.
    return boot && boot->IsLoaded() && home && home->IsHomeUp();
}

} // namespace fortsack
