#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace fortsack {

class AudioSource;
class BattleZone;
class CircleCollider;
class HoleScript;
class Rigidbody;

/// The earth power's boulder: it rolls where it was thrown, keeping its speed while it keeps its heading, and
/// drops into the first hole it meets and sinks. An enemy that it hits loses a share of its health.
class BoulderScript : public Component {
public:
    /// The share of its speed that a rolling boulder keeps from one fixed step to the next.
    static constexpr float SpeedKept = 0.97f;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void FixedStep() override;
    void TriggerEnter(Collider& other) override;
    void WhenDestroyed() override;

    void Init(float damageMultiplier);
    /// The share of an enemy's base health that a hit takes.
    float DamagePercent() const { return defaultDamagePercent * damageMultiplier; }

    Ref<AudioSource> audioSource;
    float defaultDamagePercent = 0.3f;
    /// The ball that turns as it rolls; the body itself stays upright.
    Ref<Node> model;
    Ref<Rigidbody> rbody;
    Vec3 axis{0};
    float angle = 0;
    float dot = 0;
    float circumference = 0;
    Vec3 lastVel{0};
    bool inHole = false;
    Ref<HoleScript> hole;
    bool finalSprint = false;
    float radius = 0;
    float damageMultiplier = 1;

private:
    Routine Fall();
};

} // namespace fortsack
