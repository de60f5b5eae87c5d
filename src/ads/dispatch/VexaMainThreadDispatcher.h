#pragma once

#include "ads/dispatch/SingletonComponent.h"

#include <functional>

namespace fortsack {

/// Hands the ad SDK's callbacks to the main thread: any thread posts actions or routines, and the one
/// dispatcher runs them in its update, in posting order.
class VexaMainThreadDispatcher final : public SingletonComponent<VexaMainThreadDispatcher> {
public:
    void Update() override;

    /// Starts the routine on the dispatcher at its next drain. Any thread.
    static void Enqueue(Routine routine);
    /// Runs the action at the next drain, as the first step of a routine that ends a frame later. Any thread.
    static void Enqueue(std::function<void()> action);

    /// Runs the action after some seconds of game time. Main thread.
    void m_DelayToInvokeDo(std::function<void()> action, float delaySeconds);
};

} // namespace fortsack
