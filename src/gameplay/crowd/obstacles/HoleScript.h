#pragma once

#include "gameplay/crowd/obstacles/HoleObstacle.h"

namespace fortsack {

class BoxCollider;
class CircleCollider;

/// A round or square hole in the track, tagged "Hole". Its trigger is shrunk inside the rim, so that a unit
/// must step that far over the edge before it falls.
class HoleScript : public HoleObstacle {
public:
    /// How far inside the rim, in world units, the fall begins.
    static constexpr float RimWidth = 0.15f;

    void Describe(Fields& fields) override;
    void Start() override;

    float DeathDelay() const override { return deathDelay; }
    ParticleSystem* Splash() const override { return party.Get(); }

    /// The hole's shape: one of the two is set once it has started.
    Ref<CircleCollider> circle;
    Ref<BoxCollider> box;
    /// What a unit that falls in plays where it lands.
    Ref<ParticleSystem> party;
    /// Seconds a unit falls before it dies.
    float deathDelay = 3;
};

} // namespace fortsack
