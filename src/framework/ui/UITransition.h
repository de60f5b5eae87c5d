#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace fortsack {

class Animator;

/// Animates a screen as it opens or closes, on unscaled time so that it plays while the game is paused.
class UITransition : public Component {
public:
    /// Starts on `target` and returns; `onTransitionCompleteCallback` runs once, later, when it has ended.
    /// A new call on the same target abandons the one before without its callback.
    virtual void Animate(Node& target, std::function<void()> onTransitionCompleteCallback) = 0;
};

/// Grows the target from nothing to its full size.
class SimpleScaleTransition : public UITransition {
public:
    void Describe(Fields& fields) override;
    void Animate(Node& target, std::function<void()> onTransitionCompleteCallback) override;

protected:
    void Scale(Node& target, float from, float to, std::function<void()> completion) const;

    /// Seconds.
    float openDuration = 0.25f;
    Ease openEase = Ease::OutBack;
};

/// Shrinks the target from its full size to nothing.
class SimpleScaleOutTransition : public SimpleScaleTransition {
public:
    void Animate(Node& target, std::function<void()> onTransitionCompleteCallback) override;
};

/// The animator states that `TransitionWithAnimator` plays, by name.
BOOST_DEFINE_ENUM_CLASS(TransitionWithAnimatorStateNames, Show, Hide)

/// Plays the target's animator state "Show" or "Hide" once through.
class TransitionWithAnimator : public UITransition {
public:
    void Describe(Fields& fields) override;
    void Animate(Node& target, std::function<void()> onTransitionCompleteCallback) override;

private:
    Routine WaitForState();

    TransitionWithAnimatorStateNames StateName = TransitionWithAnimatorStateNames::Show;
    Ref<Animator> _animator;
    std::function<void()> _finishCallback;
};

} // namespace fortsack
