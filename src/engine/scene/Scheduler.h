#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace fortsack {

class Component;

/// Runs the routines and delayed calls of all components.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    static void Stop(Component& owner, std::string_view name);
    static void StopAll(Component& owner);

    static void CallAfter(Component& owner, std::string_view name, float seconds,
                          std::function<void()> callback);
    static void Cancel(Component& owner, std::string_view name);
    static void CancelAll(Component& owner);
    static bool IsPending(const Component& owner, std::string_view name);

    /// Resumes what waits for a fixed step; called inside each step.
    static void RunFixedStep();
    /// Resumes what waits for frames, seconds or conditions, and runs the delayed calls that are due.
    static void RunFrame();
    static void RunEndOfFrame();

    /// Ends every routine and drops every call, at shutdown.
    static void Clear();
};

} // namespace fortsack
