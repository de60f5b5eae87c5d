/*
 * Hides the badge by zeroing its group's alpha at each enabling, and on a spent skip-it writes the
 * cost and plays the clip. Parts that are missing are skipped.
 */
#include "ads/SkipitDisplay.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace fortsack {

void SkipitDisplay::Describe(Fields& fields) {
    fields("skipitAmountText", skipitAmountText);
    fields("skipitCost", skipitCost);
    fields("usedClip", usedClip);
}

void SkipitDisplay::Wake() {
    _animation = GetNode().Find<Animator>();
    _canvasGroup = GetNode().Find<CanvasGroup>();
}

void SkipitDisplay::WhenEnabled() {
    if (CanvasGroup* group = _canvasGroup.Get())
        group->alpha = 0;
}

// With a `skipitCost` of 3 the text is "-3". The alpha stays at the zero that `WhenEnabled` set
// unless the clip changes it.
void SkipitDisplay::OnSkipitUsed() {
    if (Text* text = skipitAmountText.Get())
        text->SetText("-" + std::to_string(skipitCost));
    if (Animator* animator = _animation.Get(); animator && usedClip)
        animator->PlayClip(usedClip);
}

template class Registered<SkipitDisplay>;

} // namespace fortsack
