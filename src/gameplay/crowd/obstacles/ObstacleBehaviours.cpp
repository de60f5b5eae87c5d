/*
 * Reactions that obstacles combine to kill, throw, lock, slide, spin or rock, and a separate body
 * that knocks when units run into it. Initialisation releases the obstacle's body and then calls
 * each behaviour's OnInit, which restores its state; after that, fixed steps move the body and a
 * touch runs OnGuyTouch. Behaviours on one obstacle share its body, so the locker's freeze also
 * halts the mover, rotator and tilter, which move it only while it is kinematic. Wake captures the
 * resting values that later calls return to, so it must come first.
 */
#include "gameplay/crowd/obstacles/ObstacleBehaviours.h"

#include "commons/interpolation/Easing.h"
#include "commons/math/KvMath.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyController.h"

#include <cmath>

namespace fortsack {
namespace {

/// The rail's visual lies just above the ground, under the obstacle.
constexpr float RailHeight = -0.1f;
constexpr float RailWidth = 0.25f;

Vec2 Planar(Vec3 v) {
    return {v.x, v.y};
}

void PlaySound(AudioSource* sound) {
    if (sound)
        sound->Play();
}

} // namespace

// Goes there and back in 2 * seconds. From 0 to 1 with 2 seconds, time 1 gives 0.5, time 2 gives 1
// and time 3 gives 0.5 again. Negative time counts as 0, and a non-positive duration returns `to`
// before it can divide by zero.
float ObstacleMath::PingPong(float from, float to, float seconds, float time) {
    if (seconds <= 0)
        return to;
    const float t = std::fmod(std::max(0.f, time), 2 * seconds);
    return t <= seconds ? from + (to - from) * (t / seconds) : to + (from - to) * ((t - seconds) / seconds);
}

void ObstacleKiller::Describe(Fields& fields) {
    // The base reads the obstacle reference; without this call the behaviour would have no
    // obstacle to follow.
    ObstacleBehaviour::Describe(fields);
    fields("sound", _sound);
}

void ObstacleKiller::OnGuyTouch(GuyController& touched) {
    if (touched.IsDead())
        return;
    _kill.Play(_sound.Get(), KillCooldown);
    touched.Die(true, false);
}

void ObstacleAddForce::Describe(Fields& fields) {
    ObstacleBehaviour::Describe(fields);
    fields("force", _force);
    fields("sound", _sound);
}

void ObstacleAddForce::OnGuyTouch(GuyController& touched) {
    Rigidbody* body = touched.GetRigidbody();
    if (!body || !Obstacle())
        return;
    // Not normalised on purpose: a touch far from the centre throws the unit harder.
    const Vec2 away = Planar(touched.GetNode().Position()) - Planar(Obstacle()->GetNode().Position());
    // Replaces the unit's velocity rather than adding to it: with a force of 3, a unit 2 to the
    // right of the centre leaves at 6.
    body->SetVelocity(away * _force);
    _bounce.Play(_sound.Get(), BounceCooldown);
}

void ObstacleLocker::Describe(Fields& fields) {
    ObstacleBehaviour::Describe(fields);
    fields("unlockedMaterial", _unlockedMaterial);
    fields("lockedMaterial", _lockedMaterial);
    fields("renderers", _renderers);
    fields.Required("animationTarget", _animationTarget);
    fields("scaleOffset", _scaleOffset);
    fields("animationSeconds", _animationSeconds);
    fields("sound", _sound);
}

void ObstacleLocker::Wake() {
    if (Node* target = _animationTarget.Get())
        _restScale = target->LocalScale();
    _maxScale = _restScale + Vec3(_scaleOffset);
    // A full clock means no animation is due; only a touch sets it back to 0.
    _timePassed = _animationSeconds;
}

void ObstacleLocker::OnInit() {
    if (Rigidbody* body = Body(); body && GetNode().Parent())
        body->SetPosition(Planar(GetNode().Parent()->Position()));
    _timePassed = _animationSeconds;
    SetMaterial(_unlockedMaterial);
    _locked = false;
}

void ObstacleLocker::OnGuyTouch(GuyController&) {
    // Later touches still reach this handler, and without the guard each would replay the sound
    // and restart the animation.
    if (_locked)
        return;
    SetMaterial(_lockedMaterial);
    _locked = true;
    _timePassed = 0;
    if (InteractableObstacle* obstacle = Obstacle())
        obstacle->FreezeBody();
    PlaySound(_sound.Get());
}

// Runs only while the behaviour is enabled, so the bounce from the enlarged scale back to rest
// shows only if `disableOnGuyTouch` is off.
void ObstacleLocker::Update() {
    _timePassed += Time::Delta();
    if (_timePassed > _animationSeconds || !_animationTarget)
        return;
    const float t = _animationSeconds > 0 ? _timePassed / _animationSeconds : 1;
    const float k = EasingUtility::Evaluate01(Ease::EaseOutBounce, t);
    _animationTarget->SetLocalScale(_maxScale + (_restScale - _maxScale) * k);
}

void ObstacleLocker::SetMaterial(const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& renderer : _renderers)
        if (renderer)
            renderer->material = material;
}

void ObstacleMover::Describe(Fields& fields) {
    ObstacleBehaviour::Describe(fields);
    fields("pathTravelSeconds", _pathTravelSeconds);
    fields("pathLength", _pathLenght);
    fields("pathRotation", _pathRotation);
    fields("startingPathPercentage", _startingPathPercentage);
    fields("rail", _rail);
    fields("sound", _sound);
}

void ObstacleMover::Wake() {
    if (Node* rail = _rail.Get()) {
        rail->SetActive(true);
        rail->SetLocalPosition({0, 0, RailHeight});
        rail->SetLocalRotation(Euler(0, 0, -_pathRotation));
        rail->SetLocalScale({_pathLenght, RailWidth, 1});
    }
}

void ObstacleMover::OnInit() {
    Rigidbody* body = Body();
    if (!body)
        return;
    body->SetPosition(Planar(GetNode().Position()));
    // The pivot has to be read before the body moves to its start, or the path would be centred on
    // the starting point.
    InitializePath(body->Position());
    body->SetPosition(Planar(GetStartingPos()));
    // The clock starts at the matching moment, so the first step doesn't jump. With length 4, 2
    // seconds and a fraction of 0.25, the body starts 1 unit along and the clock at 0.5 s, where
    // PathAt gives the same point.
    _timePassed = _pathTravelSeconds * _startingPathPercentage;
    if (Node* rail = _rail.Get())
        rail->SetLocalRotation(Euler(0, 0, -_pathRotation));
}

void ObstacleMover::InitializePath(Vec2 pivot) {
    const Vec2 half(_pathLenght / 2, 0);
    _startPos = Vec3(MathUtils::RotateAround(pivot - half, -_pathRotation, pivot), 0);
    _endPos = Vec3(MathUtils::RotateAround(pivot + half, -_pathRotation, pivot), 0);
}

Vec3 ObstacleMover::GetStartingPos() const {
    return _startPos + Normalized(_endPos - _startPos) * _startingPathPercentage * _pathLenght;
}

Vec2 ObstacleMover::PathAt(float seconds) const {
    const float along = ObstacleMath::PingPong(0, 1, _pathTravelSeconds, seconds);
    return Planar(_startPos + (_endPos - _startPos) * along);
}

void ObstacleMover::FixedStep() {
    // Kept to see whether this step passes a multiple of the travel time: with 2 seconds, going
    // from 1.99 to 2.01 changes the floor from 0 to 1 and marks a turn.
    const float before = _timePassed;
    _timePassed += Time::Delta();
    Rigidbody* body = Body();
    if (!body || body->Kind() != BodyKind::Kinematic)
        return;
    body->MovePosition(PathAt(_timePassed));
    // A new run along the rail has begun: the obstacle has just turned at one end.
    if (_pathTravelSeconds > 0 &&
        std::floor(_timePassed / _pathTravelSeconds) != std::floor(before / _pathTravelSeconds) &&
        IsInView(GetNode()))
        _turn.Play(_sound.Get(), TurnCooldown);
}

void ObstacleRotator::Describe(Fields& fields) {
    ObstacleBehaviour::Describe(fields);
    fields("degreesPerSecond", _degreesPerSecond);
}

void ObstacleRotator::Wake() {
    if (Rigidbody* body = Body())
        _startingRot = body->Rotation();
}

void ObstacleRotator::OnInit() {
    if (Rigidbody* body = Body())
        body->SetRotation(_startingRot);
}

void ObstacleRotator::FixedStep() {
    // Adds to the current angle, so the spin goes on from wherever the body is: 90 degrees per
    // second makes 1.8 in a 0.02-s step.
    if (Rigidbody* body = Body(); body && body->Kind() == BodyKind::Kinematic)
        body->MoveRotation(body->Rotation() + _degreesPerSecond * Time::Delta());
}

void ObstacleTilter::Describe(Fields& fields) {
    ObstacleBehaviour::Describe(fields);
    fields("amplitude", _amplitude);
    // `_degreesPerSecond` holds the seconds of one sweep from end to end here, not an angular
    // speed.
    fields("sweepSeconds", _degreesPerSecond);
    fields("sound", _sound);
}

void ObstacleTilter::Wake() {
    if (Rigidbody* body = Body())
        _startingRot = body->Rotation();
}

void ObstacleTilter::OnInit() {
    if (Rigidbody* body = Body())
        body->SetRotation(_startingRot);
}

void ObstacleTilter::FixedStep() {
    Rigidbody* body = Body();
    if (!body || body->Kind() != BodyKind::Kinematic)
        return;
    // The sweep's phase is the game clock's, so that tilters of a level rock together. The body leans by
    // the sweep's value times the step, so an amplitude is authored in degrees per second of step: 3500
    // rocks 35 degrees each way at the usual 0.02-s step, and half as far again at low quality's 0.03.
    const float tilt =
        ObstacleMath::PingPong(-_amplitude / 2, _amplitude / 2, _degreesPerSecond, Time::Now());
    // Set from the clock and the resting angle, not from the current one, so steps build up no
    // drift and a released body rejoins the others' phase.
    body->MoveRotation(_startingRot + tilt * Time::FixedDelta());
    if (_degreesPerSecond <= 0)
        return;
    // A new sweep has begun: the plank has just reached one end of its swing.
    const long sweep = static_cast<long>(std::floor(Time::Now() / _degreesPerSecond));
    if (_sweep >= 0 && sweep != _sweep && IsInView(GetNode()))
        _creak.Play(_sound.Get(), CreakCooldown);
    // Recorded even when out of view; otherwise the creak of an old turn would sound as the plank
    // comes into sight.
    _sweep = sweep;
}

void ObstacleBody::Describe(Fields& fields) {
    fields.Required("root", _root);
    fields("sound", _sound);
}

void ObstacleBody::Wake() {
    _rb = GetNode().Find<Rigidbody>();
    // Captured once, so that Init returns the body to this angle however far it has turned.
    if (_rb)
        _startingRot = _rb->Rotation();
}

void ObstacleBody::Init() {
    if (!_rb || !_root)
        return;
    const Vec3 place = _root->ToWorld(_root->LocalPosition());
    _rb->SetPosition(Planar(place));
    _rb->SetRotation(_startingRot);
}

void ObstacleBody::CollisionEnter(const Collision& collision) {
    // A unit of either side running into it; one leaning on it, or a wall it rolls into, is not heard.
    if (IsUnitImpact(collision))
        _knock.Play(_sound.Get(), KnockCooldown);
}

template class Registered<ObstacleKiller>;
template class Registered<ObstacleAddForce>;
template class Registered<ObstacleLocker>;
template class Registered<ObstacleMover>;
template class Registered<ObstacleRotator>;
template class Registered<ObstacleTilter>;
template class Registered<ObstacleBody>;

} // namespace fortsack
