/*
 * Calls Start and the per-frame callbacks of live components, and frees what was queued for
 * destruction. Add gives a component a slot in the list of each callback its type wants, and Walk
 * runs a list in slot order, passing over components that RunStarts hasn't started yet. Starts and
 * doomed objects are queued as Refs, so whatever dies while waiting is skipped.
 */
#include "engine/scene/Updates.h"

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

#include <array>

namespace fortsack {

namespace {

// The position here is also the index into `lists` and `_updateSlots` and the number given to
// Walk, so all must change together.
constexpr std::array<Callback, 3> Listed = {Callback::FixedStep, Callback::Update, Callback::LateUpdate};

struct List {
    std::vector<Component*> components;
    int walking = 0;
    bool holes = false;
};

struct State {
    std::array<List, 3> lists;
    std::vector<Ref<Component>> starts;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

State& S() {
    static Immortal<State> state;
    return *state;
}

template <class Callback>
void Guarded(Component& component, const char* what, Callback&& callback) {
    Faults::Guard([&] { return component.Type().name + "." + what + " on " + component.GetNode().Path(); },
                  callback);
}

} // namespace

void Updates::Add(Component& component) {
    for (std::size_t k = 0; k < Listed.size(); ++k)
        if (component.Type().Wants(Listed[k])) {
            List& list = S().lists[k];
            component._updateSlots[k] = static_cast<int>(list.components.size());
            list.components.push_back(&component);
        }
}

void Updates::Remove(Component& component) {
    for (std::size_t k = 0; k < Listed.size(); ++k)
        if (int& slot = component._updateSlots[k]; slot >= 0) {
            List& list = S().lists[k];
            list.components[slot] = nullptr;
            list.holes = true;
            // -1 marks it as unlisted, so a second Remove does nothing.
            slot = -1;
        }
}

void Updates::QueueStart(Component& component) {
    S().starts.emplace_back(component);
}

void Updates::RunStarts() {
    State& s = S();
    while (!s.starts.empty()) {
        for (const Ref<Component>& ref : std::exchange(s.starts, {}))
            if (Component* component = ref.Get(); component && component->_live && !component->_started) {
                // Set before the call, so a component queued twice, or again from its own Start,
                // starts once.
                component->_started = true;
                Guarded(*component, "Start", [component] { component->Start(); });
            }
    }
}

// Removal leaves a hole, so that a walk in progress never skips or repeats a component; the holes close
// once no walk is under way.
void Updates::Walk(std::size_t k, void (*run)(Component&)) {
    List& list = S().lists[k];
    ++list.walking;
    // Components added during the walk land past this count and wait for the next one.
    const std::size_t count = list.components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = list.components[i]; component && component->_started)
            run(*component);
    // An inner walk of the same list leaves the holes, since the outer one still relies on its
    // indices. After the last, [A, null, C] becomes [A, C] and C's slot goes from 2 to 1.
    if (--list.walking == 0 && list.holes) {
        std::erase(list.components, nullptr);
        for (std::size_t i = 0; i < list.components.size(); ++i)
            list.components[i]->_updateSlots[k] = static_cast<int>(i);
        list.holes = false;
    }
}

void Updates::RunFixedSteps() {
    Walk(0, [](Component& c) { Guarded(c, "FixedStep", [&c] { c.FixedStep(); }); });
}

void Updates::RunUpdates() {
    Walk(1, [](Component& c) { Guarded(c, "Update", [&c] { c.Update(); }); });
}

void Updates::RunLateUpdates() {
    Walk(2, [](Component& c) { Guarded(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
}

void Destruction::Queue(Node& node) {
    S().doomedNodes.emplace_back(node);
}
void Destruction::Queue(Component& component) {
    S().doomedComponents.emplace_back(component);
}

void Destruction::Run() {
    State& s = S();
    // What a destruction callback dooms goes too, within reason.
    for (int round = 0; round < 8 && (!s.doomedNodes.empty() || !s.doomedComponents.empty()); ++round) {
        for (const Ref<Component>& ref : std::exchange(s.doomedComponents, {}))
            if (Component* component = ref.Get())
                component->GetNode().Remove(*component);
        // Nodes come second, so one doomed by a component's removal goes in the same round, while
        // one doomed by a node's teardown takes another. If each node dooms one more, eight go now
        // and the ninth stays queued for the next Run.
        for (const Ref<Node>& ref : std::exchange(s.doomedNodes, {}))
            if (Node* node = ref.Get())
                DestroyNow(*node);
    }
}

void Destruction::DestroyNow(Node& node) {
    node.TearDown();
    // A scene's root has no parent and is a member of its Scene, so such a node is torn down but
    // not freed here.
    if (node.Parent())
        node.Detach().reset();
}

} // namespace fortsack
