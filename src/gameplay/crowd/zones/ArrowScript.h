#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioClip;
class AudioSource;
class CircleCollider;
class GuyController;
class Material;
class MeshRenderer;

/// An archer's arrow. It flies an arc the way its shooter faced, as far as the target was, can strike
/// only on the last, low part of its descent, and then lies on the ground until the level is cleared.
/// Arrows are not pooled: each shot makes a new one.
class ArrowScript : public Component {
public:
    /// How high over the ground (up being −z) the descending arrow starts to strike.
    static constexpr float StrikeHeight = 2;
    /// Seconds a unit of flight length takes at an arrow speed of 1.
    static constexpr float SecondsPerUnit = 0.25f;

    void Describe(Fields& fields) override;
    /// Moves the arrow along its arc.
    void FixedStep() override;

    /// Sends the arrow, placed at its shooter's bow, towards the target.
    void Init(GuyController& target);

    /// The side of the unit the arrow was shot at; it strikes only units of that side.
    Faction faction = Faction::Good;
    bool landed = false;
    /// The collider is solid and can strike.
    bool activated = false;
    Vec3 startPos{0};
    Vec3 midPos{0};
    Vec3 endPos{0};
    /// Seconds of flight.
    float duration = 0;

private:
    /// Plays a clip of the list, another one than the source holds where the list has one.
    void PlayRandom(const std::vector<std::shared_ptr<AudioClip>>& clips);
    void Fly(float t);
    void Land();

    Ref<AudioSource> _audioSource;
    std::vector<std::shared_ptr<AudioClip>> _shootClips;
    std::vector<std::shared_ptr<AudioClip>> _landClips;
    Ref<MeshRenderer> _model;
    Ref<CircleCollider> _collider;
    std::shared_ptr<Material> _goodMaterial;
    std::shared_ptr<Material> _badMaterial;
    bool _flying = false;
    Vec3 _lastPos{0};
    float _startTime = 0;
    float _angleZ = 0;
    float _angleX = 0;
};

} // namespace fortsack
