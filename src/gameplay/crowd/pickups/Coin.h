#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

namespace fortsack {

class AudioSource;
class Collider;
class MeshRenderer;
class Node;
class ParticleSystem;

/// A gem lying on the track. It spins and hops in place, in a wave along the track, until a soldier picks it
/// up; then it sparkles and its glow swells and fades.
class Coin : public Component, public IInitializable {
public:
    /// A gem hops up this far and back, every `HopPeriod` seconds.
    static constexpr float HopHeight = 0.75f;
    static constexpr float HopTime = 0.25f;
    static constexpr float HopRest = 2;
    static constexpr float HopPeriod = HopRest + 2 * HopTime;
    /// Seconds of hop delay per unit along the track, which makes the wave.
    static constexpr float HopWavePerUnit = 1.f / 10;
    static constexpr float GlowFadeTime = 0.2f;
    /// Seconds of the magnet's flight per unit from the gem to the soldier it reached for.
    static constexpr float SuckSecondsPerUnit = 0.5f;
    /// The flight ends this far above the soldier.
    static constexpr float SuckAbove = 0.5f;

    /// Raised once for each gem picked up.
    static inline Event<Coin&> OnCoinPickedUp;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void TriggerEnter(Collider& other) override;

    /// Shows the gem again for a new level; one picked up stays spent.
    void Init() override;
    bool Available() const { return _available; }

private:
    void PickUp();
    /// The magnet draws the gem to the soldier it reached for before it is taken; false once it has
    /// arrived.
    bool Fly(float delta);

    Ref<Node> _rotationTarget;
    float _rotationSpeed = 90;
    Ref<ParticleSystem> _pickUpFX;
    /// Chimes as the gem is taken; may be null.
    Ref<AudioSource> _sound;
    Ref<MeshRenderer> _glow;
    float _glowMaxDiameter = 1.5f;
    float _glowSizeSeconds = 0.3f;
    float _degreesPerWorldUnit = 20;

    Ref<Collider> _collider;
    float _timePassed = 0;
    bool _glowing = false;
    float _defaultHeight = 0;
    bool _available = true;
    /// The trigger's radius as authored, which the magnet widens.
    float _authoredRadius = 0;
    bool _magnetised = false;
    /// With the magnet in its hero form only the hero takes gems.
    bool _heroOnly = false;
    bool _sucking = false;
    Vec3 _suckStartPos{0};
    Ref<Node> _suckTarget;
    float _elapsedTime = 0;
    float _suckDuration = 0;
};

} // namespace fortsack
