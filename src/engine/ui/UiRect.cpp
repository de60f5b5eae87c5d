/*
 * Converts a laid-out rectangle between its own units, canvas units and view pixels: `_toCanvas`
 * or its inverse does the first step, the canvas's scale factor (1 without a canvas) the second.
 */
#include "engine/ui/UiRect.h"

#include "engine/content/Registered.h"
#include "engine/ui/Canvas.h"

#include <glm/matrix.hpp>

namespace fortsack {

template class Registered<UiRect>;

void UiRect::Describe(Fields& fields) {
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("position", _position);
    fields("size", _size);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

// Undoes `OffsetMin` and `OffsetMax`: with min 10, max -10 and pivot 0.5 the size is -20 and the
// position 10 - 20 * 0.5 = 0.
void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    _size = max - min;
    _position = min + _size * _pivot;
}

Rect UiRect::CanvasRect() const {
    const Vec2 corners[] = {
        _local.min, {_local.max.x, _local.min.y}, _local.max, {_local.min.x, _local.max.y}};
    // Starts from a real corner, as an empty rectangle would draw the origin in; under a turn any
    // corner may be the outermost.
    Rect bounds{Apply(_toCanvas, corners[0]), Apply(_toCanvas, corners[0])};
    for (Vec2 corner : corners) {
        const Vec2 p = Apply(_toCanvas, corner);
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

Rect UiRect::PixelRect() const {
    const Rect canvas = CanvasRect();
    const float scale = _canvas ? _canvas->ScaleFactor() : 1;
    return {canvas.min * scale, canvas.max * scale};
}

Vec2 UiRect::CanvasToLocal(Vec2 canvasPoint) const {
    return Apply(glm::inverse(_toCanvas), canvasPoint);
}

Vec2 UiRect::PixelToLocal(Vec2 pixel) const {
    const float scale = _canvas ? _canvas->ScaleFactor() : 1;
    return CanvasToLocal(pixel / scale);
}

} // namespace fortsack
