/*
 * Runs a power's button by comparing the progress it last showed with the progress stored by the
 * power manager. `Init` must come first, as it loads the target and takes the stored progress
 * without animation. Later showings animate only a gain, and a purchase takes the gain over in one
 * step; both finish by refreshing the locked or unlocked look. Taps are passed to the power panel,
 * while the button's own selection mark changes in `SetPower`.
 */
#include "gameplay/level/powers/PowerButtonScript.h"

#include "commons/interpolation/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "framework/ui/StarParty.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/PowerView.h"
#include "services/localization/LocalizationManager.h"
#include "shop/IAPPopup.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

namespace {

constexpr const char* UnLockRoutineName = "UnLock_CR";
constexpr const char* GrowRoutineName = "Grow_CR";
constexpr const char* BounceState = "Bounce";

void ShowNode(Node* node, bool on) {
    if (node)
        node->SetActive(on);
}

// Changes the alpha alone, so the graphic keeps its tint.
void SetAlpha(UiGraphic* graphic, float alpha) {
    if (!graphic)
        return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace

void PowerButtonScript::Describe(Fields& fields) {
    fields.Required("power", power);
    fields("activeObject", _activeObject);
    fields("lockObject", _lockObject);
    fields("progressObject", _progressObject);
    fields("titleLabel", _titleLabel);
    fields("missionLabel", _missionLabel);
    fields("progressLabel", _progressLabel);
    fields("powerLabel", _powerLabel);
    fields("IAPLabel", _IAPLabel);
    fields("progressRect", _progressRect);
    fields("icon", _icon);
    fields("topImage", _topImage);
    fields("powerImage", _powerImage);
    fields("unlockedColor", _unlockedColor);
    fields("lockedColor", _lockedColor);
    fields("party", _party);
    fields("animator", _animator);
    fields("IAPbutton", _IAPbutton);
    fields("product_id", product_id);
    fields.Action("PowerButtonTapped", this, &PowerButtonScript::PowerButtonTapped);
}

// A stored 5 of 20 gives 0.25 and 30 of 20 is capped at 1. The casts avoid an integer division,
// which would give 0 for each unfinished mission, and the lower bound of 1 prevents a division by
// zero. Without a manager, the count last loaded is used.
float PowerButtonScript::StoredProgress() const {
    const PowerManager* manager = PowerManager::Instance();
    const int value = manager ? manager->GetMissionValue(power) : currentValue;
    return std::min(1.f, static_cast<float>(value) / static_cast<float>(std::max(1, target)));
}

// A progress of 0.254 reads "25.4%". The bar is sized by its right anchor, so its left edge and
// height stay as laid out.
void PowerButtonScript::ShowProgress() {
    if (_progressLabel)
        _progressLabel->SetText(fmt::format("{:.1f}%", progress * 100));
    if (UiRect* bar = _progressRect)
        bar->SetAnchors(bar->AnchorMin(), {progress, bar->AnchorMax().y});
}

void PowerButtonScript::Init() {
    if (const PowerManager* manager = PowerManager::Instance()) {
        if (_powerLabel)
            _powerLabel->SetText(manager->GetPower(power));
        if (_missionLabel)
            _missionLabel->SetText(manager->GetMission(power));
        target = manager->GetMissionTarget(power);
        currentValue = manager->GetMissionValue(power);
    }
    // Without a manager, the values already in the fields are shown.
    progress = std::min(1.f, static_cast<float>(currentValue) / static_cast<float>(std::max(1, target)));
    ShowProgress();
    // A count equal to the target divides to exactly 1 and a larger one is capped there, so the
    // comparison is reliable.
    unlocked = progress >= 1;
    UpdateLock();
}

// Derives the whole look from `unlocked`, so it can be called again at will, but `unlocked` must
// be set first.
void PowerButtonScript::UpdateLock() {
    const Color& tint = unlocked ? _unlockedColor : _lockedColor;
    if (_icon)
        _icon->SetColor(tint);
    if (_topImage)
        _topImage->SetColor(tint);
    ShowNode(_lockObject, !unlocked);
    ShowNode(_IAPbutton, !unlocked);
    ShowNode(_progressObject, !unlocked);
    if (_IAPLabel)
        _IAPLabel->SetText(
            unlocked ? LocalizationManager::GetLocalizedValue("iap-powers-unlocked", "All Powers Unlocked!")
                     : LocalizationManager::GetLocalizedValue("iap-powers",
                                                              "Unlock all Powers and get a SPECIAL Power!"));
    const float alpha = unlocked ? 1 : LockedAlpha;
    SetAlpha(_powerImage, alpha);
    SetAlpha(_powerLabel, alpha);
}

void PowerButtonScript::ShowDelayed() {
    const float grown = StoredProgress();
    // Reopening the panel without new progress animates nothing, and a stored count that fell is
    // not shown here; only `Init` takes over a lower one.
    if (grown <= progress)
        return;
    // The bounce plays at once, while the bar's growth still waits out the delay.
    if (_animator)
        _animator->Play(BounceState);
    RestartRoutine(GrowRoutineName, Grow(grown));
}

void PowerButtonScript::Show(float delay) {
    wait = delay;
    ShowDelayed();
}

Routine PowerButtonScript::Grow(float to) {
    co_await WaitSeconds(wait);
    // Only a bar about to fill brings the panel to this button, so that the burst happens in view.
    if (to >= 1)
        if (PowerView* panel = PowerView::view)
            if (const UiRect* rect = GetNode().Find<UiRect>())
                panel->SnapTo(*rect);
    // A bar that fills speeds up into the burst; one that only grows eases in and out.
    const EasingUtility::Function ease = to >= 1 ? EasingUtility::EaseInCubic : EasingUtility::EaseInOutCubic;
    // Read after the wait, so growth starts from what the bar shows at that moment.
    const float from = progress;
    for (float elapsed = 0; elapsed < GrowSeconds;) {
        co_await WaitFixedStep();
        elapsed += Time::FixedDelta();
        // Halfway through the 3 seconds the time share is 0.5. Growing from 0.2 to 1, the cubic
        // ease-in stands at 0.2 + 0.8 * 0.125 = 0.3. The cap keeps the last step from
        // overshooting.
        progress = ease(from, to, std::min(1.f, elapsed / GrowSeconds));
        ShowProgress();
    }
    // Lands on the exact goal, so that rounding in the easing can't leave a full bar just below 1
    // and still locked.
    progress = to;
    ShowProgress();
    if (progress >= 1) {
        if (_animator)
            _animator->Play(BounceState);
        unlocked = true;
        if (_party)
            _party->Show();
    }
    UpdateLock();
}

void PowerButtonScript::UnLock(float delay) {
    wait = delay;
    const float grown = StoredProgress();
    // A button that is not on screen starts nothing and keeps its old `progress`, so a later
    // `Show` still finds the gain and animates it.
    if (grown > progress && GetNode().IsActiveInHierarchy())
        RestartRoutine(UnLockRoutineName, UnLockRoutine(grown));
}

Routine PowerButtonScript::UnLockRoutine(float to) {
    co_await WaitSeconds(wait);
    // Tested after the wait, so a power that the player chose in the meantime is not replaced.
    if (PowerManager* manager = PowerManager::Instance(); manager && manager->Power() == PowerType::none) {
        if (PowerView* panel = PowerView::view)
            panel->SetPower(power, false);
        SetPower(power);
    }
    progress = to;
    if (progress >= 1) {
        unlocked = true;
        if (_party)
            _party->Show();
    }
    UpdateLock();
}

void PowerButtonScript::PowerButtonTapped() {
    // A locked power with a product ends here in any case, even with no popup to open, so the Alt
    // key below works only for locked powers without a product.
    if (!unlocked && !product_id.empty()) {
        if (IAPPopup* popup = IAPPopup::view) {
            popup->Init(product_id, _titleLabel ? _titleLabel->GetText() : std::string(),
                        _powerImage ? _powerImage->GetSprite() : nullptr);
            popup->Show();
        }
        return;
    }
    // A developer holding the left Alt key may try a locked power.
    if (!unlocked && !Input::KeyHeld(Key::LeftAlt))
        return;
    // Tapping the selected power asks the panel for `none`, which deselects it. `selected` isn't
    // changed here.
    if (PowerView* panel = PowerView::view)
        panel->SetPower(selected ? PowerType::none : power, true);
}

// Called with another power's type, this clears the mark, so one call on each button with the same
// type moves the selection.
void PowerButtonScript::SetPower(PowerType type) {
    selected = type == power;
    ShowNode(_activeObject, selected);
}

template class Registered<PowerButtonScript>;

} // namespace fortsack
