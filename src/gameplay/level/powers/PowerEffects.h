#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace fortsack {

class AudioSource;
class CircleCollider;
class ParticleSystem;

/// The flash of a lightning strike: it cracks once, when the sound is on, and clears itself away when the
/// flash is over, for nothing else ends it before the level does.
class LightningScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    Ref<AudioSource> audioSource;
    /// Seconds from the strike until the effect is gone.
    float lifetime = 0.8f;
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
