/*
 * Runs one frame as a fixed sequence of phases: time and input, fixed steps, updates, routines,
 * late updates, destruction and end of frame. Other systems hook in through the events raised
 * between phases, so moving a phase changes what their handlers see.
 */
#include "engine/Engine.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Updates.h"

#include <cmath>

namespace fortsack {

namespace {

std::vector<std::function<void()>> nextFrame;

} // namespace

void Engine::CallNextFrame(std::function<void()> callback) {
    nextFrame.push_back(std::move(callback));
}

void Engine::RunFrame(float realDelta) {
    const double secondBefore = std::floor(Time::RealNow());
    Time::Advance(realDelta);
    Input::BeginFrame();
    Scenes::AdvanceLoading();
    frameBegan.RaiseGuarded();
    // Raised once at most per frame, even when a long frame runs from 3.9 to 6.2 s.
    if (std::floor(Time::RealNow()) > secondBefore)
        secondPassed.RaiseGuarded();

    while (Time::NextFixedStep()) {
        Updates::RunStarts();
        Updates::RunFixedSteps();
        physicsStep.RaiseGuarded();
        Scheduler::RunFixedStep();
    }

    // The list is emptied before the calls run, so one that queues another call puts it in the
    // next frame and doesn't disturb this loop.
    for (const auto& callback : std::exchange(nextFrame, {}))
        Faults::Guard("next-frame call", callback);

    beforeUpdates.RaiseGuarded();
    // Needed again here, as a frame may have no fixed step.
    Updates::RunStarts();
    Updates::RunUpdates();
    afterUpdates.RaiseGuarded();
    Scheduler::RunFrame();
    afterRoutines.RaiseGuarded();
    Updates::RunLateUpdates();
    afterLateUpdates.RaiseGuarded();
    Destruction::Run();
    Scheduler::RunEndOfFrame();
    frameEnded.RaiseGuarded();
}

void Engine::Shutdown() {
    quitting.RaiseGuarded();
    Scenes::UnloadAll();
    Scheduler::Clear();
    // Cleared after the scenes unload, so calls queued during unloading are dropped too.
    nextFrame.clear();
    Content::UnloadAll();
}

} // namespace fortsack
