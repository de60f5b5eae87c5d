/*
 * Runs coroutines and delayed calls on behalf of components, all from one shared `State`.
 * `Scheduler::Start` wraps a routine in a `Run` and resumes it at once; when it reaches a `Wait`,
 * `await_suspend` notes in the current `Run` where and when to go on. The frame, fixed-step and
 * end-of-frame passes later resume the runs that are due. An ended routine's coroutine is
 * destroyed in `Finish`, while its `Run` stays listed until the outermost pass is over.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fortsack {

/// One started routine. Being an object gives handles a way to tell that it has gone.
struct RoutineHandle::Run : Object {
    Run(Component& owner, std::string name, Routine routine)
        : owner(&owner), ownerId(owner), name(std::move(name)), top(std::move(routine)) {}

    Component* owner;
    ObjectId ownerId;
    std::string name;
    std::optional<Routine> top;
    Routine::Coroutine topHandle;
    /// The innermost coroutine, which a wait suspended.
    std::coroutine_handle<> resumePoint;

    Wait::Kind waitKind = Wait::Kind::Frame;
    double until = 0;
    int sinceFrame = 0;
    std::function<bool()> condition;

    // True while the routine's code is on the stack, when its coroutine must not be destroyed or
    // resumed.
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

namespace {

using Run = RoutineHandle::Run;

struct DelayedCall {
    ObjectId owner;
    std::string name;
    double due;
    std::uint64_t order;
    std::function<void()> callback;
    bool done = false;
};

struct State {
    std::vector<std::unique_ptr<Run>> runs;
    std::vector<DelayedCall> calls;
    std::uint64_t callsMade = 0;
    Run* current = nullptr;
    // Nesting depth of `Pass`; ended runs are erased when it drops to zero, because an outer pass
    // still counts by index.
    int passes = 0;
};

State& S() {
    static Immortal<State> state;
    return *state;
}

void Finish(Run& run) {
    if (run.finished)
        return;
    run.finished = true;
    // Destroying the frame runs its locals' destructors, which may reach back into the scheduler.
    std::optional<Routine> routine = std::move(run.top);
    routine.reset();
}

void Resume(Run& run) {
    State& s = S();
    // Saved and put back because a routine may start another, which runs inside this call.
    Run* const outer = std::exchange(s.current, &run);
    run.running = true;
    run.resumePoint.resume();
    run.running = false;
    s.current = outer;

    if (!run.finished && run.topHandle.done()) {
        if (const std::exception_ptr error = run.topHandle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                Faults::Report("routine " + (run.name.empty() ? std::string("(unnamed)") : run.name),
                               exception);
            } catch (...) {
                Faults::Report("routine " + run.name + ": an exception of unknown type");
            }
        }
        Finish(run);
    } else if (run.stopped) {
        Finish(run);
    }
}

bool IsDue(const Run& run, Wait::Kind kind) {
    if (run.finished || run.stopped || run.running)
        return false;
    if (!run.ownerId.IsAlive())
        return true; // Its component went without stopping it; resuming finds that out below.
    // The strict frame comparison puts a wait off to a later frame: one begun in frame 100 at 10.0
    // for 0.5 seconds resumes in the first frame pass above 100 with a time of at least 10.5, and
    // even a wait of 0 seconds lasts until another frame.
    switch (run.waitKind) {
    case Wait::Kind::Frame: return kind == Wait::Kind::Frame && Time::Frame() > run.sinceFrame;
    case Wait::Kind::Seconds:
        return kind == Wait::Kind::Frame && Time::Frame() > run.sinceFrame && Time::PreciseNow() >= run.until;
    case Wait::Kind::RealSeconds:
        return kind == Wait::Kind::Frame && Time::Frame() > run.sinceFrame && Time::RealNow() >= run.until;
    case Wait::Kind::Condition: return kind == Wait::Kind::Frame && Time::Frame() > run.sinceFrame;
    case Wait::Kind::FixedStep: return kind == Wait::Kind::FixedStep;
    case Wait::Kind::EndOfFrame: return kind == Wait::Kind::EndOfFrame;
    }
    return false;
}

// Resumes, in the order they started, the routines that wait for this kind of moment. Routines started
// meanwhile wait for the next pass.
void Pass(Wait::Kind kind) {
    State& s = S();
    ++s.passes;
    // Taken once, so runs added by `Start` are left out. The list may reallocate meanwhile, but
    // `run` stays valid because each `Run` is held by pointer.
    const std::size_t count = s.runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Run& run = *s.runs[i];
        if (!IsDue(run, kind))
            continue;
        if (!run.ownerId.IsAlive()) {
            Finish(run);
            continue;
        }
        if (run.waitKind == Wait::Kind::Condition) {
            bool ready = false;
            try {
                ready = run.condition();
            } catch (const std::exception& error) {
                Faults::Report("routine " + run.name + " condition", error);
                Finish(run);
                continue;
            }
            if (!ready)
                continue;
        }
        Resume(run);
    }
    if (--s.passes == 0)
        std::erase_if(s.runs, [](const std::unique_ptr<Run>& run) { return run->finished && !run->running; });
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Run* run = S().current;
    if (!run)
        throw std::logic_error("a routine waited without being started by a component");
    // If A awaits B and B waits, this is B, so the next resume goes straight to B without passing
    // through A.
    run->resumePoint = waiter;
    run->waitKind = kind;
    run->sinceFrame = Time::Frame();
    run->condition = kind == Kind::Condition ? std::move(condition) : nullptr;
    if (kind == Kind::Seconds)
        run->until = Time::PreciseNow() + seconds;
    else if (kind == Kind::RealSeconds)
        run->until = Time::RealNow() + seconds;
}

// Ending an awaited routine continues its caller directly; the top one has no caller, so control
// returns to `Resume`.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine finished) noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (_coroutine)
        _coroutine.destroy();
}

// Starts the awaited routine by transferring into it, so it runs up to its first wait without a
// trip through the scheduler.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    _coroutine.promise().caller = caller;
    return _coroutine;
}

// Rethrows inside the caller, so an error climbs the awaiting routines until one catches it or
// `Resume` reports it.
void Routine::await_resume() const {
    if (const std::exception_ptr error = _coroutine.promise().error)
        std::rethrow_exception(error);
}

bool RoutineHandle::IsRunning() const {
    const Run* run = Get();
    return run && !run->finished && !run->stopped;
}

void RoutineHandle::Stop() const {
    Run* run = Get();
    if (!run || run->finished)
        return;
    // A routine that stops itself is still executing, so it is just marked here and `Resume`
    // finishes it once it suspends or ends.
    run->stopped = true;
    if (!run->running)
        Finish(*run);
}

Wait RoutineHandle::operator co_await() const {
    // Holds a copy of the handle, since the wait may outlast this one. A stopped routine ends the
    // wait just as a completed one does.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    // On an inactive or torn-down owner nothing runs: the routine is dropped and the handle is
    // empty.
    if (!owner.GetNode().IsActiveInHierarchy() || owner._tornDown)
        return {};
    State& s = S();
    s.runs.push_back(std::make_unique<Run>(owner, std::string(name), std::move(routine)));
    Run& run = *s.runs.back();
    run.topHandle = run.top->_coroutine;
    run.resumePoint = run.topHandle;

    RoutineHandle handle;
    handle._run = &run;
    handle._id = ObjectId(run);
    std::erase_if(owner._routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    // Listed before the first resume, so the routine's opening stretch can already be stopped
    // through its owner.
    owner._routines.push_back(handle);

    Resume(run);
    return handle;
}

void Scheduler::Stop(Component& owner, std::string_view name) {
    // Walks a copy, because stopping destroys locals whose destructors may change the owner's
    // list.
    for (const RoutineHandle& handle : std::vector(owner._routines))
        if (const Run* run = handle.Get(); run && run->name == name)
            handle.Stop();
}

void Scheduler::StopAll(Component& owner) {
    for (const RoutineHandle& handle : std::exchange(owner._routines, {}))
        handle.Stop();
}

void Scheduler::CallAfter(Component& owner, std::string_view name, float seconds,
                          std::function<void()> callback) {
    State& s = S();
    s.calls.push_back({ObjectId(owner), std::string(name), Time::PreciseNow() + seconds, s.callsMade++,
                       std::move(callback)});
}

void Scheduler::Cancel(Component& owner, std::string_view name) {
    // Marked, not erased: `RunFrame` may be holding indices into this list.
    for (DelayedCall& call : S().calls)
        if (call.owner == ObjectId(owner) && call.name == name)
            call.done = true;
}

void Scheduler::CancelAll(Component& owner) {
    for (DelayedCall& call : S().calls)
        if (call.owner == ObjectId(owner))
            call.done = true;
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) {
    return std::ranges::any_of(S().calls, [&](const DelayedCall& call) {
        return !call.done && call.owner == ObjectId(owner) && call.name == name;
    });
}

void Scheduler::RunFixedStep() {
    Pass(Wait::Kind::FixedStep);
}

void Scheduler::RunFrame() {
    // Routines go first, so a call they make with no delay can run in this same frame.
    Pass(Wait::Kind::Frame);

    // The calls that are due run in the order of their times; calls made meanwhile wait for the next frame.
    State& s = S();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < s.calls.size(); ++i)
        if (!s.calls[i].done && s.calls[i].owner.IsAlive() && Time::PreciseNow() >= s.calls[i].due)
            due.push_back(i);
    // Calls due at 2.0, 2.0 and 1.5 with orders 5, 3 and 9 run as 9, 3, 5.
    std::ranges::sort(due, [&](std::size_t a, std::size_t b) {
        return s.calls[a].due != s.calls[b].due ? s.calls[a].due < s.calls[b].due
                                                : s.calls[a].order < s.calls[b].order;
    });
    for (const std::size_t i : due) {
        // Checked again, as an earlier callback may have cancelled this call or destroyed its
        // owner.
        if (s.calls[i].done || !s.calls[i].owner.IsAlive())
            continue;
        // Done before it runs, so the callback can schedule the same name anew and `IsPending`
        // doesn't count the call in progress.
        s.calls[i].done = true;
        const std::function<void()> callback = s.calls[i].callback; // The list may grow while it runs.
        Faults::Guard([&] { return "delayed call " + s.calls[i].name; }, callback);
    }
    std::erase_if(s.calls, [](const DelayedCall& call) { return call.done || !call.owner.IsAlive(); });
}

void Scheduler::RunEndOfFrame() {
    Pass(Wait::Kind::EndOfFrame);
}

void Scheduler::Clear() {
    State& s = S();
    // Finishing destroys the coroutines and their locals while the runs are still listed; pending
    // calls are dropped unrun.
    for (const auto& run : s.runs)
        Finish(*run);
    s.runs.clear();
    s.calls.clear();
}

} // namespace fortsack
