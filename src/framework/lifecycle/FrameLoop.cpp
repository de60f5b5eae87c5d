/*
 * Turns a described tree of frame-loop systems into handlers on the engine's events. GetCurrent
 * hands out a copy of the installed tree, InsertAfter adds steps to it, and Set works out which
 * event each step joins before it swaps the old handlers for the new. Nodes without a run function
 * only mark positions, so rearranging them leaves the engine's own order alone.
 */
#include "framework/lifecycle/FrameLoop.h"

#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace fortsack {

namespace {

// What runs right after each of the engine's stages, which is where a step added after it joins.
struct Stage {
    std::string_view type;
    // Null where no event follows the stage; Set then refuses a step placed there.
    Event<>* next;
};

// A parent shares the event of its last child, as a step after it must wait for its children:
// "Update" has afterRoutines like "Routines", while "ComponentUpdates" has afterUpdates.
// "FixedSteps" is the exception, with no event.
const Stage stages[] = {
    {"Initialization", &Engine::frameBegan},
    {"Clocks", &Engine::frameBegan},
    {"ComponentFixedSteps", &Engine::physicsStep},
    {"Physics", &Engine::physicsStep},
    {"FixedSteps", nullptr},
    {"NextFrameCalls", &Engine::beforeUpdates},
    {"Update", &Engine::afterRoutines},
    {"ComponentUpdates", &Engine::afterUpdates},
    {"Routines", &Engine::afterRoutines},
    {"LateUpdate", &Engine::afterLateUpdates},
    {"ComponentLateUpdates", &Engine::afterLateUpdates},
    {"EndOfFrame", &Engine::frameEnded},
    {"Destruction", nullptr},
    {"EndOfFrameRoutines", &Engine::frameEnded},
};

// An unknown type gives null too, so a step after it is refused in the same way.
Event<>* After(std::string_view type) {
    for (const Stage& stage : stages)
        if (stage.type == type)
            return stage.next;
    return nullptr;
}

FrameLoopSystem EngineStages() {
    const auto stage = [](std::string type, std::vector<FrameLoopSystem> subSystems = {}) {
        return FrameLoopSystem{std::move(type), {}, std::move(subSystems)};
    };
    return stage("FrameLoop", {
                                  stage("Initialization", {stage("Clocks")}),
                                  stage("FixedSteps", {stage("ComponentFixedSteps"), stage("Physics")}),
                                  stage("NextFrameCalls"),
                                  stage("Update", {stage("ComponentUpdates"), stage("Routines")}),
                                  stage("LateUpdate", {stage("ComponentLateUpdates")}),
                                  stage("EndOfFrame", {stage("Destruction"), stage("EndOfFrameRoutines")}),
                              });
}

struct Hook {
    Event<>* event;
    std::function<void()> run;
};

// Finds the event of each added step: that of the system before it, which may itself be an added step.
void CollectHooks(const FrameLoopSystem& system, std::vector<Hook>& hooks) {
    // Starts empty for each list, so a step that comes first in its list is refused even if its
    // parent has an event.
    Event<>* previous = nullptr;
    for (const FrameLoopSystem& sub : system.subSystems) {
        if (sub.run) {
            if (!previous)
                throw std::invalid_argument("\"" + sub.type +
                                            "\" follows nothing that the frame loop can run it after");
            hooks.push_back({previous, sub.run});
        } else {
            previous = After(sub.type);
            // Children come before the next sibling, which keeps the order on a shared event: a
            // step after "Clocks" is added to frameBegan ahead of one after "Initialization".
            CollectHooks(sub, hooks);
        }
    }
}

// Owns the installed steps' handlers, so that installing again replaces them.
class Installed : public Object {};

Installed& Owner() {
    static Installed owner;
    return owner;
}

FrameLoopSystem& Current() {
    static FrameLoopSystem current = EngineStages();
    return current;
}

} // namespace

FrameLoopSystem FrameLoop::GetCurrent() {
    return Current();
}

void FrameLoop::Set(const FrameLoopSystem& loop) {
    std::vector<Hook> hooks;
    // May throw, so it runs before any handler is removed.
    CollectHooks(loop, hooks);
    for (const Stage& stage : stages)
        if (stage.next)
            stage.next->Remove(&Owner());
    for (Hook& hook : hooks)
        hook.event->Add(&Owner(), std::move(hook.run));
    Current() = loop;
}

namespace PlayerLoopExtensions {

bool InsertAfter(FrameLoopSystem& loop, std::string_view afterType, FrameLoopSystem system,
                 bool allowDuplicate) {
    std::vector<FrameLoopSystem>& list = loop.subSystems;
    for (auto sub = list.begin(); sub != list.end(); ++sub) {
        if (sub->type != afterType) {
            // Passes a copy, since the system is still needed if this branch has no match.
            if (InsertAfter(*sub, afterType, system, allowDuplicate))
                return true;
            continue;
        }
        const bool present = std::any_of(list.begin(), list.end(), [&](const FrameLoopSystem& other) {
            return other.type == system.type;
        });
        if (present && !allowDuplicate)
            return false;
        // Goes directly behind the match, so later insertions come first: adding A, then B, after
        // "Clocks" gives "Clocks", B, A.
        list.insert(sub + 1, std::move(system));
        return true;
    }
    return false;
}

} // namespace PlayerLoopExtensions
} // namespace fortsack
