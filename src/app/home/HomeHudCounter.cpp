/*
 * Stores the new text and fill first, then shows them either at once or through the update clip.
 * In the animated case nothing visible changes here until the clip's events call `Fill` and
 * `UpdateText`, which read the stored values.
 */
#include "app/home/HomeHudCounter.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace fortsack {

void HomeHudCounter::Describe(Fields& fields) {
    fields("texts", _texts);
    fields("fillTarget", _fillTarget);
    fields("dooberTarget", _dooberTarget);
    fields("updateClip", _updateClip);
    fields("fillTime", _fillTime);
    // The clip's events find these methods by name, so the strings must match the ones in the
    // content.
    fields.Action("Fill", this, &HomeHudCounter::Fill);
    fields.Action("UpdateText", this, &HomeHudCounter::UpdateText);
}

void HomeHudCounter::Wake() {
    _animator = GetNode().Find<Animator>();
}

void HomeHudCounter::UpdateCounter(const std::string& text, float fill, bool immediate) {
    _newText = text;
    _newFill = fill;
    // Without an animator or a clip no event would ever come, so the values are applied directly.
    if (immediate || !_animator || !_updateClip) {
        if (UiImage* target = _fillTarget)
            target->SetFillAmount(_newFill);
        UpdateText();
        return;
    }
    _animator->PlayClip(_updateClip);
}

void HomeHudCounter::Fill() {
    if (UiImage* target = _fillTarget)
        RestartRoutine("Fill", FillOverTime(target->FillAmount(), _newFill));
}

Routine HomeHudCounter::FillOverTime(float from, float to) {
    // Going from 0.2 to 0.8 in 0.3 seconds, the fill stands at 0.5 after 0.15. A `fillTime` of 0
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < _fillTime; elapsed += Time::Delta()) {
        if (UiImage* target = _fillTarget)
            target->SetFillAmount(from + (to - from) * std::clamp(elapsed / _fillTime, 0.f, 1.f));
        co_await WaitFrame();
    }
    // The loop ends before it shows the full amount, so the exact target is set here.
    if (UiImage* target = _fillTarget)
        target->SetFillAmount(to);
}

void HomeHudCounter::UpdateText() {
    for (const Ref<Text>& label : _texts)
        if (Text* text = label)
            text->SetText(_newText);
}

template class Registered<HomeHudCounter>;

} // namespace fortsack
