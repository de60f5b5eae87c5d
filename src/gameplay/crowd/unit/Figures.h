#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class ConstantForce;
class GuyAnimator;
class Node;
class Rigidbody;

/// A decorative figure that waits a moment, hops twice and starts again, in the body style of the quality.
class SpawnJump : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

private:
    Ref<Node> _target;
    float _height = 0.3f;
    float _duration = 0.2f;
    float _minDelay = 0.2f;
    float _maxDelay = 1;
    float _delay = 0;
    Ref<Node> _boxy;
    Ref<Node> _cute;
};

/// A figure that runs to a target on the unit's parts and animation, without being a unit.
class CrowdControlGuy : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;
    void LateUpdate() override;

private:
    Ref<Node> _target;
    float _maxSpeed = 10;
    Ref<ConstantForce> _force;
    Ref<Rigidbody> _body;
    Ref<GuyAnimator> _animator;
};

/// A decorative figure that only wears the body style of the quality.
class NeutralGuyScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<Node> _boxy;
    Ref<Node> _cute;
};

} // namespace fortsack
