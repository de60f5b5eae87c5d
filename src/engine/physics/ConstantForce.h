#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Rigidbody;

/// Pushes the `Rigidbody` on its node with the same force in every step while it is enabled.
class ConstantForce : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// In newtons, in world axes.
    Vec2 force{0};

private:
    friend class PhysicsWorld;

    int _index = -1;
};

} // namespace fortsack
