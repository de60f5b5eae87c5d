#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace fortsack {

class UiRect;

/// A viewport (its node's rectangle, usually with a `RectMask`) whose content moves under a dragging finger
/// along the allowed axes, glides on for a moment after a flick, and never leaves a gap at either end.
/// Content smaller than the viewport rests at its top left. It runs on unscaled time, so it scrolls while the
/// game is paused.
class ScrollView : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;

    /// Moves the content so that a rectangle inside it lies at the viewport's top left, as far as the ends
    /// allow, on each axis that scrolls.
    void ScrollTo(const UiRect& target);
    /// Moves the content by canvas units, kept within the ends.
    void ScrollBy(Vec2 distance);

    UiRect* Content() const { return _content; }
    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMoving() { _velocity = Vec2(0); }

private:
    /// The move, from `wanted`, that the ends allow.
    Vec2 Allowed(Vec2 wanted) const;
    float CanvasScale() const;

    Ref<UiRect> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    /// The share of its speed that a gliding content keeps after a second.
    float _decelerationRate = 0.135f;

    Vec2 _velocity{0};
    bool _dragging = false;
};

} // namespace fortsack
