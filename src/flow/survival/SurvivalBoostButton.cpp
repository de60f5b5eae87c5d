/*
 * Drives the lobby's offer buttons and the small indicators of the run's boosts. An offer button
 * is filled by one of its `Init` overloads, which also undo whatever an earlier `Select` or `Hide`
 * did, so the same button can serve again and again. A tap hands the button itself to
 * `SurvivalScreen`, directly for a single offer and after a rewarded video for the combo.
 * `selected` guards both roads, so that an offer already taken can't be taken again.
 */
#include "flow/survival/SurvivalBoostButton.h"

#include "ads/AdsManager.h"
#include "commons/math/KvLerp.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/SurvivalScreen.h"

#include <algorithm>

namespace fortsack {

template class Registered<SurvivalBoostButton>;
template class Registered<SurvivalBoostScript>;

namespace {
constexpr const char* ComboScenario = "scenario_rv_click_10";
constexpr float HideSeconds = 0.5f;

void ShowNode(Node* node, bool on) {
    if (node)
        node->SetActive(on);
}
} // namespace

void SurvivalBoostButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("image1", _image1);
    fields("image2", _image2);
    fields("icon", _icon);
    fields("upgradeArrow", _upgradeArrow);
    fields("levelText", _levelText);
    fields("levelText2", _levelText2);
    fields("selectedImage", _selectedImage);
    fields("videoText", _videoText);
    fields("arrowSprites", _arrowSprites);
    fields.Inject(_adsManager);
    fields.Action("SurvivalButtonTapped", this, &SurvivalBoostButton::SurvivalButtonTapped);
    fields.Action("SurvivalComboButtonTapped", this, &SurvivalBoostButton::SurvivalComboButtonTapped);
}

void SurvivalBoostButton::Wake() {
    // The authored size is noted here because `Hide_CR` shrinks the rect, and `Restore` needs the
    // size to go back to.
    _rectTransform = GetNode().Find<UiRect>();
    if (UiRect* rect = _rectTransform)
        _size = rect->SizeDelta();
}

void SurvivalBoostButton::Restore() {
    // The shrinking must stop first, or it would go on scaling the button down after it has been
    // restored.
    StopRoutine("Hide_CR");
    GetNode().SetActive(true);
    GetNode().SetLocalScale(1.f);
    if (UiRect* rect = _rectTransform)
        rect->SetSizeDelta(_size);
    selected = false;
    SetInteractable(true);
    ShowNode(_selectedImage.Get(), false);
}

void SurvivalBoostButton::Init(const SurvivalBoost& offer) {
    combo = false;
    boost = offer;
    // Has to come before the widgets are filled, since they read their sprites and heading from
    // `boost` after this call.
    SurvivalScreen::GetBoostData(boost);
    Restore();
    if (UiImage* image = _image1)
        image->SetSprite(boost.illustration);
    if (UiImage* icon = _icon)
        icon->SetSprite(boost.icon);
    if (Text* text = _levelText)
        text->SetText(boost.heading);
    if (UiImage* arrow = _upgradeArrow) {
        // 0 means a new boost and shows no arrow, so the first sprite is never used. With three
        // sprites, upgrades 1 and 2 show an arrow, and 3 or more hide it rather than read past the
        // end.
        const bool upgrade = boost.upgrade > 0 && boost.upgrade < static_cast<int>(_arrowSprites.size());
        arrow->GetNode().SetActive(upgrade);
        if (upgrade)
            arrow->SetSprite(_arrowSprites[static_cast<std::size_t>(boost.upgrade)]);
    }
}

void SurvivalBoostButton::Init(const SurvivalBoost& first, const SurvivalBoost& other) {
    combo = true;
    boost = first;
    second = other;
    SurvivalScreen::GetBoostData(boost);
    SurvivalScreen::GetBoostData(second);
    Restore();
    if (UiImage* image = _image1)
        image->SetSprite(boost.illustration);
    if (UiImage* image = _image2)
        image->SetSprite(second.illustration);
    if (Text* text = _levelText)
        text->SetText(boost.heading);
    if (Text* text = _levelText2)
        text->SetText(second.heading);
    // `Select` switches this off, so a combo button that is used again has to switch it back on.
    ShowNode(_videoText.Get(), true);
}

void SurvivalBoostButton::Select() {
    selected = true;
    ShowNode(_selectedImage.Get(), true);
    if (UiImage* arrow = _upgradeArrow)
        arrow->GetNode().SetActive(false);
    ShowNode(_videoText.Get(), false);
}

void SurvivalBoostButton::SetInteractable(bool interactable) {
    if (Button* button = _button)
        button->SetInteractable(interactable);
}

void SurvivalBoostButton::Hide() {
    if (GetNode().IsActiveInHierarchy())
        StartRoutine("Hide_CR", Hide_CR());
}

Routine SurvivalBoostButton::Hide_CR() {
    float elapsed = 0;
    while (elapsed < HideSeconds) {
        elapsed += Time::FixedDelta();
        // The elapsed time is capped, so the last step gives a scale of 0. Halfway, at 0.25 of the
        // 0.5 seconds, the scale is 0.5.
        const float scale = KvLerp::EaseInOutCubic(1.f, 0.f, std::min(elapsed, HideSeconds), HideSeconds);
        GetNode().SetLocalScale(scale);
        // The rect shrinks along with the node's scale, always from the noted size and not from
        // the last step's, so the factors don't pile up.
        if (UiRect* rect = _rectTransform)
            rect->SetSizeDelta(_size * scale);
        co_await WaitFixedStep();
    }
    GetNode().SetLocalScale(0.f);
    if (UiRect* rect = _rectTransform)
        rect->SetSizeDelta(Vec2(0));
    // A shrunk offer takes no more taps.
    GetNode().SetActive(false);
}

void SurvivalBoostButton::SurvivalButtonTapped() {
    if (selected)
        return;
    if (SurvivalScreen* lobby = SurvivalScreen::view)
        lobby->BoostButtonTapped(this);
}

void SurvivalBoostButton::SurvivalComboButtonTapped() {
    if (selected)
        return;
    if (AdsManager* ads = _adsManager) {
        // The button may be gone by the time the video ends, so the callback holds a `Ref` and
        // checks it instead of capturing `this`.
        Ref<SurvivalBoostButton> self = *this;
        ads->ShowRewardedVideo(
            [self](bool success) {
                if (SurvivalBoostButton* live = self)
                    live->RVDone(success);
            },
            ComboScenario);
    }
}

void SurvivalBoostButton::RVDone(bool success) {
    // `selected` is checked again because the offer may have been taken while the video was
    // playing. A video that failed leaves the offer as it was.
    if (!success || selected)
        return;
    // The lobby gets the same call as for a single offer; `combo` on the button tells it that
    // `second` counts too.
    if (SurvivalScreen* lobby = SurvivalScreen::view)
        lobby->BoostButtonTapped(this);
}

void SurvivalBoostScript::Describe(Fields& fields) {
    fields("label", _label);
    fields("icon", _icon);
    fields("type", type);
    fields("animator", _animator);
}

void SurvivalBoostScript::Bounce() {
    // The node is switched on before the animation is played, so an indicator that was hidden
    // until now bounces as it appears.
    GetNode().SetActive(true);
    if (Animator* animator = _animator)
        animator->Play("BigBounce");
}

void SurvivalBoostScript::SetLabel(int value) {
    if (Text* label = _label)
        label->SetText(std::to_string(value));
}

void SurvivalBoostScript::SetIcon(std::shared_ptr<Sprite> sprite) {
    if (UiImage* icon = _icon)
        icon->SetSprite(std::move(sprite));
}

} // namespace fortsack
