/*
 * Lets the player multiply a reward by timing a swinging arrow. Show resets the swing and labels
 * the tiles; Update then moves the arrow each frame, finds the tile under it and passes it to
 * SetFocus, which lights it and shows its total. The video's result freezes the arrow and ends in
 * either OnMultiplied or OnCancel. Neither event closes the picker here, so Close is a separate
 * call.
 */
#include "ads/rewards/RvMultiplierController.h"

#include "ads/AdsManager.h"
#include "ads/EventString.h"
#include "ads/rewards/MultiplierItemController.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace fortsack {

namespace {

constexpr const char* CancelDelay = "CancelDelay";

// An unassigned button is passed over, so the picker runs without it.
void ShowButton(Button* button, bool on) {
    if (button)
        button->GetNode().SetActive(on);
}

} // namespace

void RvMultiplierController::Describe(Fields& fields) {
    fields("multiplierItems", _multiplierItems);
    fields("cancelButton", _cancelButton);
    fields("rvButton", _rvButton);
    fields("arrow", _arrow);
    fields("arrowSpeed", _arrowSpeed);
    fields("totalBonusText", _totalBonusText);
    fields("delayBeforeCancel", _delayBeforeCancel);
    fields.Inject(_adsManager);
}

void RvMultiplierController::Wake() {
    // The lambdas raise the events at the click, so listeners added after Wake are reached too.
    if (_cancelButton)
        _cancelButton->clicked.Add(this, [this] { OnCancel(); });
    if (_rvButton)
        _rvButton->clicked.Add(this, [this] { OnRvClicked(); });
}

// The multipliers are read only during this call, while the value function is kept and asked again
// later. Spare multipliers are ignored, and spare tiles keep the value they had.
void RvMultiplierController::Show(std::function<int()> getCurrentValue, std::span<const float> multipliers) {
    // Restored from the authored speed, because the end of a video leaves the current one at 0.
    _currentArrowSpeed = _arrowSpeed;
    _initialized = true;
    _getCurrentValue = std::move(getCurrentValue);
    _angle = 0;
    // A picker shown again starts with no tile lit, so the first frame lights and prices the one under it.
    SetFocus(nullptr);
    _lastFocus = {};
    for (std::size_t i = 0; i < multipliers.size() && i < _multiplierItems.size(); ++i)
        if (MultiplierItemController* item = _multiplierItems[i])
            item->Initialize(multipliers[i]);
    GetNode().SetActive(true);
    ShowButton(_cancelButton, false);
    // The view comes in as a parameter, not a capture: a coroutine copies its parameters into its
    // frame, whereas captures would die with this temporary lambda before the wait is over.
    RestartRoutine(CancelDelay, [](RvMultiplierController* self) -> Routine {
        co_await WaitSeconds(self->_delayBeforeCancel);
        ShowButton(self->_cancelButton, true);
    }(this));
}

void RvMultiplierController::Close() {
    // Stops Update. The focus stays as it was until the next Show clears it.
    _initialized = false;
    GetNode().SetActive(false);
}

void RvMultiplierController::OnRvClicked() {
    // Without an ads manager there can be no video, so the click ends like a failed one.
    if (!_adsManager) {
        OnCancel();
        return;
    }
    _adsManager->ShowRewardedVideo([this](bool success) { OnVideoCompleted(success); },
                                   EventString::scenario_rv_click_x(VideoScenario));
}

void RvMultiplierController::OnVideoCompleted(bool success) {
    // Freezes the angle, and with it the arrow's place, before the tile to pay is read.
    _currentArrowSpeed = 0;
    if (!success) {
        OnCancel();
        return;
    }
    // The tiles should cover the whole swing; should the arrow still end between two, the last tile it lit
    // is paid rather than nothing, and with none at all the reward is left as it is.
    float multiplier = 1;
    if (const MultiplierItemController* focus = _currentFocus)
        multiplier = focus->Multiplier();
    else if (const MultiplierItemController* last = _lastFocus)
        multiplier = last->Multiplier();
    OnMultiplied(multiplier);
}

MultiplierItemController* RvMultiplierController::FindFocus(Vec2 arrowPosition) const {
    for (const Ref<MultiplierItemController>& ref : _multiplierItems) {
        MultiplierItemController* item = ref;
        const UiRect* rect = item ? item->RectTransform() : nullptr;
        if (!rect)
            continue;
        // Half sizes around the centre: a tile 30 wide at x 60 holds arrows from 45 to 75. Both
        // positions are compared directly, so arrow and tiles must share one coordinate space.
        const Vec2 half = rect->KnownSize() * 0.5f;
        const Vec2 centre = rect->Position();
        if (std::abs(arrowPosition.x - centre.x) <= half.x && std::abs(arrowPosition.y - centre.y) <= half.y)
            return item;
    }
    return nullptr;
}

void RvMultiplierController::SetFocus(MultiplierItemController* focus) {
    MultiplierItemController* old = _currentFocus;
    // An unchanged tile ends here, so the base value is asked for and the text rebuilt only when
    // the focus moves.
    if (focus == old)
        return;
    if (old)
        old->SetHighlightEnabled(false);
    if (focus) {
        focus->SetHighlightEnabled(true);
        _lastFocus = Ref<MultiplierItemController>(*focus);
        const int base = _getCurrentValue ? _getCurrentValue() : 0;
        // Rounded up: a base of 5 at x1.5 gives 7.5 and shows "+8". When the arrow leaves a tile
        // for a gap, the text keeps that tile's total, which matches the tile paid in that case.
        if (_totalBonusText)
            _totalBonusText->SetText(fmt::format(
                "+{}", static_cast<int>(std::ceil(focus->Multiplier() * static_cast<float>(base)))));
    }
    _currentFocus = focus ? Ref<MultiplierItemController>(*focus) : Ref<MultiplierItemController>();
}

void RvMultiplierController::Update() {
    if (!_initialized)
        return;
    // At 180 degrees a second the arrow reaches 75 after half a second, the centre after one and
    // -75 after one and a half. The sine slows it near the ends.
    _angle += _currentArrowSpeed * Time::Delta();
    const Vec2 position(SwingHalfWidth * std::sin(glm::radians(_angle)), 0);
    if (_arrow)
        _arrow->SetPosition(position);
    SetFocus(FindFocus(position));
}

template class Registered<RvMultiplierController>;

} // namespace fortsack
