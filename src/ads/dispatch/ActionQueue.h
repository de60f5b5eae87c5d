#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace fortsack {

/// A first-in first-out queue of actions that any thread may post to and one thread drains. The lock is
/// held for the whole drain, so an action posted from inside the drain, on the draining thread, runs in the
/// same drain, and one posted from another thread meanwhile runs in the next.
class ActionQueue {
public:
    void Post(std::function<void()> action);
    /// Runs the actions in posting order. An exception releases the lock and leaves the rest for next time.
    void Drain();
    bool IsEmpty() const;

private:
    mutable std::recursive_mutex _lock;
    std::deque<std::function<void()>> _actions;
};

} // namespace fortsack
