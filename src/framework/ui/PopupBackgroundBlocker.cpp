/*
 * Stretches a coloured image over a popup layer and reports each pointer press on it.
 */
#include "framework/ui/PopupBackgroundBlocker.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

void PopupBackgroundBlocker::Init(Node& layer, const Color& color) {
    Node& node = GetNode();
    // Components already on the node are reused, not added twice.
    UiRect& rect = node.Find<UiRect>() ? node.Get<UiRect>() : node.Add<UiRect>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    UiImage& image = node.Find<UiImage>() ? node.Get<UiImage>() : node.Add<UiImage>();
    image.SetColor(color);
    // Keeping local values lets the stretch set above apply to the new parent.
    node.SetParent(&layer, Keep::Local);
}

void PopupBackgroundBlocker::PointerDown(const PointerEvent&) {
    OnBackgroundBlockerClick();
}

} // namespace fortsack
