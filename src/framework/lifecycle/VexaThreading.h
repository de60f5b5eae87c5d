#pragma once

#include <exception>
#include <functional>
#include <future>
#include <stdexcept>

namespace fortsack {

/// Hands work from other threads to the main thread, which runs it at the start of its next frame.
class VexaThreading {
public:
    /// Start-up, on the main thread: records that thread and begins draining the queue each frame.
    static void Touch();

    static bool IsMainThread();
    static bool IsPlaying() { return _isPlaying; }

    /// On the main thread the callback runs at once, and a failure comes back in the future, wrapped.
    static std::future<void> ExecuteOnMainThread(std::function<void()> callback) {
        return ExecuteOnMainThread<void>(std::move(callback));
    }

    template <class T>
    static std::future<T> ExecuteOnMainThread(std::function<T()> function) {
        auto task = std::make_shared<std::packaged_task<T()>>([function = std::move(function)]() -> T {
            try {
                return function();
            } catch (...) {
                std::throw_with_nested(std::runtime_error(
                    "Failed to execute task on main thread (see inner exception for details)"));
            }
        });
        std::future<T> result = task->get_future();
        if (IsMainThread())
            (*task)();
        else
            Post([task] { (*task)(); });
        return result;
    }

private:
    static void Post(std::function<void()> work);

    static inline bool _isPlaying = false;
};

} // namespace fortsack
