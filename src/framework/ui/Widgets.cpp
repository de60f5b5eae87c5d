/*
 * Small components that adjust a UI node by themselves: some drive its rotation or scale each
 * frame, one sets margins by the shape of the view, two move the vertices of a graphic, and one
 * passes a size change up to the fitters above. The vertex modifiers work in the rectangle's local
 * units and write positions only.
 */
#include "framework/ui/Widgets.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"

#include <cmath>

namespace fortsack {

namespace {

/// Views at most this wide for their height (9:18 and taller) get the safe margins.
constexpr float TallestUnsafeAspect = 0.5f;

} // namespace

void RotateOverTime::Describe(Fields& fields) {
    fields("axis", _axis);
    fields("speed", _speed);
    fields("useUnscaledTime", _useUnscaledTime);
}

// The step is multiplied on the right, so the axis turns with the node. At a speed of 90 and a
// delta of 0.02 the node turns 1.8 degrees.
void RotateOverTime::Update() {
    const float delta = _useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * AngleAxis(_speed * delta, _axis));
}

void KvSafeZone::Describe(Fields& fields) {
    fields("topMargin", topMargin);
    fields("bottomMargin", bottomMargin);
}

void KvSafeZone::Start() {
    UpdatePanel();
}

void KvSafeZone::WhenEnabled() {
    UpdatePanel();
}

void KvSafeZone::UpdatePanel() {
    const float now = View::Aspect();
    // `Start` and `WhenEnabled` both come through here, and this makes the repeat cost nothing.
    // `aspect` begins at 0, which no real view has, so the first call goes on.
    if (now == aspect)
        return;
    aspect = now;
    UiRect* rect = GetNode().Find<UiRect>();
    if (!rect)
        return;
    // A 1080 by 2400 view has an aspect of 0.45 and gets the margins; 1080 by 1920 has 0.5625 and
    // gets zero offsets, which also undoes margins set while the view was taller.
    if (now <= TallestUnsafeAspect)
        rect->SetOffsets({0, bottomMargin}, {0, -topMargin});
    else
        rect->SetOffsets({0, 0}, {0, 0});
}

void UIScaleWave::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("amount", _amount);
}

void UIScaleWave::Update() {
    // Replaces the node's scale outright, so an authored scale has no effect. An `_amount` of 0.3
    // swings it between 0.7 and 1.3.
    GetNode().SetLocalScale(1 + std::sin(Time::Now() * _speed) * _amount);
}

void UIRotate::Describe(Fields& fields) {
    fields("rotation", _rotation);
    fields("usePivot", _usePivot);
}

void UIRotate::ModifyVertices(std::span<FlatVertex> vertices, const UiRect& rect) {
    const Rect box = rect.LocalRect();
    const Vec2 size = box.Size();
    // An empty rectangle has to be left alone because the loop divides by its size.
    if (_rotation == Rotation::Zero || size.x <= 0 || size.y <= 0)
        return;
    // The pivot lies at the origin of the rectangle's units.
    const Vec2 centre = _usePivot ? box.min + rect.Pivot() * size : box.Center();
    // A clockwise quarter-turn step, exact: (x, y) goes to (y, -x) for each quarter.
    const int quarters = static_cast<int>(_rotation);
    for (FlatVertex& vertex : vertices) {
        // In a 200 by 100 box centred on the origin, the corner (100, 50) becomes (0.5, 0.5); one
        // quarter makes that (0.5, -0.5), which scales back to (100, -50). The top right corner
        // has moved to the bottom right.
        Vec2 q = (Vec2(vertex.position) - centre) / size;
        for (int turn = 0; turn < quarters; ++turn)
            q = {q.y, -q.x};
        vertex.position.x = centre.x + q.x * size.x;
        vertex.position.y = centre.y + q.y * size.y;
    }
}

void UIFlip::Describe(Fields& fields) {
    fields("flipX", _flipX);
    fields("flipY", _flipY);
}

void UIFlip::ModifyVertices(std::span<FlatVertex> vertices, const UiRect& rect) {
    const Rect box = rect.LocalRect();
    // Mirroring across the middle is the same as u -> 1 - u in the rectangle's fractions.
    const Vec2 middle = box.Center();
    for (FlatVertex& vertex : vertices) {
        // In a box from 0 to 200 the middle is 100, so a vertex at 30 moves to 170.
        if (_flipX)
            vertex.position.x = 2 * middle.x - vertex.position.x;
        if (_flipY)
            vertex.position.y = 2 * middle.y - vertex.position.y;
    }
}

bool ReverseSizeFitter::_applyingLayout = false;

// The call through `layout` is virtual, so a reversed fitter further up runs its own override and
// gets back here. The flag, shared by all instances, turns that nested call away and leaves the
// whole climb to the first one.
void ReverseSizeFitter::FitAncestors(void (ContentSizeFitter::*layout)()) {
    if (_applyingLayout)
        return;
    _applyingLayout = true;
    // Clears the flag however the function is left, even if a layout throws; a flag left set would
    // stop every later climb.
    struct Clear {
        ~Clear() { _applyingLayout = false; }
    } clear;
    // Goes from the nearest ancestor outwards, so each fitter measures content that has already
    // been resized.
    for (Node* ancestor = GetNode().Parent(); ancestor; ancestor = ancestor->Parent()) {
        ContentSizeFitter* fitter = ancestor->Find<ContentSizeFitter>();
        if (!fitter)
            break;
        (fitter->*layout)();
    }
}

void ReverseSizeFitter::SetLayoutHorizontal() {
    ContentSizeFitter::SetLayoutHorizontal();
    FitAncestors(&ContentSizeFitter::SetLayoutHorizontal);
}

void ReverseSizeFitter::SetLayoutVertical() {
    ContentSizeFitter::SetLayoutVertical();
    FitAncestors(&ContentSizeFitter::SetLayoutVertical);
}

template class Registered<RotateOverTime>;
template class Registered<KvSafeZone>;
template class Registered<UIScaleWave>;
template class Registered<UIRotate>;
template class Registered<UIFlip>;
template class Registered<ReverseSizeFitter>;

} // namespace fortsack
