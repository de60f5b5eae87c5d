/*
 * Plays the opening and closing animations of screens, either by tweening the node's scale or by
 * playing an animator state and waiting for it in a routine. Each `Animate` first drops what an
 * earlier call left running, then starts its own run and keeps the callback until the end.
 */
#include "framework/ui/UITransition.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/log/GameLog.h"

namespace fortsack {

namespace {

constexpr std::string_view WaitRoutineName = "WaitForState";

} // namespace

void SimpleScaleTransition::Describe(Fields& fields) {
    fields("openDuration", openDuration);
    fields("openEase", openEase);
}

void SimpleScaleTransition::Scale(Node& target, float from, float to,
                                  std::function<void()> completion) const {
    // A tween left from an earlier transition would fight this one, and its callback must not run.
    Tweens::Kill(target);
    // Set at once rather than left to the tween, so a growing target doesn't show at its old size
    // first.
    target.SetLocalScale(from);
    Tweens::Scale(target, to, openDuration)
        .SetEase(openEase)
        .SetUnscaledTime()
        .OnComplete([done = std::move(completion)] {
            // Calling an empty `std::function` throws, so a transition started without a callback
            // has to be let through here.
            if (done)
                done();
        });
}

void SimpleScaleTransition::Animate(Node& target, std::function<void()> onTransitionCompleteCallback) {
    Scale(target, 0, 1, std::move(onTransitionCompleteCallback));
}

void SimpleScaleOutTransition::Animate(Node& target, std::function<void()> onTransitionCompleteCallback) {
    Scale(target, 1, 0, std::move(onTransitionCompleteCallback));
}

void TransitionWithAnimator::Describe(Fields& fields) {
    fields("StateName", StateName);
}

void TransitionWithAnimator::Animate(Node& target, std::function<void()> onTransitionCompleteCallback) {
    _animator = target.Find<Animator>();
    _finishCallback = std::move(onTransitionCompleteCallback);
    // An earlier wait reads the same `_finishCallback`, so if it kept running it could end the new
    // transition with the old one's timing.
    StopRoutine(WaitRoutineName);
    if (!_animator) {
        GameLog::LogError("UIFrame", "No animator on " + target.name + " for its transition");
        if (auto done = std::exchange(_finishCallback, nullptr))
            done();
        return;
    }
    _animator->unscaledTime = true;
    const std::string state(EnumName(StateName));
    if (_animator->HasState(state)) {
        _animator->Play(state, 0);
        _animator->Advance(0);
    }
    StartRoutine(WaitRoutineName, WaitForState());
}

Routine TransitionWithAnimator::WaitForState() {
    const std::string state(EnumName(StateName));
    // Ends when the animator is gone, has moved to another state or has played past the end: at
    // 0.98 it waits another frame, at 1.02 it stops. All three lead to the callback, so a screen
    // isn't left halfway through its transition.
    while (_animator && _animator->IsInState(state) && _animator->NormalizedTime() <= 1)
        co_await WaitFrame();
    // The field is emptied before the call, so a callback that starts this transition again can
    // store a new one without losing it.
    if (auto done = std::exchange(_finishCallback, nullptr))
        done();
}

template class Registered<SimpleScaleTransition>;
template class Registered<SimpleScaleOutTransition>;
template class Registered<TransitionWithAnimator>;

} // namespace fortsack
