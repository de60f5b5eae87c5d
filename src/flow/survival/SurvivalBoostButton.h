#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "flow/survival/SurvivalBoost.h"

#include <vector>

namespace fortsack {

class AdsManager;
class Animator;
class Button;
class Sprite;
class Text;
class UiImage;
class UiRect;

/// One offer of the survival lobby: a boost, or the combo of both offers for a rewarded video.
class SurvivalBoostButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// One offer.
    void Init(const SurvivalBoost& offer);
    /// The combo of both offers.
    void Init(const SurvivalBoost& first, const SurvivalBoost& second);
    /// Marks the offer taken.
    void Select();
    /// Shrinks the button away.
    void Hide();
    void SetInteractable(bool interactable);

    void SurvivalButtonTapped();
    void SurvivalComboButtonTapped();
    void RVDone(bool success);

    SurvivalBoost boost;
    /// The combo's second offer.
    SurvivalBoost second;
    bool selected = false;
    bool combo = false;
    UiRect* Rect() const { return _rectTransform.Get(); }

private:
    Routine Hide_CR();
    void Restore();

    Ref<Button> _button;
    Ref<UiImage> _image1, _image2, _icon, _upgradeArrow;
    Ref<Text> _levelText, _levelText2;
    Ref<Node> _selectedImage, _videoText;
    std::vector<std::shared_ptr<Sprite>> _arrowSprites;
    Ref<UiRect> _rectTransform;
    Vec2 _size{0, 0};
    AdsManager* _adsManager = nullptr;
};

/// One indicator of the run's boosts: its count, and a bounce when it grows.
class SurvivalBoostScript : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the indicator and plays its bounce.
    void Bounce();
    void SetLabel(int value);
    void SetIcon(std::shared_ptr<Sprite> sprite);

    SurvivalBoost boost;
    SurvivalBoostType type = SurvivalBoostType::attack;

private:
    Ref<Text> _label;
    Ref<UiImage> _icon;
    Ref<Animator> _animator;
};

} // namespace fortsack
