#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeRef.h"
#include "engine/scene/Routine.h"

namespace fortsack {

class AudioSource;
class CircleCollider;
class GuyController;
class ParticleSystem;

/// An effect that is only seen and heard: it sounds once, when the sound is on, and clears itself away when
/// it is over, for nothing else ends it before the level does.
class OneShotEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    Ref<AudioSource> audioSource;
    /// Seconds from its start until the effect is gone.
    float lifetime = 0.8f;
};

/// The flash of a lightning strike.
class LightningScript : public OneShotEffect {};

/// The fire power's flame: it rides on a unit's weapon, grows, burns the enemies it touches, healing its
/// carrier a little for each, and dies down after a while, or at once when its carrier falls.
class FireScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDisabled() override;
    void TriggerEnter(Collider& other) override;

    void Init(GuyController& guy, float radiusMultiplier, int maxUse, float damageMultiplier);

    /// The share of an enemy's health that one burn takes, before the multiplier.
    float defaultDamage = 0.1f;
    Ref<AudioSource> audioSource;

private:
    Routine Grow();
    void End();

    Ref<Node> _transform;
    Ref<CircleCollider> _circleCollider2D;
    float _finalDamage = 0;
    int _maxUse = 0;
    LifeRef<GuyController> _guy;
    /// The carrier, to tell the power of the flame's end even after the unit's life is over.
    Ref<GuyController> _carrier;
    bool _ended = false;
};

/// The wind power's gust: it gathers at the unit that raised it, then sweeps towards the enemy, shoving every
/// body in its way and breaking the charges of units it passes.
class WindScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void TriggerStay(Collider& other) override;

    void Init(GuyController& good, GuyController& bad);

    Vec3 move{0};
    float speed = 4;
    LifeRef<GuyController> guy;
    Ref<AudioSource> audioSource;

private:
    Routine Grow();

    Ref<GuyController> _raiser;
};

/// The rain over a battle: clouds and falling drops, and, when the sound is on, a shower that swells, holds
/// and fades. The object stays until the level is cleared.
class WaterScript : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the rain over a position. `size` is the rain's reach, which the shower doesn't use.
    void Init(Vec3 position, float size);
    /// A pool that grows where the rain fell, then drains and takes the effect with it. Nothing starts it.
    Routine GrowPool();

    float distance = 0;
    /// The pool's visual, hidden until it grows.
    Ref<Node> model;
    Ref<ParticleSystem> party;
    Ref<CircleCollider> collider2D;
    Ref<AudioSource> audioSource;

private:
    Routine Sound();
};

} // namespace fortsack
