#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace fortsack {

/// Lives on the kept node "RUNTIME-RoutineRunner": forwards its updates to code that is not a component,
/// and hosts that code's routines. A failing subscriber stops those after it.
class RoutineRunner : public Component {
public:
    static constexpr std::string_view NodeName = "RUNTIME-RoutineRunner";

    void Update() override { onUpdate(); }
    void LateUpdate() override { onLateFrame(); }

    Event<> onUpdate;
    /// After all updates of the frame.
    Event<> onLateFrame;
};

/// Raises its static events from its own updates, fixed steps and late updates.
class UpdateClock : public Component {
public:
    void Update() override { onUpdate(); }
    void FixedStep() override { onFixedStep(); }
    void LateUpdate() override { onLateFrame(); }

    static inline Event<> onUpdate;
    static inline Event<> onFixedStep;
    static inline Event<> onLateFrame;
};

/// Delayed callbacks as routines of an owner, so that they end with it.
namespace RoutineUtils {

/// Calls back at the end of the `frameCount`-th frame from now; with 0, at once.
RoutineHandle WaitForFrames(int frameCount, std::function<void()> callback, Component& owner);
/// Calls back after that many seconds of scaled game time.
RoutineHandle WaitForTime(float seconds, std::function<void()> callback, Component& owner);

} // namespace RoutineUtils
} // namespace fortsack
