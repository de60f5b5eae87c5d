/*
 * Carries a component through waking, going live, leaving and being torn down. `Synchronise` works
 * out the live state from the node's activity and the component's own flag, and `SetLive` acts
 * only when that state changes. Each flag is set before its callback runs, so a callback that
 * leads back here finds the new state. Routines and delayed calls are handed to `Scheduler`.
 */
#include "engine/scene/Component.h"

#include "engine/core/Faults.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Updates.h"

namespace fortsack {

namespace {

template <class Callback>
void Call(const Component& component, const char* what, Callback&& callback) {
    Faults::Guard([&] { return component.Type().name + "." + what + " on " + component.GetNode().Path(); },
                  callback);
}

} // namespace

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Synchronise();
}

void Component::Destroy() {
    Destruction::Queue(*this);
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    return Scheduler::Start(*this, name, std::move(routine));
}

RoutineHandle Component::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    return StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    Scheduler::Stop(*this, name);
}
void Component::StopAllRoutines() {
    Scheduler::StopAll(*this);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> callback) {
    Scheduler::CallAfter(*this, name, seconds, std::move(callback));
}

void Component::CancelCall(std::string_view name) {
    Scheduler::Cancel(*this, name);
}
void Component::CancelAllCalls() {
    Scheduler::CancelAll(*this);
}
bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::IsPending(*this, name);
}

void Component::Synchronise() {
    if (_tornDown)
        return;
    if (_node->IsActiveInHierarchy() && !_awake) {
        _awake = true;
        Call(*this, "Wake", [this] { Wake(); });
        // `Wake` may have torn the component down or changed the node's activity, so both are read
        // again after it.
        if (_tornDown)
            return;
    }
    const bool active = _node->IsActiveInHierarchy();
    if (!active)
        StopAllRoutines();
    SetLive(active && _enabled && _awake);
}

void Component::SetLive(bool live) {
    if (_live == live)
        return;
    _live = live;
    if (live) {
        Updates::Add(*this);
        // A component that goes off before it has started is queued again when it next goes live.
        if (!_started)
            Updates::QueueStart(*this);
        Call(*this, "WhenEnabled", [this] { WhenEnabled(); });
    } else {
        Updates::Remove(*this);
        Call(*this, "WhenDisabled", [this] { WhenDisabled(); });
    }
}

void Component::TearDown() {
    if (_tornDown)
        return;
    // `WhenDisabled` runs in here, so routines and calls that it starts are still stopped below.
    SetLive(false);
    _tornDown = true;
    StopAllRoutines();
    CancelAllCalls();
    if (_awake)
        Call(*this, "WhenDestroyed", [this] { WhenDestroyed(); });
}

} // namespace fortsack
