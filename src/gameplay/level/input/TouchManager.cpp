/*
 * Turns the first touch of each frame into down, move and up events, with positions in pixels and
 * limits checked in shares of the view. One validity flag links the three handlers: a beginning
 * inside the margins sets it, and moves and lifts are dropped without it. Positions are written
 * before the events are raised, so listeners can read them from the handler.
 */
#include "gameplay/level/input/TouchManager.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "flow/AdminSettingsView.h"

#include <stdexcept>

namespace fortsack {

template class Registered<TouchManager>;

void TouchManager::Describe(Fields& fields) {
    fields("mainCamera", _mainCamera);
    fields("topMargin", _topMargin);
    fields("bottomMargin", _bottomMargin);
    fields("rightMargin", _rightMargin);
    fields("leftMargin", _leftMargin);
    fields("minSwipeViewportLength", _minSwipeViewportLength);
    fields("maxSwipeTime", _maxSwipeTime);
    fields("finger", finger);
}

void TouchManager::Check() const {
    for (const float margin : {_topMargin, _bottomMargin, _rightMargin, _leftMargin})
        if (margin < 0 || margin > 1)
            throw std::invalid_argument("margins are shares of the view, from 0 to 1");
    // A sum of exactly 1 passes, although it leaves only a line where touches count.
    if (_bottomMargin + _topMargin > 1 || _leftMargin + _rightMargin > 1)
        throw std::invalid_argument("opposite margins cross");
}

void TouchManager::Wake() {
    instance = this;
    // Squared once here, so that the swipe test needs no square root: 0.1 becomes 0.01.
    _minSwipeLengthSquared = _minSwipeViewportLength * _minSwipeViewportLength;
}

Camera* TouchManager::GetCamera() const {
    return _mainCamera ? _mainCamera.Get() : Camera::Main();
}

void TouchManager::Update() {
    const auto touches = Input::Touches();
    if (touches.empty())
        return;
    const Touch& touch = touches.front();
    switch (touch.phase) {
    case TouchPhase::Ended: TouchEnded(touch.position); break;
    case TouchPhase::Moved: TouchMoved(touch.position); break;
    case TouchPhase::Began: TouchBegan(touch.position); break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled: break;
    }
    // This comes after the phase handlers, so listeners find the positions already updated for
    // this frame.
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)
        OnTouch.RaiseGuarded();
}

void TouchManager::TouchBegan(Vec2 pixel) {
    // Cleared before the margin test, because the last touch may have left it set; otherwise the
    // moves of a touch begun in a margin would be followed.
    _touchIsValid = false;
    if (!IsInsideMargins(pixel))
        return;
    PreviousPixelPos = CurrentPixelPosition = FirstPixelPosition = pixel;
    _touchIsValid = true;
    _firstTouchTime = Time::Now();
    DeltaPixelPosition = Vec2(0);
    if (AdminSettingsView::fingerButton)
        if (UiRect* marker = finger) {
            marker->GetNode().SetActive(true);
            PlaceFinger(pixel);
        }
    OnTouchDown.RaiseGuarded();
}

void TouchManager::TouchMoved(Vec2 pixel) {
    if (!_touchIsValid)
        return;
    if (!IsInsideMargins(pixel)) {
        // It ends here, once: its later moves and its lift belong to no touch that is followed.
        TouchEnded(CurrentPixelPosition);
        _touchIsValid = false;
        return;
    }
    // The difference must be taken before the next line overwrites the previous position.
    DeltaPixelPosition = pixel - PreviousPixelPos;
    CurrentPixelPosition = PreviousPixelPos = pixel;
    PlaceFinger(pixel);
    OnTouchMoved.RaiseGuarded();
}

void TouchManager::TouchEnded(Vec2 pixel) {
    if (!_touchIsValid)
        return;
    CurrentPixelPosition = pixel;
    if (UiRect* marker = finger)
        marker->GetNode().SetActive(false);
    OnTouchUp.RaiseGuarded();
    // A quick, long stroke was a swipe, which ends the touch; otherwise it stays the one followed until the
    // next touch begins.
    const Vec2 travel = ToViewport(CurrentPixelPosition) - ToViewport(FirstPixelPosition);
    // With the defaults, a stroke of (0.09, 0.12) has a squared length of 0.0225, above 0.01, so
    // it is a swipe if it took 0.3 seconds or less.
    if (Time::Now() - _firstTouchTime <= _maxSwipeTime && LengthSquared(travel) >= _minSwipeLengthSquared)
        _touchIsValid = false;
}

// With no camera at all, the pixel is divided by the view's size instead.
Vec2 TouchManager::ToViewport(Vec2 pixel) const {
    if (const Camera* camera = GetCamera())
        return camera->ScreenToViewportPoint(pixel);
    const Vec2 size = View::Size();
    return {pixel.x / size.x, pixel.y / size.y};
}

bool TouchManager::IsInsideMargins(Vec2 pixel) const {
    const Vec2 v = ToViewport(pixel);
    // The edges themselves count as inside: a top margin of 0.1 accepts y up to and including 0.9.
    return _leftMargin <= v.x && v.x <= 1 - _rightMargin && _bottomMargin <= v.y && v.y <= 1 - _topMargin;
}

void TouchManager::PlaceFinger(Vec2 pixel) {
    UiRect* marker = finger;
    if (!marker)
        return;
    // The marker is placed from the pivot of the rectangle it lies on, which covers the view.
    const Node* parent = marker->GetNode().Parent();
    const UiRect* area = parent ? parent->Find<UiRect>() : nullptr;
    const Canvas* canvas = marker->GetCanvas();
    const Vec2 view = View::Size();
    // Falls back from the parent's rectangle to the canvas, then to the view, with a central pivot
    // when there is no parent rectangle.
    const Vec2 size = area ? area->Size() : canvas ? canvas->Size() : view;
    const Vec2 pivot = area ? area->Pivot() : Vec2(0.5f);
    // Pixel 750 in a view 1000 wide, on an area 500 wide with its pivot at 0.5, lands at (0.75 -
    // 0.5) * 500 = 125.
    marker->SetPosition({(pixel.x / view.x - pivot.x) * size.x, (pixel.y / view.y - pivot.y) * size.y});
}

} // namespace fortsack
