/*
 * Measures nodes without changing them, so that fitters and layout groups can ask for sizes before
 * anything is placed. A node with a live layout group is measured through its children, and a
 * child with a live fitter through its own content, so the two helpers descend the tree together
 * until they reach texts, images or unfitted rectangles.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

#include <vector>

namespace fortsack::LayoutSizes {

namespace {

enum class Measure { Minimum, Preferred };

// Declared ahead because ContentOf and ChildSize call each other.
Vec2 ContentOf(const Node& node, Vec2 size, Measure measure);

// A child's size as its group sees it: what its anchors give it, except on an axis that its own fitter
// sets, by the fitter's measure. Width comes first, since a text's height depends on it.
Vec2 ChildSize(const Node& child, Vec2 parentSize) {
    const UiRect* rect = child.Find<UiRect>();
    if (!rect)
        return Vec2(0);
    Vec2 size = Within(*rect, parentSize);
    const ContentSizeFitter* fitter = child.Find<ContentSizeFitter>();
    if (!fitter || !fitter->IsLive())
        return size;
    const FitMode modes[] = {fitter->horizontalFit, fitter->verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained)
            continue;
        const Measure own = modes[axis] == FitMode::MinSize ? Measure::Minimum : Measure::Preferred;
        // By the time the height is measured, `size` already holds the fitted width. Only the axis
        // in hand is taken from the result.
        size[axis] = ContentOf(child, size, own)[axis];
    }
    return size;
}

Vec2 ContentOf(const Node& node, Vec2 size, Measure measure) {
    // A live group decides alone, and the node's own text or image is then ignored. Children that
    // are skipped here add no spacing either.
    if (const LayoutGroup* group = node.Find<LayoutGroup>(); group && group->IsLive()) {
        std::vector<Vec2> children;
        for (const Node* child : node.Children())
            if (child->IsActive() && !child->Find<Canvas>() && child->Find<UiRect>())
                children.push_back(ChildSize(*child, size));
        return group->ContentSize(children, size);
    }
    if (measure == Measure::Minimum)
        return Vec2(0);
    // The largest is taken on each axis separately: a text of 200 by 40 and a sprite of 64 by 64
    // give 200 by 64.
    Vec2 content(0);
    for (const auto& component : node.Components()) {
        if (!component->IsLive())
            continue;
        if (auto* text = dynamic_cast<Text*>(component.get()))
            content = glm::max(content, text->PreferredSize(size.x));
        else if (const auto* image = dynamic_cast<const UiImage*>(component.get());
                 image && image->GetSprite())
            content = glm::max(content, image->GetSprite()->Size());
    }
    return content;
}

} // namespace

// Anchors from 0 to 1 in a parent 500 wide with a delta of -40 give 460; where the anchors
// coincide, the delta is the size itself.
Vec2 Within(const UiRect& rect, Vec2 parentSize) {
    return (rect.AnchorMax() - rect.AnchorMin()) * parentSize + rect.SizeDelta();
}

Vec2 Minimum(const Node& node, Vec2 size) {
    return ContentOf(node, size, Measure::Minimum);
}

Vec2 Preferred(const Node& node, Vec2 size) {
    return ContentOf(node, size, Measure::Preferred);
}

Vec2 OfChild(const Node& child, Vec2 parentSize) {
    return ChildSize(child, parentSize);
}

} // namespace fortsack::LayoutSizes
