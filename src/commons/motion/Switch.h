#pragma once

#include "engine/content/Call.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class CircleCollider;
class MeshRenderer;

/// A pressure plate on the track: the first soldier to step on it runs its calls, and it greys out and
/// sinks into the ground, spent.
class Switch : public Component {
public:
    void Describe(Fields& fields) override;
    void TriggerEnter(Collider& other) override;

private:
    std::vector<Call> _onSwitchTriggered;
    Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
    Ref<CircleCollider> _collider2D;
    Ref<MeshRenderer> _mesh;
};

} // namespace fortsack
