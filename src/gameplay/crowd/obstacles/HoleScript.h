#pragma once

#include "gameplay/crowd/obstacles/HoleObstacle.h"
#include "gameplay/crowd/obstacles/ThrottledSound.h"

namespace fortsack {

class AudioSource;
class BoxCollider;
class CircleCollider;

/// A round or square hole in the track, tagged "Hole". Its trigger is shrunk inside the rim, so that a unit
/// must step that far over the edge before it falls. A unit falling in plays the hole's sound.
class HoleScript : public HoleObstacle {
public:
    /// How far inside the rim, in world units, the fall begins.
    static constexpr float RimWidth = 0.15f;
    /// A crowd pouring in is heard as falls this far apart at the closest.
    static constexpr float FallCooldown = 0.2f;

    void Describe(Fields& fields) override;
    void Start() override;
    void TriggerEnter(Collider& other) override;

    float DeathDelay() const override { return deathDelay; }
    ParticleSystem* Splash() const override { return party.Get(); }

    /// The hole's shape: one of the two is set once it has started.
    Ref<CircleCollider> circle;
    Ref<BoxCollider> box;
    /// What a unit that falls in plays where it lands.
    Ref<ParticleSystem> party;
    /// Seconds a unit falls before it dies.
    float deathDelay = 3;
    /// What a unit falling in sounds like; may be null.
    Ref<AudioSource> sound;

private:
    ThrottledSound _fall;
};

} // namespace fortsack
