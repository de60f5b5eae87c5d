// The unit's steering: the state machine of every frame, the fixed-step and late-frame work, targets,
// pauses and the visibility test.
#include "ads/AdsManager.h"
#include "app/KvGameGlobals.h"
#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/ending/PyramidTarget.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/CuteBossScript.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/LookMotion.h"
#include "gameplay/crowd/unit/OverlayHealthScript.h"
#include "gameplay/crowd/zones/ArrowScript.h"

#include <cmath>

namespace fortsack {

namespace {

// Update writes this velocity into a frozen body, so the unit creeps along y instead of standing
// dead still.
constexpr Vec2 FrozenDrift{0, 0.05f};
constexpr float LargeKnightRunFactor = 1.6f;
constexpr float ClimbSpeed = 3;
constexpr float StepSlowRadius = 2;
constexpr float StepSlowFactor = 1.5f;
constexpr float StepBrake = 0.7f;
constexpr float StepArrival = 0.03f;
constexpr float LargeKnightArrival = 0.5f;
constexpr float ClimbRadiusGrowth = 0.05f;
constexpr float ClimbMaxSpeed = 0.5f;
constexpr float GiveUpMin = 7, GiveUpRange = 5;
constexpr float LargeKnightSpeedParameter = 0.8f;
// Degrees of step cycle added per frame for each unit of speed: at speed 1.5 a frame adds 12
// degrees, so the sine changes sign, and a step sounds, about every 15 frames.
constexpr float StepAnglePerSpeed = 8;
constexpr float MovingSpeed = 0.01f;
constexpr float LargeKnightSprintMass = 6;
const std::string ArrowTemplate = "Arrow";

Vec2 Unit2(Vec3 v) {
    return Normalized(Vec2(v.x, v.y));
}

} // namespace

float GuyController::SprintFactor() const {
    return _finalSprint ? KvGameGlobals::finalSprintSpeed : 1.f;
}

// Applies to the plain Running state; chases and runs to a target use the bare speed. The large
// knight test comes first, so a large knight's mass doesn't enter into its factor.
float GuyController::RunFactor() const {
    if (isLargeKnight)
        return LargeKnightRunFactor;
    // A hero is heavier than a soldier, whatever its template weighs, and keeps the crowd's pace.
    if (_guyType == GoodGuyType::GoodHero && _rigidbody)
        return std::max(_rigidbody->Mass(), 1.f);
    return 1;
}

// The force keeps acting until it is written again, so a state that breaks out early leaves the
// unit pushed as it was the frame before.
void GuyController::SetForce(Vec2 force) {
    if (_force)
        _force->force = force;
}

// The order of the tests matters: InHole stops everything, a freeze is handled before the ad
// pause, and steering runs before the health check and the visibility test. An early return skips
// all that follows it.
void GuyController::Update() {
    if (InHole)
        return;
    if (willFreeze) {
        // A freeze whose set-up never ended would hold the unit for good; it thaws on the set-up's clock.
        if (isFrozen && Time::Now() > _unfreezeTime)
            UnFreeze();
        return;
    }
    if (isFrozen) {
        if (_rigidbody)
            _rigidbody->SetVelocity(FrozenDrift);
        if (healthBar)
            healthBar->UpdateHealth(_currentHealth);
        // Death is tested before the thaw, so a unit that is out of health isn't thawed first when
        // both fall due in the same frame.
        if (_currentHealth <= 0) {
            _targetGuy = nullptr;
            Die(true, false);
        } else if (Time::Now() > _unfreezeTime) {
            UnFreeze();
        }
        return;
    }
    if (AdsManager::IsGamePausedForAds)
        return;
    RunStateMachine();
    // A dead unit passes through the switch untouched and must not reach the health check below,
    // which would call Die again.
    if (state == GuyState::Dead)
        return;

    if (healthBar)
        healthBar->UpdateHealth(_currentHealth);
    if (isLargeKnight && cuteBoss && cuteBoss->cuteAnimator && _animator)
        cuteBoss->cuteAnimator->SetFloat("Speed", _animator->VelocityMagnitude * LargeKnightSpeedParameter);
    if (_currentHealth <= 0) {
        _targetGuy = nullptr;
        Die(true, false);
        return;
    }
    if (IsGood()) {
        const float speed = _animator ? _animator->VelocityMagnitude : 0;
        if (speed > MovingSpeed) {
            // -1 marks a clock that isn't running. A moving good unit resets it and returns before
            // the visibility test, so a good unit can time out here just while it stands still.
            _stopTime = -1;
            _stepAngle += speed * StepAnglePerSpeed;
            const float side = std::sin(Radians(_stepAngle)) < 0 ? -1.f : 1.f;
            if (side != _stepSide) {
                _stepSide = side;
                if (SoundManager* sound = SoundManager::Instance())
                    sound->Step(*this);
            }
            return;
        }
    } else if (!isArcher && !(KvGameGlobals::removeBadGuysOutsideScreen && !IsBoss)) {
        // A bad unit goes on to the visibility test if it is an archer, or if
        // removeBadGuysOutsideScreen is set and it is no boss. Others stop here.
        return;
    }
    CheckVisibility();
}

// Works on the state held at entry. A change made inside a case takes effect at the next call, so
// a unit that gives up a chase starts running forward one frame later.
void GuyController::RunStateMachine() {
    const Vec3 position = GetNode().Position();
    const float speed = _maxSpeed * SprintFactor();
    switch (state) {
    case GuyState::Running: SetForce(_defaultDir * speed * RunFactor()); break;
    case GuyState::RunningToTargetGuy: {
        GuyController* target = _targetGuy;
        if (!target || target->IsDead() || target->state == GuyState::RunningToTargetPos ||
            target->state == GuyState::Climbing || Time::Now() > _giveUpRunningToTargetGuyTime) {
            _targetGuy = nullptr;
            state = GuyState::Running;
            break;
        }
        SetForce(Unit2(Normalized(target->GetNode().Position() - position)) * speed);
        break;
    }
    case GuyState::RunningToTargetPos:
        if (_currentTarget) {
            // The force must be set before CheckClimbing, which may cut it to length 1 as the
            // climb begins; the other way round this line would undo the cut.
            SetForce(Unit2(_currentTarget->Position() + _targetOffset - position) * speed);
            CheckClimbing();
        }
        break;
    case GuyState::Climbing: {
        if (!_currentTarget)
            break;
        Vec3 d = _currentTarget->Position() + _targetOffset - position;
        float climbSpeed = speed;
        // Climbing lowers z, so a negative difference means there is height left to gain. At 3
        // units per second a 0.02 second frame moves 0.06, which can overshoot; on a step that
        // isn't the top, the arrival test below puts z right.
        if (d.z < 0) {
            Vec3 local = GetNode().LocalPosition();
            local.z -= ClimbSpeed * Time::Delta();
            GetNode().SetLocalPosition(local);
            SetForce(Unit2(d) * climbSpeed);
        } else if (_currentTarget->tag == "PyramidTop") {
            if (PyramidTarget* top = _currentTarget->Find<PyramidTarget>())
                top->LeaveTarget(*this);
            state = GuyState::Running;
            // The floor number given with the target picks the layer; a number outside 0 to 2
            // leaves the layer as it is.
            if (_nextFloorNumber == 2)
                GetNode().SetLayer(LayerNumber::GuyFloor2);
            else if (_nextFloorNumber == 1)
                GetNode().SetLayer(LayerNumber::GuyFloor1);
            else if (_nextFloorNumber == 0)
                GetNode().SetLayer(LayerNumber::Guy);
            // Undoes the trigger that CheckClimbing set, so the unit is solid again once it is on
            // top.
            if (_collider)
                _collider->SetTrigger(false);
            ++_climbedSteps;
            SetForce(Unit2(d) * climbSpeed);
        } else {
            d.z = 0;
            const float distance = Length(d);
            if (distance < StepSlowRadius) {
                climbSpeed *= distance * StepSlowFactor;
                // The brake repeats each frame inside the radius: three frames leave 0.7 * 0.7 *
                // 0.7, about a third, of the speed, before the force adds its part.
                if (_rigidbody && LengthSquared(_rigidbody->Velocity()) > 0)
                    _rigidbody->SetVelocity(_rigidbody->Velocity() * StepBrake);
            }
            // Takes z from the step itself to clear any overshoot, and the zero speed makes the
            // force zero. The state stays Climbing, so the unit holds here while its target stays
            // the same and doesn't move.
            if (distance < StepArrival) {
                Vec3 placed = GetNode().Position();
                placed.z = _currentTarget->Position().z;
                GetNode().SetPosition(placed);
                climbSpeed = 0;
            }
            SetForce(Unit2(d) * climbSpeed);
        }
        break;
    }
    case GuyState::Aiming: {
        GuyController* target = _targetGuy;
        if (!target || target->IsDead()) {
            _targetGuy = nullptr;
            state = GuyState::Running;
            break;
        }
        // While aiming, the push has length 1 and takes no account of _maxSpeed or the sprint.
        SetForce(Unit2(Normalized(target->GetNode().Position() - position)));
        if (Time::Now() > _aimTime)
            Shoot();
        break;
    }
    default: break;
    }
}

void GuyController::CheckClimbing() {
    if (!IsGood() || !_currentTarget)
        return;
    const Vec3 d = GetNode().Position() - _currentTarget->Position();
    // Large knights and heroes don't climb: less than half a unit from the target, height
    // included, they go back to running.
    if (isLargeKnight || _guyType == GoodGuyType::GoodHero) {
        if (Length(d) < LargeKnightArrival)
            state = GuyState::Running;
        return;
    }
    // Never reset between lives: the radius keeps growing, so a unit that circles its target gets on.
    _increasingRadForClimbing += ClimbRadiusGrowth;
    // Measures the flat distance to the target itself, without the offset. Twenty calls widen the
    // radius by 1 unit, so a unit that circles 1 unit beyond it starts to climb after about twenty
    // frames.
    if (Length(Vec2(d.x, d.y)) >= _increasingRadForClimbing)
        return;
    state = GuyState::Climbing;
    if (_collider)
        _collider->SetTrigger(true);
    // Caps the entry speed but keeps its direction: a velocity of length 2 becomes 0.5, one of 0.3
    // stays.
    if (_rigidbody && Length(_rigidbody->Velocity()) > ClimbMaxSpeed)
        _rigidbody->SetVelocity(Normalized(_rigidbody->Velocity()) * ClimbMaxSpeed);
    if (_force && Length(_force->force) > 1)
        _force->force = Normalized(_force->force);
}

void GuyController::CheckVisibility() {
    if (IsVisible())
        return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->ResetGuy(*this);
    // Set at the first unseen check and left alone by the later ones, so the time out of view is
    // counted from there.
    if (_stopTime < 0)
        _stopTime = Time::Now();
    // A timeout of zero or less turns this removal off.
    if (KvGameGlobals::timeOutGuyOutside > 0 && _stopTime > 0 &&
        Time::Now() - _stopTime > KvGameGlobals::timeOutGuyOutside && !IsVisible()) {
        StopRoutine("Fall_CR");
        RemoveGuy();
    }
}

bool GuyController::IsVisible() const {
    if (allowedOutside)
        return true;
    const Camera* camera = Camera::Main();
    // Without a camera, a look or a head the unit counts as out of view, so the timeout in
    // CheckVisibility can remove it; allowedOutside overrules this.
    if (!camera || !currentAppearance || !currentAppearance->head)
        return false;
    return currentAppearance->head->IsVisibleTo(*camera);
}

void GuyController::FixedStep() {
    if (InHole || isFrozen)
        return;
    if (AdsManager::IsGamePausedForAds) {
        // The flag makes the force switch off once, on the change, and tells the first step after
        // the ads to switch it on again.
        if (!_paused) {
            if (_force)
                _force->SetEnabled(false);
            _paused = true;
        }
        return;
    }
    if (_paused) {
        if (_force)
            _force->SetEnabled(true);
        _paused = false;
    }
    if (_animator) {
        if (isLargeKnight || _guyType == GoodGuyType::GoodHero)
            _animator->UpdateRigidbodyInfoForLargeKnight();
        else
            _animator->UpdateRigidbodyInfo();
    }
}

void GuyController::LateUpdate() {
    if (_animator && !isFrozen)
        _animator->UpdateAnimation();
}

void GuyController::LoseTargetGuy() {
    _targetGuy = nullptr;
    state = GuyState::Running;
}

void GuyController::SetTargetGuy(GuyController* target) {
    if (!target)
        return;
    // A unit on its way to a step, or on one, neither takes a target nor becomes one. The state
    // machine drops a running chase for the same reason when the target turns to climbing.
    if (state == GuyState::RunningToTargetPos || state == GuyState::Climbing ||
        target->state == GuyState::RunningToTargetPos || target->state == GuyState::Climbing)
        return;
    _targetGuy = target;
    _stopTime = -1;
    if (isArcher) {
        state = GuyState::Aiming;
        const float low = IsGood() ? KvGameGlobals::goodArcherMinAimTime : KvGameGlobals::archerMinAimTime;
        const float high = IsGood() ? KvGameGlobals::goodArcherMaxAimTime : KvGameGlobals::archerMaxAimTime;
        _aimTime = Time::Now() + Random::Range(low, high);
        if (IsGood() && !_initedAim) {
            // A good archer's first aim is due at once; the random delay counts from its second
            // target on.
            _aimTime = Time::Now();
            _initedAim = true;
        }
        if (archerAnim)
            archerAnim->Aim();
        return;
    }
    state = GuyState::RunningToTargetGuy;
    // The chase lasts 7 seconds plus a random part of up to 5, after which the state machine drops
    // the target.
    _giveUpRunningToTargetGuyTime = Time::Now() + GiveUpMin + Random::Value() * GiveUpRange;
    if (IsGood())
        if (SoundManager* sound = SoundManager::Instance())
            sound->Charge(*this);
}

// Aiming calls this once the aim time has passed. The effect, the animation and the return to
// Running happen whether or not an arrow can be made, and the archer needs a new target to aim
// again.
void GuyController::Shoot() {
    PlayCombatEffect();
    if (archerAnim)
        archerAnim->Shoot();
    GuyController* target = _targetGuy;
    if (PrefabManager* prefabs = PrefabManager::instance;
        prefabs && target && currentAppearance && currentAppearance->bow) {
        // Levels without arrows carry no arrow template; the shot is then only seen, not felt.
        if (Node* arrow =
                Content::FindTemplate(ArrowTemplate) ? prefabs->GetNewInstance(ArrowTemplate) : nullptr) {
            const Node& bow = currentAppearance->bow->GetNode();
            arrow->SetPosition(bow.Position());
            arrow->SetRotation(bow.Rotation());
            if (ArrowScript* flight = arrow->Find<ArrowScript>())
                flight->Init(*target);
        }
    }
    _targetGuy = nullptr;
    state = GuyState::Running;
}

void GuyController::RunToTarget(Node* target, int nextFloorNumber, Vec3 offset) {
    // A climbing unit ignores the order, which would otherwise leave its collider a trigger while
    // it runs.
    if (state == GuyState::Climbing)
        return;
    _currentTarget = target;
    _targetOffset = offset;
    state = GuyState::RunningToTargetPos;
    _nextFloorNumber = nextFloorNumber;
}

void GuyController::ClimbOnLargeKnight(Node* pyramidTarget) {
    if (isLargeKnight || _guyType == GoodGuyType::GoodHero || !IsGood() || _climbedSteps > 0)
        return;
    if (state == GuyState::RunningToTargetPos) {
        _currentTarget = pyramidTarget;
        _nextFloorNumber = 1;
    } else if (state == GuyState::Climbing) {
        // The target changes in mid-climb, but the floor number chosen earlier stays.
        _currentTarget = pyramidTarget;
    }
}

void GuyController::Pause() {
    if (!_rigidbody || _paused)
        return;
    const Vec2 velocity = _rigidbody->Velocity();
    // Saved before the body is stopped, for Resume to hand back. The _paused test above keeps a
    // second call from saving the zero velocity over it.
    _savedVelocity = {velocity.x, velocity.y, 0};
    _rigidbody->SetVelocity(Vec2(0));
    _rigidbody->SetAngularVelocity(0);
    _rigidbody->SetKind(BodyKind::Kinematic);
    _paused = true;
}

void GuyController::Resume() {
    if (!_rigidbody)
        return;
    _rigidbody->SetKind(BodyKind::Dynamic);
    _rigidbody->SetVelocity({_savedVelocity.x, _savedVelocity.y});
    _rigidbody->WakeUp();
    _paused = false;
}

void GuyController::StartFinalSprint() {
    _finalSprint = true;
    // RunFactor gives a large knight a fixed factor, so the new mass doesn't raise its force;
    // under the same force a heavier body gains speed more slowly.
    if (isLargeKnight && _rigidbody)
        _rigidbody->SetMass(LargeKnightSprintMass);
}

void GuyController::SetRotation(float degrees) {
    // Body and node are both turned so that they agree at once; the node's angles about x and y
    // are kept.
    if (_rigidbody)
        _rigidbody->SetRotation(degrees);
    Vec3 euler = EulerAngles(GetNode().LocalRotation());
    euler.z = degrees;
    GetNode().SetLocalRotation(Euler(euler));
}

} // namespace fortsack
