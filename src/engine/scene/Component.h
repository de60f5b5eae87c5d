#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <array>
#include <string_view>
#include <vector>

namespace fortsack {

class Collider;
class Node;
struct Collision;
struct ComponentType;

/// A piece of behaviour or data on a node. A subclass overrides the callbacks it needs, and pays only for
/// those. An exception in a callback is reported as a fault.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    const ComponentType& Type() const { return *_type; }

    /// The component's own flag, whatever its node's activity.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on a node that is active in the hierarchy.
    bool IsLive() const { return _live; }

    /// Removes the component from its node at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It ends when the node goes inactive, but not when the
    /// component is merely disabled. On an inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    /// Stops the routines of that name, then starts this one under it.
    RoutineHandle RestartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls back after some game time, even if the node has gone inactive by then.
    void CallAfter(float seconds, std::function<void()> callback) {
        CallAfter({}, seconds, std::move(callback));
    }
    void CallAfter(std::string_view name, float seconds, std::function<void()> callback);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// After loading from content. Throws `std::invalid_argument` when the authored values make no sense.
    virtual void Check() const {}

    /// Once, when the node first becomes active, even if the component is disabled.
    virtual void Wake() {}
    virtual void WhenEnabled() {}
    /// Once, before the component's first update or fixed step.
    virtual void Start() {}
    virtual void FixedStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void WhenDisabled() {}
    /// Only for a component that has woken.
    virtual void WhenDestroyed() {}

    /// The node or an ancestor moved, turned or was scaled. It comes again only after `Node::WorldMatrix` has
    /// been read, and must do no more than take note.
    virtual void WhenMoved() {}
    virtual void WhenLayerChanged() {}

    /// Physics calls these after each step, also on disabled components.
    virtual void CollisionEnter(const Collision&) {}
    virtual void CollisionStay(const Collision&) {}
    virtual void CollisionExit(const Collision&) {}
    virtual void TriggerEnter(Collider&) {}
    virtual void TriggerStay(Collider&) {}
    virtual void TriggerExit(Collider&) {}

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;
    friend class Updates;

    /// Brings the component in line with its own flag and its node's activity.
    void Synchronise();
    void SetLive(bool live);
    void TearDown();

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    std::vector<RoutineHandle> _routines;
    std::array<int, 3> _updateSlots = {-1, -1, -1};
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _live = false;
    bool _tornDown = false;
};

} // namespace fortsack
