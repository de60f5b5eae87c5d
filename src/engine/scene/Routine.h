#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fortsack {

/// What a routine waits for. Made by the `Wait...` functions below and given to `co_await`.
class Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait WaitFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
inline Wait WaitFixedStep() {
    return Wait(Wait::Kind::FixedStep);
}
inline Wait WaitEndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Tests the condition now and then once a frame. g++ 12 mishandles a lambda written inside `co_await` if
/// a capture has a destructor: capture only pointers, references and `Ref`s there.
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// A coroutine that runs across frames. It does nothing until it is given to `Component::StartRoutine` or
/// awaited by another routine. Take arguments by value: references don't last past the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Refers to a started routine. Awaiting it waits until the routine has ended or was stopped.
class RoutineHandle {
public:
    /// The scheduler's record of a started routine.
    struct Run;

    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine itself, this takes effect at its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class Scheduler;

    Run* Get() const { return _id.IsAlive() ? _run : nullptr; }

    Run* _run = nullptr;
    ObjectId _id;
};

} // namespace fortsack
