#pragma once

#include "engine/scene/ComponentType.h"

namespace fortsack {

/// The engine's lists of live components that take per-frame callbacks, kept in the order they went live.
class Updates {
public:
    static void Add(Component& component);
    static void Remove(Component& component);

    /// Gives every live component that hasn't started its `Start`, including those that go live meanwhile.
    static void RunStarts();
    static void RunFixedSteps();
    static void RunUpdates();
    static void RunLateUpdates();

    /// Lists a component that has gone live for its `Start`.
    static void QueueStart(Component& component);

private:
    static void Walk(std::size_t list, void (*run)(Component&));
};

/// Nodes and components waiting for the end of the frame to be destroyed.
class Destruction {
public:
    static void Queue(Node& node);
    static void Queue(Component& component);
    static void Run();
    /// Tears a node down and frees it at once, with everything below it.
    static void DestroyNow(Node& node);
};

} // namespace fortsack
