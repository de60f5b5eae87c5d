#include "engine/ui/ScrollView.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

template class Registered<ScrollView>;

namespace {

// Below this speed, in canvas units a second, a glide stops.
constexpr float RestingSpeed = 1;
// How much of the newest drag sets the speed a flick leaves behind.
constexpr float VelocitySmoothing = 0.5f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate);
}

float ScrollView::CanvasScale() const {
    const UiRect* view = GetNode().Find<UiRect>();
    const Canvas* canvas = view ? view->GetCanvas() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1;
}

Vec2 ScrollView::Allowed(Vec2 wanted) const {
    const UiRect* view = GetNode().Find<UiRect>();
    const UiRect* content = _content;
    if (!view || !content)
        return Vec2(0);
    const Rect v = view->CanvasRect();
    const Rect c = content->CanvasRect();
    Vec2 move(0);
    // Across, content that is wider than the viewport may show any part; narrower content rests at the left.
    if (_horizontal)
        move.x = c.Size().x > v.Size().x ? std::clamp(wanted.x, v.max.x - c.max.x, v.min.x - c.min.x)
                                         : v.min.x - c.min.x;
    // Down the same, resting at the top.
    if (_vertical)
        move.y = c.Size().y > v.Size().y ? std::clamp(wanted.y, v.max.y - c.max.y, v.min.y - c.min.y)
                                         : v.max.y - c.max.y;
    return move;
}

void ScrollView::ScrollBy(Vec2 distance) {
    UiRect* content = _content;
    if (!content)
        return;
    // The ends are measured on a fresh layout, so that moves within one frame add up.
    Ui::LayOut();
    const Vec2 move = Allowed(distance);
    content->SetPosition(content->Position() + move);
    if (move.x != distance.x)
        _velocity.x = 0;
    if (move.y != distance.y)
        _velocity.y = 0;
}

void ScrollView::ScrollTo(const UiRect& target) {
    const UiRect* view = GetNode().Find<UiRect>();
    if (!view || !_content)
        return;
    Ui::LayOut();
    const Rect v = view->CanvasRect();
    const Rect t = target.CanvasRect();
    StopMoving();
    ScrollBy({v.min.x - t.min.x, v.max.y - t.max.y});
}

void ScrollView::BeginDrag(const PointerEvent&) {
    _dragging = true;
    StopMoving();
}

void ScrollView::Drag(const PointerEvent& event) {
    const Vec2 distance = event.delta / CanvasScale();
    const Vec2 along(_horizontal ? distance.x : 0, _vertical ? distance.y : 0);
    ScrollBy(along);
    const float delta = Time::UnscaledDelta();
    if (delta > 0)
        _velocity = Mix(_velocity, along / delta, VelocitySmoothing);
}

void ScrollView::EndDrag(const PointerEvent&) {
    _dragging = false;
    if (!_inertia)
        StopMoving();
}

void ScrollView::Update() {
    if (_dragging || LengthSquared(_velocity) < RestingSpeed * RestingSpeed)
        return;
    const float delta = Time::UnscaledDelta();
    ScrollBy(_velocity * delta);
    _velocity *= std::pow(std::clamp(_decelerationRate, 0.f, 1.f), delta);
}

} // namespace fortsack
