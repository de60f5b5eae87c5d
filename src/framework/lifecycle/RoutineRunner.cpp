/*
 * Runs a callback after some frames or seconds by starting a small coroutine on the owner
 * component.
 */
#include "framework/lifecycle/RoutineRunner.h"

#include "engine/content/Registered.h"

namespace fortsack {

template class Registered<RoutineRunner>;
template class Registered<UpdateClock>;

namespace RoutineUtils {

namespace {

// The arguments are taken by value because the coroutine outlives the call that made it. A count
// of 2 waits with left at 1 and 0, then calls back at -1.
Routine CountFrames(int frameCount, std::function<void()> callback) {
    for (int left = frameCount;;) {
        if (--left < 0) {
            callback();
            co_return;
        }
        co_await WaitEndOfFrame();
    }
}

Routine Delay(float seconds, std::function<void()> callback) {
    co_await WaitSeconds(seconds);
    callback();
}

} // namespace

RoutineHandle WaitForFrames(int frameCount, std::function<void()> callback, Component& owner) {
    return owner.StartRoutine(CountFrames(frameCount, std::move(callback)));
}

RoutineHandle WaitForTime(float seconds, std::function<void()> callback, Component& owner) {
    return owner.StartRoutine(Delay(seconds, std::move(callback)));
}

} // namespace RoutineUtils
} // namespace fortsack
