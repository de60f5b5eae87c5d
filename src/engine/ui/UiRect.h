#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <glm/mat3x3.hpp>

namespace fortsack {

class Canvas;

/// A node's rectangle on a canvas, placed relative to its parent's rectangle. Anchors are fractions of the
/// parent's rectangle (0 to 1); where the two anchors differ the rectangle stretches with the parent. The
/// position moves the pivot away from its anchor point, and the size is added to the distance between the
/// anchors, all in canvas units. The node's scale and its turn about z apply about the pivot; its position
/// is not used.
class UiRect : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// The pivot's offset from its point between the anchors.
    Vec2 Position() const { return _position; }
    /// What is added to the distance between the anchors; the size itself when the anchors meet.
    Vec2 SizeDelta() const { return _size; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void SetPosition(Vec2 position) { _position = position; }
    void SetSizeDelta(Vec2 size) { _size = size; }
    /// Keeps the anchors and sets the edges' distances from them: `min` from the bottom left anchor and `max`
    /// from the top right one.
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 OffsetMin() const { return _position - _size * _pivot; }
    Vec2 OffsetMax() const { return _position + _size * (Vec2(1) - _pivot); }

    // What the last layout found. A canvas lays out before its input and before it draws.

    /// The rectangle in its own units, with the pivot at the origin.
    Rect LocalRect() const { return _local; }
    /// The size that the last layout gave it.
    Vec2 Size() const { return _local.Size(); }
    /// The laid-out size, or before the first layout the authored one: for a rectangle whose anchors meet,
    /// what it will be.
    Vec2 KnownSize() const { return Size() == Vec2(0) ? _size : Size(); }
    /// The smallest upright rectangle around it, in canvas units from the canvas's bottom left.
    Rect CanvasRect() const;
    /// The same in view pixels from the bottom left.
    Rect PixelRect() const;
    /// From its own units to canvas units.
    const glm::mat3& ToCanvas() const { return _toCanvas; }
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    Vec2 PixelToLocal(Vec2 pixel) const;
    /// The canvas that it was last laid out on; null before that or off any canvas.
    Canvas* GetCanvas() const { return _canvas; }

private:
    friend class UiTree;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position{0};
    Vec2 _size{100};

    Rect _local;
    glm::mat3 _toCanvas{1};
    Ref<Canvas> _canvas;
};

/// A 2D affine transform applied to a point.
inline Vec2 Apply(const glm::mat3& transform, Vec2 point) {
    return Vec2(transform * glm::vec3(point, 1));
}

} // namespace fortsack
