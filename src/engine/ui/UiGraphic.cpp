/*
 * Lists the colour and touch flag that graphics share, leaving out the tint, and finds their
 * rectangle.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/content/Registered.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

void UiGraphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
}

UiRect& UiGraphic::GetRect() const {
    return GetNode().Get<UiRect>();
}

} // namespace fortsack
