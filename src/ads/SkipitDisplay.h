#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class AnimationClip;
class Animator;
class CanvasGroup;
class Text;

/// The badge on a rewarded-video button that would show a skip-it being spent. Skip-its are never offered
/// in this edition, so it stays invisible.
class SkipitDisplay final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenEnabled() override;

    int SkipitCost() const { return skipitCost; }
    bool ShouldShowSkipit() const { return false; }
    /// Shows what was spent, "-1", and plays the badge's clip.
    void OnSkipitUsed();

private:
    Ref<Text> skipitAmountText;
    int skipitCost = 1;
    std::shared_ptr<AnimationClip> usedClip;
    Ref<Animator> _animation;
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace fortsack
