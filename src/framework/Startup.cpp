/*
 * Runs the framework's start-up steps in a fixed order, reloading the project context before the
 * frame loop is modified.
 */
#include "framework/Startup.h"

#include "framework/injection/ProjectContext.h"
#include "framework/lifecycle/Lifecycle.h"
#include "framework/lifecycle/VexaThreading.h"
#include "framework/log/GameLog.h"

namespace fortsack {

void StartFramework() {
    ProjectContext::ReloadInstance();
    Lifecycle::ModifyPlayerLoop();
    GameLog::Initialize();
    VexaThreading::Touch();
}

} // namespace fortsack
