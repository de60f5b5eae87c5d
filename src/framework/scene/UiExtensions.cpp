/*
 * Converts between a rectangle's layout values and the position or size a caller thinks in, and
 * sets one text on several labels.
 */
#include "framework/scene/UiExtensions.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

namespace RectExtensions {

Vec2 GetScreenPosition(const UiRect& rect) {
    const Canvas* canvas = rect.GetCanvas();
    if (!canvas)
        return Vec2(rect.GetNode().Position());
    return Apply(rect.ToCanvas(), Vec2(0)) * canvas->ScaleFactor();
}

void SetSize(UiRect& rect, Vec2 size) {
    Vec2 parentSize(0);
    if (const Node* parent = rect.GetNode().Parent()) {
        if (const UiRect* parentRect = parent->Find<UiRect>())
            parentSize = parentRect->Size();
        else if (const Canvas* canvas = parent->Find<Canvas>())
            parentSize = canvas->Size();
    }
    // The anchors already span part of the parent: with a parent 800 wide and anchors at 0.25 and
    // 0.75 they span 400, so a width of 500 needs a delta of 100.
    rect.SetSizeDelta(size - parentSize * (rect.AnchorMax() - rect.AnchorMin()));
}

} // namespace RectExtensions

namespace TextExtensions {

void SetText(std::span<const Ref<Text>> texts, const std::string& text) {
    for (const Ref<Text>& each : texts)
        if (Text* alive = each.Get())
            alive->SetText(text);
}

} // namespace TextExtensions
} // namespace fortsack
