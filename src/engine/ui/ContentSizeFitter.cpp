/*
 * Writes a rectangle's size delta so that, added to what its anchors take from the parent, it
 * comes out as large as its content. Both passes go through Fit, one axis each, and LayoutSizes
 * does the measuring. The horizontal pass has to come first, since the height is measured at the
 * width it leaves.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

template class Registered<ContentSizeFitter>;

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", horizontalFit);
    fields("verticalFit", verticalFit);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, verticalFit);
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    UiRect* rect = GetNode().Find<UiRect>();
    const Node* parent = GetNode().Parent();
    // A canvas's root always covers the canvas.
    if (mode == FitMode::Unconstrained || !rect || !parent || GetNode().Find<Canvas>())
        return;
    const UiRect* parentRect = parent->Find<UiRect>();
    const Vec2 parentSize = parentRect ? parentRect->Size() : Vec2(0);
    const Vec2 size = LayoutSizes::Within(*rect, parentSize);
    const Vec2 content = mode == FitMode::MinSize ? LayoutSizes::Minimum(GetNode(), size)
                                                  : LayoutSizes::Preferred(GetNode(), size);
    Vec2 delta = rect->SizeDelta();
    // With anchors from 0 to 0.5 in a parent 400 wide, content of 300 needs a delta of 300 - 200 =
    // 100. The other axis keeps its delta.
    delta[axis] = content[axis] - (rect->AnchorMax()[axis] - rect->AnchorMin()[axis]) * parentSize[axis];
    rect->SetSizeDelta(delta);
}

} // namespace fortsack
