#pragma once

#include "engine/math/Math.h"
#include "gameplay/crowd/obstacles/InteractableObstacle.h"
#include "gameplay/crowd/obstacles/ThrottledSound.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioSource;
class Material;
class MeshRenderer;
class Node;

/// Kills the good unit that touches the obstacle. The death is not forced, so a hero may live through it.
class ObstacleKiller : public ObstacleBehaviour {
public:
    /// A crowd running into the blade is heard as a few clinks, not one at each touch.
    static constexpr float KillCooldown = 0.15f;

    void Describe(Fields& fields) override;

protected:
    void OnInit() override {}
    void OnGuyTouch(GuyController& touched) override;

private:
    Ref<AudioSource> _sound;
    ThrottledSound _kill;
};

/// Flings the touching unit away from the obstacle's centre, the faster the farther from it it touched.
class ObstacleAddForce : public ObstacleBehaviour {
public:
    /// A crowd pressing on the bumper is heard as a few boings, not one at each touch.
    static constexpr float BounceCooldown = 0.2f;

    void Describe(Fields& fields) override;

protected:
    void OnInit() override {}
    void OnGuyTouch(GuyController& touched) override;

private:
    float _force = 25;
    Ref<AudioSource> _sound;
    ThrottledSound _bounce;
};

/// Locks the obstacle in place at the first touch, shows it locked and bounces its visual.
class ObstacleLocker : public ObstacleBehaviour {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Puts one material on every renderer that shows the state.
    void SetMaterial(const std::shared_ptr<Material>& material);
    /// Locked by a touch, until the next initialisation.
    bool IsLocked() const { return _locked; }

protected:
    void OnInit() override;
    void OnGuyTouch(GuyController& touched) override;

private:
    std::shared_ptr<Material> _unlockedMaterial;
    std::shared_ptr<Material> _lockedMaterial;
    std::vector<Ref<MeshRenderer>> _renderers;
    Ref<Node> _animationTarget;
    float _scaleOffset = 0.2f;
    float _animationSeconds = 0.5f;
    Ref<AudioSource> _sound;
    Vec3 _restScale{1};
    Vec3 _maxScale{1};
    float _timePassed = 0;
    bool _locked = false;
};

/// Slides the obstacle to and fro along a straight rail, at an even speed, sounding at each end of the rail
/// while it is in view.
class ObstacleMover : public ObstacleBehaviour {
public:
    /// Two ends reached closer together than this sound once.
    static constexpr float TurnCooldown = 0.3f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;

    /// Works out the rail's two ends around the pivot, in world units.
    void InitializePath(Vec2 pivot);
    /// Where on the rail the obstacle starts.
    Vec3 GetStartingPos() const;

protected:
    void OnInit() override;
    void OnGuyTouch(GuyController&) override {}

private:
    /// Where the ping-pong along the rail is after that many seconds.
    Vec2 PathAt(float seconds) const;

    float _pathTravelSeconds = 2;
    float _pathLenght = 2;
    float _pathRotation = 0;
    float _startingPathPercentage = 0;
    Ref<Node> _rail;
    Ref<AudioSource> _sound;
    ThrottledSound _turn;
    Vec3 _startPos{0};
    Vec3 _endPos{0};
    float _timePassed = 0;
};

/// Spins the obstacle at a constant rate.
class ObstacleRotator : public ObstacleBehaviour {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;

protected:
    void OnInit() override;
    void OnGuyTouch(GuyController&) override {}

private:
    float _degreesPerSecond = 90;
    float _startingRot = 0;
};

/// Rocks the obstacle about its starting angle, in step with the game clock, and creaks at each end of its
/// swing while it is in view.
class ObstacleTilter : public ObstacleBehaviour {
public:
    /// Creaks closer together than this are one creak: tilters of a level swing together.
    static constexpr float CreakCooldown = 0.3f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;

protected:
    void OnInit() override;
    void OnGuyTouch(GuyController&) override {}

private:
    float _amplitude = 60;
    /// Seconds of one sweep from one side to the other, despite the name.
    float _degreesPerSecond = 1;
    float _startingRot = 0;
    Ref<AudioSource> _sound;
    ThrottledSound _creak;
    /// The sweep the last step was in, counted on the game clock; -1 before the first step.
    long _sweep = -1;
};

/// Puts a loose physics body back at its root's place and its first angle when the level begins, and knocks
/// when a unit runs into it.
class ObstacleBody : public Component, public IInitializable {
public:
    /// A crowd shoving the body is heard at most this often.
    static constexpr float KnockCooldown = 0.5f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Init() override;
    void CollisionEnter(const Collision& collision) override;

private:
    Ref<Node> _root;
    Ref<Rigidbody> _rb;
    float _startingRot = 0;
    Ref<AudioSource> _sound;
    ThrottledSound _knock;
};

namespace ObstacleMath {

/// A linear run from `from` to `to` over `seconds` and back, repeated: where it is at `time`.
float PingPong(float from, float to, float seconds, float time);

} // namespace ObstacleMath

} // namespace fortsack
