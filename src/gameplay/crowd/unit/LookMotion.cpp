/*
 * Moves the parts of a unit's look: the hop and turn of the body, the sway of limbs and weapons,
 * and an archer's bow. Each part binds to a GuyAnimator and is then driven by its
 * OnAnimationUpdate event, and binding again moves it from the old clock to the new one. The
 * quality is read at binding, so a later change shows only after the next Bind. On lower qualities
 * events are skipped at random, and on the lowest a big crowd leaves some parts unbound for good.
 */
#include "gameplay/crowd/unit/LookMotion.h"

#include "app/KvGameGlobals.h"
#include "app/quality/OptimizeFPS.h"
#include "commons/math/KvLerp.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/ConstantForce.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

#include <cmath>

namespace fortsack {

namespace {

constexpr float MovingSpeed = 0.01f;
constexpr float StandingDeltaPos = 0.0001f;
constexpr float AimAngle = -30;
constexpr float AimSeconds = 1.5f;
constexpr float ShootSeconds = 0.5f;

constexpr float HalfRate = 0.5f, QuarterRate = 0.25f;
/// The lowest quality animates units made while this many are in play not at all, or without their sway.
constexpr std::size_t MaxHoppingUnits = 180, MaxSwayingUnits = 120;
constexpr int LowestQuality = 2;

/// A generator of the looks' own, so that thinning out the animation can't change a game.
RandomGenerator& LookRandom() {
    static RandomGenerator random(0x5EED);
    return random;
}

// Counts both sides; with no level there are none, so the crowd limits can't be reached.
std::size_t LiveUnits() {
    const LevelManager* level = LevelManager::instance;
    return level ? level->goodGuys.size() + level->badGuys.size() : 0;
}

/// Folds a time into a rise from 0 to 1 and a fall back, each `half` long.
float Fold(float time, float half) {
    // With a half of 0.2, a time of 0.3 gives 1.5, which folds back to 0.5. fmod keeps the sign of
    // its input, so a time of -0.1 gives -0.5 and is moved up to 1.5 before folding.
    float p = std::fmod(time, 2 * half) / half;
    if (p < 0)
        p += 2;
    return p >= 1 ? 2 - p : p;
}

} // namespace

void RotateGuy::Describe(Fields& fields) {
    fields("hopHeight", _hopHeight);
    fields("maxRotDegreesPerSecond", _maxRotDegreesPerSecond);
    fields("restDir", _restDir);
}

namespace {

/// The quality that the frame rate has set; the highest while the run scene has no quality manager.
int CurrentQuality() {
    const OptimizeFPS* optimizer = OptimizeFPS::instance.Get();
    return optimizer ? static_cast<int>(optimizer->quality) : 0;
}

} // namespace

float QualityUpdateRate() {
    switch (CurrentQuality()) {
    case 1: return HalfRate;
    case 2: return QuarterRate;
    default: return 1;
    }
}

bool SkipsEvent(float rate) {
    // At a rate of 0.25 about three events in four are skipped. A full rate returns before drawing
    // a number.
    return rate < 1 && LookRandom().Value() > rate;
}

void RotateGuy::Bind(GuyController& guy) {
    BindAnimator(guy.GetNode().Find<GuyAnimator>(), &guy);
}

void RotateGuy::Bind(GuyAnimator& animator) {
    BindAnimator(&animator, nullptr);
}

void RotateGuy::BindAnimator(GuyAnimator* animator, GuyController* guy) {
    // Leaves the old clock first; a look passed on to another unit would otherwise still move to
    // its former wearer's events.
    if (_guyAnimator)
        _guyAnimator->OnAnimationUpdate.Remove(this);
    _qualityUpdateRate = QualityUpdateRate();
    // Taken when the look is first worn, as the crowd is then.
    if (!_guyAnimator && CurrentQuality() == LowestQuality && LiveUnits() > MaxHoppingUnits)
        _tooMany = true;
    // Once set, the flag is never cleared, so this look stays still even if the crowd shrinks
    // later.
    if (_tooMany)
        return;
    _guy = guy;
    _guyAnimator = animator;
    if (!_guyAnimator)
        return;
    _guyAnimator->OnAnimationUpdate.Add(this, &RotateGuy::Animate);
    // Fold rises for one half and falls for the other, so a whole hop takes one animation cycle.
    _hopDuration = _guyAnimator->Duration() * 0.5f;
}

void RotateGuy::Animate(float time) {
    if (!_guyAnimator || !IsLive())
        return;
    // Archers don't hop and their events aren't thinned out. They turn towards the force that
    // drives them, and with no force they keep the way they face.
    if (_guy && _guy->isArcher) {
        const Vec2 force = _guy->Force() ? _guy->Force()->force : Vec2(0);
        if (LengthSquared(force) > 0)
            TurnTowards(SignedAngle({0, 1}, force), KvGameGlobals::archerTurnSpeed);
        return;
    }
    if (_guyAnimator->VelocityMagnitude <= MovingSpeed || SkipsEvent(_qualityUpdateRate))
        return;
    Hop(time);
    Face();
}

void RotateGuy::Hop(float time) {
    const float height = _hopHeight * Clamp01(_guyAnimator->VelocityMagnitude);
    const float p = Fold(time, _hopDuration);
    Vec3 position = GetNode().LocalPosition();
    // Up is negative z. At full speed with a height of 0.3, a p of 0.5 lifts the look by 0.075; a
    // speed below 1 lowers the hop in proportion.
    position.z = -height * p * p;
    GetNode().SetLocalPosition(position);
}

void RotateGuy::Face() {
    float target = SignedAngle({0, 1}, _guyAnimator->Velocity);
    // A unit that hardly moved has no heading worth following, even if its velocity says
    // otherwise, so it turns to its resting side.
    if (_guyAnimator->DeltaPos < StandingDeltaPos)
        target = _restDir == RestDirection::Down ? 180.f : 0.f;
    TurnTowards(target, _maxRotDegreesPerSecond);
}

void RotateGuy::TurnTowards(float degrees, float maxDegreesPerSecond) {
    Node& node = GetNode();
    // The turn is limited by the time passed: 720 degrees per second over a sixtieth of a second
    // allows 12 degrees.
    node.SetLocalRotation(
        RotateTowards(node.LocalRotation(), Euler(0, 0, degrees), maxDegreesPerSecond * Time::Delta()));
}

void Oscillator::Describe(Fields& fields) {
    fields("angle", _angle);
    fields("axis", _axis);
}

void Oscillator::Bind(GuyController& guy) {
    BindAnimator(guy.GetNode().Find<GuyAnimator>());
}

void Oscillator::Bind(GuyAnimator& animator) {
    BindAnimator(&animator);
}

void Oscillator::BindAnimator(GuyAnimator* animator) {
    if (_guy)
        _guy->OnAnimationUpdate.Remove(this);
    _qualityUpdateRate = QualityUpdateRate();
    // In a big crowd on the lowest quality the part keeps its own sway instead.
    if (!_guy && CurrentQuality() == LowestQuality && LiveUnits() > MaxSwayingUnits)
        _ownSway = true;
    // With _guy left null, Update goes on swaying the part by itself.
    if (_ownSway)
        return;
    _guy = animator;
    if (!_guy)
        return;
    _guy->OnAnimationUpdate.Add(this, &Oscillator::Animate);
    _duration = _guy->Duration();
}

void Oscillator::Animate(float time) {
    if (!IsLive() || _guy->VelocityMagnitude <= MovingSpeed || SkipsEvent(_qualityUpdateRate))
        return;
    const float amplitude = _angle * std::min(_guy->VelocityMagnitude, 1.f);
    // The shift by half a duration starts the sway in the middle. With a duration of 1, time 0
    // gives p = 0.5 and no tilt, time 0.5 the full positive angle and time 1.5 the full negative
    // one, so a full sway takes two cycles.
    const float p = Fold(_duration * 0.5f + time, _duration);
    GetNode().SetLocalRotation(Euler((-amplitude + 2 * amplitude * p) * _axis));
}

void Oscillator::Update() {
    // A part bound to a unit follows its clock instead.
    if (_guy)
        return;
    // The phase is in degrees and gains a full turn each second.
    sinAngle += Time::Delta() * 360;
    GetNode().SetLocalRotation(Euler(std::sin(Radians(sinAngle)) * _angle * _axis));
}

void ArcherAnim::Describe(Fields& fields) {
    fields("axis", _axis);
}

void ArcherAnim::Bind(GuyController& guy) {
    if (_guyAnim)
        _guyAnim->OnAnimationUpdate.Remove(this);
    _guy = &guy;
    _qualityUpdateRate = QualityUpdateRate();
    _guyAnim = guy.GetNode().Find<GuyAnimator>();
    if (_guyAnim)
        _guyAnim->OnAnimationUpdate.Add(this, &ArcherAnim::Animate);
}

// Only applies the angle. The routines change it on their own clock, so skipped events make the
// bow's motion coarser but not slower.
void ArcherAnim::Animate(float) {
    if (IsLive() && !SkipsEvent(_qualityUpdateRate))
        GetNode().SetLocalRotation(Euler(_axis * angle));
}

void ArcherAnim::Aim() {
    // An aim during a shot is only remembered; ShootRoutine starts it when the shot is over.
    if (shooting) {
        aim = true;
        return;
    }
    StopRoutine("Shoot_CR");
    RestartRoutine("Aim_CR", AimRoutine());
}

void ArcherAnim::Shoot() {
    // A new shot drops an aim that was waiting; only one asked for after this point follows the
    // shot.
    aim = false;
    shooting = true;
    // Both routines write the angle, so they must not run together.
    StopRoutine("Aim_CR");
    RestartRoutine("Shoot_CR", ShootRoutine());
}

Routine ArcherAnim::AimRoutine() {
    // Starts from the current angle, so a raise that follows an interrupted motion doesn't jump.
    const float from = angle, start = Time::Now();
    for (float t = 0; t < AimSeconds;) {
        angle = KvLerp::EaseInOutCubic(from, AimAngle, t, AimSeconds);
        co_await WaitEndOfFrame();
        // Capped at the full length, which ends the loop; the exact final angle is then set below
        // it.
        t = std::min(Time::Now() - start, AimSeconds);
    }
    angle = AimAngle;
}

Routine ArcherAnim::ShootRoutine() {
    const float from = angle, start = Time::Now();
    for (float t = 0; t < ShootSeconds;) {
        angle = KvLerp::EaseOutBounce(from, 0.f, t, ShootSeconds);
        co_await WaitEndOfFrame();
        t = std::min(Time::Now() - start, ShootSeconds);
    }
    angle = 0;
    // Cleared before Aim is called, which would otherwise only note the wish again and return.
    shooting = false;
    if (aim)
        Aim();
}

template class Registered<RotateGuy>;
template class Registered<Oscillator>;
template class Registered<ArcherAnim>;

} // namespace fortsack
