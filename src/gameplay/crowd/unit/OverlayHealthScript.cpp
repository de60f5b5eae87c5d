/*
 * Shows a unit's health as a bar scaled to the share that is left. Init ties it to a node and
 * fills it, UpdateHealth changes the fill, and LateUpdate moves it along until its target is gone.
 */
#include "gameplay/crowd/unit/OverlayHealthScript.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/WorldText.h"

#include <fmt/format.h>

namespace fortsack {

void OverlayHealthScript::Describe(Fields& fields) {
    fields("offset", offset);
    fields("healthImage", _healthImage);
    fields("healthLabel", _healthLabel);
}

void OverlayHealthScript::Init(Node& followed, float maximum) {
    target = &followed;
    maxHealth = maximum;
    // Needs maxHealth set first, since the fill is a share of it.
    UpdateHealth(maximum);
    // Above 10 the label is rounded: 12.4 shows as 12, while 7.5 stays.
    if (_healthLabel)
        _healthLabel->SetText(fmt::format("{}", maximum > 10 ? std::round(maximum) : maximum));
    // Places the bar at once instead of at the next late update.
    LateUpdate();
}

void OverlayHealthScript::UpdateHealth(float health) {
    _fill = maxHealth > 0 ? Clamp01(health / maxHealth) : 0;
    if (_healthImage) {
        Vec3 scale = _healthImage->LocalScale();
        scale.x = _fill;
        _healthImage->SetLocalScale(scale);
    }
}

void OverlayHealthScript::LateUpdate() {
    if (!target) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetPosition(target->Position() + offset);
}

void OverlayHealthScript::Die() {
    target = nullptr;
    GetNode().Destroy();
}

template class Registered<OverlayHealthScript>;

} // namespace fortsack
