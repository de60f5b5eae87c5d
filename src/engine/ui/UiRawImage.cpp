#include "engine/ui/UiRawImage.h"

#include "engine/content/Registered.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

template class Registered<UiRawImage>;

void UiRawImage::Paint(UiPainter& painter) {
    const Rect rect = GetRect().LocalRect();
    if (!_texture || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    // Row 0 is at v = 0, at the bottom, as the rectangle's first corner is.
    painter.Quad(rect, {{0, 0}, {1, 1}}, DrawnColor(), _texture.get());
}

} // namespace fortsack
