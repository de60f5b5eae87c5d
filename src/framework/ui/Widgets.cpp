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
    if (now == aspect)
        return;
    aspect = now;
    UiRect* rect = GetNode().Find<UiRect>();
    if (!rect)
        return;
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
    GetNode().SetLocalScale(1 + std::sin(Time::Now() * _speed) * _amount);
}

template class Registered<RotateOverTime>;
template class Registered<KvSafeZone>;
template class Registered<UIScaleWave>;

} // namespace fortsack
