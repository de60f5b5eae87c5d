#include "ads/dispatch/VexaMainThreadDispatcher.h"

#include "ads/dispatch/ActionQueue.h"
#include "engine/content/Registered.h"
#include "engine/core/Immortal.h"

#include <memory>

namespace fortsack {

namespace {

// Outlives any one dispatcher, as posts may come before it wakes.
ActionQueue& ExecutionQueue() {
    static Immortal<ActionQueue> queue;
    return *queue;
}

Routine RunThenWaitAFrame(std::function<void()> action) {
    action();
    co_await WaitFrame();
}

Routine WaitThenRun(std::function<void()> action, float seconds) {
    co_await WaitSeconds(seconds);
    action();
}

} // namespace

void VexaMainThreadDispatcher::Update() {
    ExecutionQueue().Drain();
}

void VexaMainThreadDispatcher::Enqueue(Routine routine) {
    // A routine can't be copied, and the queue holds copyable actions.
    auto held = std::make_shared<Routine>(std::move(routine));
    ExecutionQueue().Post([held] {
        if (VexaMainThreadDispatcher* dispatcher = Instance())
            dispatcher->StartRoutine(std::move(*held));
    });
}

void VexaMainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(RunThenWaitAFrame(std::move(action)));
}

void VexaMainThreadDispatcher::m_DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    StartRoutine(WaitThenRun(std::move(action), delaySeconds));
}

template class Registered<VexaMainThreadDispatcher>;

} // namespace fortsack
