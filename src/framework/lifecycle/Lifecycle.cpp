/*
 * Hooks three steps into the frame loop that raise static events for subscribers. ModifyPlayerLoop
 * edits a copy of the current loop and installs it; from then on the loop calls each Process once
 * a frame.
 */
#include "framework/lifecycle/Lifecycle.h"

#include "engine/core/Time.h"
#include "framework/lifecycle/FrameLoop.h"

#include <cmath>

namespace fortsack {

void Lifecycle::ModifyPlayerLoop() {
    FrameLoopSystem loop = FrameLoop::GetCurrent();
    PlayerLoopExtensions::InsertAfter(loop, "Clocks", {"Lifecycle.SecondPassed", &SecondPassed::Process, {}},
                                      false);
    PlayerLoopExtensions::InsertAfter(loop, "ComponentUpdates",
                                      {"Lifecycle.UpdateSystem", &UpdateSystem::Process, {}}, false);
    PlayerLoopExtensions::InsertAfter(loop, "NextFrameCalls",
                                      {"Lifecycle.DelayedFrame", &DelayedFrame::Process, {}}, false);
    FrameLoop::Set(loop);
}

void Lifecycle::SecondPassed::Process() {
    const auto second = static_cast<std::int64_t>(std::floor(Time::RealNow()));
    // A frame that jumps several seconds raises once.
    if (second != _lastTime && !onSecondPassed.IsEmpty())
        onSecondPassed.RaiseGuarded();
    // Stored even when nobody listens, so a late subscriber isn't told of a second already begun:
    // one added at 7.4 first hears at 8.
    _lastTime = second;
}

void Lifecycle::UpdateSystem::Process() {
    onUpdate.RaiseGuarded();
}

void Lifecycle::DelayedFrame::Process() {
    // What these callbacks add goes to the emptied event, for the next frame.
    const Event<> due = onNextFrame;
    onNextFrame.Clear();
    due.RaiseGuarded();
}

} // namespace fortsack
