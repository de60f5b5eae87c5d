#include "commons/motion/Switch.h"

#include "engine/content/Registered.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/scene/LayerNumber.h"

namespace fortsack {

namespace {

/// How deep the spent plate sits, in world z (up is -z), and how long it takes to sink.
constexpr float SpentHeight = 0.199f;
constexpr float SinkSeconds = 0.5f;

} // namespace

void Switch::Describe(Fields& fields) {
    fields("onSwitchTriggered", _onSwitchTriggered);
    fields("disabledColor", _disabledColor);
    fields.Required("collider2D", _collider2D);
    fields("mesh", _mesh);
}

void Switch::TriggerEnter(Collider& other) {
    if (other.GetNode().Layer() != LayerNumber::Guy || !_collider2D || !_collider2D->IsEnabled())
        return;
    // Spent before the calls run, so that a call that moves units can't press it twice.
    _collider2D->SetEnabled(false);
    for (const Call& call : _onSwitchTriggered)
        call.Run(GetNode());
    if (_mesh)
        _mesh->color = _disabledColor;
    Node& node = GetNode();
    Vec3 sunk = node.Position();
    sunk.z = SpentHeight;
    Tweens::Move(node, sunk, SinkSeconds);
}

template class Registered<Switch>;

} // namespace fortsack
