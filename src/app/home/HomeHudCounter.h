#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class AnimationClip;
class Animator;
class Text;
class UiImage;
class UiRect;

/// A counter of the home HUD: its labels and fill change at once, or through an update clip whose events
/// call `UpdateText` and `Fill`.
class HomeHudCounter : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    void UpdateCounter(const std::string& text, bool immediate) { UpdateCounter(text, 0, immediate); }
    void UpdateCounter(const std::string& text, float fill, bool immediate);
    /// Moves the fill to the new value over `fillTime` seconds.
    void Fill();
    void UpdateText();

    /// Where rewards fly to.
    UiRect* DooberTarget() const { return _dooberTarget; }

private:
    Routine FillOverTime(float from, float to);

    std::vector<Ref<Text>> _texts;
    Ref<UiImage> _fillTarget;
    Ref<UiRect> _dooberTarget;
    std::shared_ptr<AnimationClip> _updateClip;
    float _fillTime = 0.3f;
    Ref<Animator> _animator;
    std::string _newText;
    float _newFill = 0;
};

} // namespace fortsack
