#pragma once

#include "engine/math/Math.h"

namespace fortsack {

/// One finger on the UI. Positions are view pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    /// The movement since the last event.
    Vec2 delta;
    /// Where the finger went down.
    Vec2 pressPosition;
};

/// A component that takes presses: the UI gives a finger to the first one at or above the topmost element
/// under it. A click is a press that is lifted over the same component without having become a drag.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void PointerDown(const PointerEvent&) {}
    virtual void PointerUp(const PointerEvent&) {}
    virtual void PointerClick(const PointerEvent&) {}
};

/// A component that follows a finger once it has moved far enough to be a drag: the first one at or above the
/// topmost element where the finger went down.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void BeginDrag(const PointerEvent&) {}
    virtual void Drag(const PointerEvent& event) = 0;
    virtual void EndDrag(const PointerEvent&) {}
};

} // namespace fortsack
