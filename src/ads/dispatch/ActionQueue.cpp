/*
 * Hands actions from posting threads to a draining one under a single re-entrant lock.
 */
#include "ads/dispatch/ActionQueue.h"

namespace fortsack {

void ActionQueue::Post(std::function<void()> action) {
    const std::lock_guard guard(_lock);
    _actions.push_back(std::move(action));
}

void ActionQueue::Drain() {
    const std::lock_guard guard(_lock);
    while (!_actions.empty()) {
        // Moved out and popped before it runs, so a throwing action isn't run again.
        std::function<void()> action = std::move(_actions.front());
        _actions.pop_front();
        action();
    }
}

bool ActionQueue::IsEmpty() const {
    const std::lock_guard guard(_lock);
    return _actions.empty();
}

} // namespace fortsack
