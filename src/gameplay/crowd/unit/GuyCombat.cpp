// How units fight, fall and die.
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "app/feedback/HapticManager.h"
#include "commons/math/KvLerp.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/obstacles/HoleObstacle.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/CuteBossScript.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/crowd/zones/ArrowScript.h"
#include "gameplay/crowd/zones/MidBattleZone.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/BoulderScript.h"
#include "services/LumoQuib.h"

#include <algorithm>

namespace fortsack {

namespace {

constexpr float BounceVolume = 0.2f;
// Taken from full health on each boulder hit, whatever the boulder's own damage is.
constexpr float BoulderBossShare = 0.1f;
constexpr float SplatsPerHealth = 10;
constexpr float SplatScatterMin = 0.25f, SplatScatterMax = 0.75f;
constexpr float PushStrength = 3;
// The random roll has to exceed this, so raising it shoves fewer units: 0.8 would leave about one
// in five.
constexpr float PushChance = 0.5f;
/// A shove flies closer units further, but one almost on top of the pusher would fly so fast that it went
/// through the field's walls in a single step and was left out of reach, so that its fight never ended.
/// Nearer than this it flies as if this far.
constexpr float PushNearest = 0.75f;
constexpr float FallSeconds = 0.25f;
constexpr float FallStep = 0.3f;
constexpr float SinkSeconds = 3;
constexpr float SplashHeight = 0.1f;
constexpr float LargeKnightSplatScale = 2;
constexpr Color GoodBlood = Color::Hex(0x2F8CFF);
constexpr Color BadBlood = Color::Hex(0xF0443A);

GuyController* GuyOf(const Collider* collider) {
    return GuyPoolManager::Instance().GetGuyForCollider(collider);
}

} // namespace

// Obstacles and arrows concern both sides. From the `IsGood` check on, only a bad unit goes
// further and handles the contact for both, so a good and a bad unit that touch are dealt with
// once although each of them may be told.
void GuyController::CollisionEnter(const Collision& collision) {
    if (!collision.collider || state == GuyState::Dead)
        return;
    Node& other = collision.collider->GetNode();
    if (other.tag == "Obstacle") {
        const Vec2 n = collision.normal;
        // Only the speed into the surface counts, so a glancing touch is quiet. Hitting head-on at
        // half of `_maxSpeed` gives half of `BounceVolume`, 0.1.
        const Vec2 v = _animator ? _animator->Velocity : Vec2(0);
        if (SoundManager* sound = SoundManager::Instance(); sound && _maxSpeed > 0)
            sound->Bounce(*this, -(n.x * v.x + n.y * v.y) / _maxSpeed * BounceVolume);
        return;
    }
    if (other.tag == "Arrow") {
        // An arrow is marked with the side it was shot at.
        if (ArrowScript* arrow = other.FindInParents<ArrowScript>(); arrow && arrow->faction == _guyFaction) {
            if (KvGameGlobals::arrowsDeadly) {
                Die(true, false);
            } else {
                SetHealth(_currentHealth - KvGameGlobals::arrowStrength * scaledMaxHealth);
                if (KvGameGlobals::arrowSplat)
                    MakeBloodSplat(GetNode().Position());
                if (SoundManager* sound = SoundManager::Instance())
                    sound->Dead(*this);
            }
        }
        return;
    }
    if (IsGood())
        return;
    if (other.tag == "Boulder") {
        if (IsBoss) {
            SetHealth(_currentHealth - BoulderBossShare * scaledMaxHealth);
        } else if (BoulderScript* boulder = other.FindInParents<BoulderScript>()) {
            // An ordinary enemy loses a share of `maxHealth`, without the knight and other
            // factors, while a boss's share is of its full scaled health.
            SetHealth(_currentHealth - boulder->DamagePercent() * maxHealth);
        } else {
            Die(true, false);
        }
        return;
    }
    GuyController* guy = GuyOf(collision.collider);
    if (!guy)
        return;
    if (guy->IsGood()) {
        if (PowerManager* powers = PowerManager::Instance())
            powers->EnemyContact(*guy, *this);
        guy->ReactToFirstContact(*this, _rigidbody.Get());
    }
    // Two bad units get here as well. Neither targets the other, but one that is already charging
    // still shoves its comrade aside.
    ReactToFirstContact(*guy, collision.rigidbody);
}

void GuyController::ReactToFirstContact(GuyController& other, Rigidbody* otherBody) {
    if (state == GuyState::Running) {
        if (other._guyFaction == _guyFaction || other.state == GuyState::Climbing)
            return;
        SetTargetGuy(&other);
    }
    // The state is read again on purpose: a unit that has just begun its charge above shoves in
    // the same contact.
    if (state == GuyState::RunningToTargetGuy)
        PushAway(otherBody);
}

void GuyController::PushAway(Rigidbody* otherBody) {
    if (!otherBody)
        return;
    const Vec2 position = Planar(GetNode().Position());
    // The strength is the same at any distance; only the direction comes from the positions.
    otherBody->AddImpulse(Normalized(otherBody->Position() - position) * _explosionForce);
}

void GuyController::CollisionStay(const Collision& collision) {
    if (IsGood() || willFreeze || state == GuyState::Dead)
        return;
    GuyController* guy = GuyOf(collision.collider);
    if (!guy)
        return;
    // The bad unit drives the exchange for both sides here too. Each call takes health from the
    // unit it is made on, by the other's attack.
    if (guy->IsGood())
        guy->ReactWhileTouching(*this, _rigidbody.Get());
    ReactWhileTouching(*guy, collision.rigidbody);
}

void GuyController::ReactWhileTouching(GuyController& other, Rigidbody* otherBody) {
    // `CollisionStay` has checked only the bad unit for this, so the good one is checked here.
    if (willFreeze)
        return;
    const float step = Time::FixedDelta();
    if (other._guyFaction != _guyFaction && !other.isFrozen) {
        // Attack is damage per second, so it is scaled by the step: an attack of 1 over a step of
        // 0.02 s costs 0.02 health, and 0.4 health lasts about 20 steps. A frozen opponent deals
        // nothing.
        SetHealth(_currentHealth - step * other.attack);
        if (IsBoss) {
            // Kept as the game has always played it: the boss hurts its attacker by the attacker's own
            // attack, scaled down.
            if (!isFrozen)
                other.SetHealth(other._currentHealth - step * other.attack * KvGameGlobals::bossDamage);
            // `_lastHealth` is the mark for the next splat and moves down a tenth of full health
            // each time. At most one splat comes per call: with full health 4 and the mark at 4, a
            // drop to 2.8 bleeds over three calls.
            if (_currentHealth < _lastHealth) {
                const float a = Radians(Random::Value() * 360);
                const float r = Random::Range(SplatScatterMin, SplatScatterMax);
                MakeBloodSplat(GetNode().Position() + Vec3(r * std::cos(a), r * std::sin(a), 0));
                _lastHealth -= scaledMaxHealth / SplatsPerHealth;
            }
        }
        FightingFeedback();
    }
    // Catches a unit that went back to running while still touching an enemy, for instance after a
    // boss's shove cleared its target; a lasting contact isn't reported as a new one.
    if (state == GuyState::Running && other._guyFaction != _guyFaction) {
        SetTargetGuy(&other);
        PushAway(otherBody);
    }
}

void GuyController::TriggerStay(Collider& other) {
    if (!_isDoingAoe || willFreeze || state == GuyState::Dead)
        return;
    GuyController* guy = GuyOf(&other);
    if (!guy || guy == this)
        return;
    // Health changes only in a call whose argument is a boss, so a boss and an ordinary enemy of
    // it trade damage once per pass. Both calls give the fighting feedback.
    guy->ReactToArea(*this);
    ReactToArea(*guy);
}

void GuyController::ReactToArea(GuyController& other) {
    if (willFreeze || other._guyFaction == _guyFaction)
        return;
    const float step = Time::FixedDelta();
    if (other.IsBoss) {
        other.SetHealth(other._currentHealth - step * other.attack * KvGameGlobals::bossDamage);
        if (!other.isFrozen)
            SetHealth(_currentHealth - step * attack * KvGameGlobals::bossDamage);
    }
    FightingFeedback();
}

void GuyController::FightingFeedback() {
    if (cuteBoss)
        cuteBoss->Attack();
    else
        PlayCombatEffect();
}

void GuyController::PlayCombatEffect() {
    if (IsGood() && !isArcher)
        if (SoundManager* sound = SoundManager::Instance())
            sound->Attack(*this);
    // Contact asks for this every fixed step, so an effect that is still playing is left to run
    // out instead of being restarted.
    for (const Ref<ParticleSystem>& effect : _combatEffects)
        if (effect && !effect->IsPlaying())
            effect->Play();
}

void GuyController::Push() {
    const LayerMask mask = LayerMask::Of(IsGood() ? LayerNumber::BadGuy : LayerNumber::Guy);
    const Vec3 position = GetNode().Position();
    for (Collider* hit : Physics::OverlapCircleAll({position.x, position.y}, bossRadius, {mask, true})) {
        Rigidbody* body = hit->AttachedRigidbody();
        if (body && body != _rigidbody.Get() && Random::Value() > PushChance) {
            const Vec3 d = hit->GetNode().Position() - position;
            const float distance = Length(d);
            // A unit right on top has no direction to fly in, and would fly infinitely far.
            if (distance > 0) {
                // With the default force of 1.25 the push is 3.75 divided by the distance: 3 at
                // 1.25 units, 5 at 0.75, and still 5 at 0.1.
                const Vec3 push =
                    d / distance * _explosionForce * PushStrength / std::max(distance, PushNearest);
                body->AddImpulse({push.x, push.y});
            }
        }
        // Outside the random roll: each charging unit in reach loses its target, shoved or not.
        if (GuyController* guy = GuyOf(hit); guy && guy->state == GuyState::RunningToTargetGuy) {
            guy->_targetGuy = nullptr;
            guy->state = GuyState::Running;
        }
    }
}

void GuyController::Charge() {
    if (IsGood())
        if (SoundManager* sound = SoundManager::Instance())
            sound->Charge(*this);
}

void GuyController::TriggerEnter(Collider& other) {
    if (willFreeze || state == GuyState::Dead)
        return;
    Node& node = other.GetNode();
    if (node.tag == "Hole" && !InHole) {
        HoleObstacle* hole = node.FindInParents<HoleObstacle>();
        // Set at once, so overlapping a second hole starts neither another fall nor another death
        // timer.
        InHole = true;
        _hole = hole;
        // The death timer and the fall run side by side; the unit dies after the hole's delay,
        // however far it has sunk. Without a hole component the delay is 0.
        CallAfter("FallDie", hole ? hole->DeathDelay() : 0, [this] { FallDie(); });
        RestartRoutine("Fall_CR", Fall());
    } else if (node.tag == "Goal" && IsGood()) {
        if (SoundManager* sound = SoundManager::Instance())
            sound->Win(*this);
    }
}

void GuyController::FallDie() {
    // Silent, and forced so that a hero with health to spare can't survive a hole.
    Die(false, true);
}

// First a quarter of a second of sliding inwards while dropping, then the splash, then a steady
// sinking. Positive z is down.
Routine GuyController::Fall() {
    const Vec3 start = GetNode().Position();
    Vec3 end = start;
    if (HoleObstacle* hole = _hole) {
        const Vec3 holePosition = hole->GetNode().Position();
        // A round hole pulls straight towards its centre. Any other pulls along each axis
        // separately, so a diagonal slide covers about 0.42 instead of 0.3.
        if (hole->GetNode().Find<CircleCollider>()) {
            end = start + FallStep * Normalized(holePosition - start);
        } else {
            end.x += FallStep * Sign(holePosition.x - start.x);
            end.y += FallStep * Sign(holePosition.y - start.y);
        }
    }
    float drop = 0;
    if (_rigidbody)
        _rigidbody->SetVelocity(Vec2(0));
    const float began = Time::Now();
    Vec3 position = start;
    for (float t = 0; t < FallSeconds; t = std::min(Time::Now() - began, FallSeconds)) {
        // The position is worked out from the start each time, so the drop isn't summed up in this
        // loop. Halfway through, at 0.125 s, the eased drop is 0.125.
        position = KvLerp::EaseOutCubic(start, end, t, FallSeconds);
        drop = KvLerp::EaseInCubic(0.f, 1.f, t, FallSeconds);
        position.z += drop;
        GetNode().SetPosition(position);
        co_await WaitFixedStep();
    }
    if (_rigidbody)
        _rigidbody->SetVelocity(Vec2(0));
    // A hole without a splash effect also makes no sound and adds nothing to the drowning mission.
    if (HoleObstacle* hole = _hole; hole && hole->Splash()) {
        ParticleSystem* splash = hole->Splash();
        splash->GetNode().SetPosition({position.x, position.y, SplashHeight});
        splash->Play();
        if (SoundManager* sound = SoundManager::Instance())
            sound->Splash(*this);
        if (LumoQuib::GetPlayerCohort() != "Counter191")
            if (PowerManager* powers = PowerManager::Instance())
                powers->IncrementMissionProgress(MissionType::Drowned, 1);
    }
    position.z += drop;
    GetNode().SetPosition(position);
    for (const float sinkEnd = Time::Now() + SinkSeconds; Time::Now() < sinkEnd;) {
        // Here the drop does add up: the last value of the slide becomes a fixed distance per
        // step.
        position.z += drop;
        GetNode().SetPosition(position);
        co_await WaitFixedStep();
    }
}

void GuyController::Die(bool sound, bool forceDeath) {
    // Health marks a unit dead before it dies; the state says whether it has died already.
    if (state == GuyState::Dead)
        return;
    // The hero survives only above a fifth of `maxHealth`, 0.08 for a maximum of 0.4. `Damage`
    // sends a hero to `SetHealth`, not straight back here.
    if (_guyType == GoodGuyType::GoodHero && !forceDeath &&
        _currentHealth > MaxHeroDamagePercent * maxHealth) {
        Damage(MaxHeroDamagePercent * maxHealth);
        return;
    }
    _isDead = true;
    // Listeners find `IsDead()` true, but `state` still tells what the unit was doing.
    OnCharacterDie(*this);
    // The unit is pooled, so a call left pending could strike in its next life.
    CancelCall("UnFreeze");
    CancelCall("FallDie");
    state = GuyState::Dead;
    SoundManager* sounds = SoundManager::Instance();
    if (sound && IsGood() && sounds)
        sounds->Dead(*this);
    if (!InHole)
        MakeBloodSplat(GetNode().Position());
    const bool frozenBoss = IsBoss && isFrozen;
    if (frozenBoss)
        UnFreeze();
    DestroyHealthBar();
    // Read before the unit is given back, so that the kill count and haptics below go by the life
    // that has just ended.
    const bool good = IsGood();
    RemoveGuy();
    if (!good)
        KvPlayerData::badGuysKilled(KvPlayerData::badGuysKilled() + 1);
    if (HapticManager* haptics = HapticManager::instance)
        if (const auto tune = KvGameManager::gameGlobalsRemoteTune();
            tune && (good ? tune->goodGuyDeathHaptic : tune->badGuyDeathHaptic))
            haptics->Vibrate(HapticTypes::LightImpact);
    if (good && sounds)
        sounds->ResetGuy(*this);
}

void GuyController::RemoveGuy() {
    // Written directly, not through `SetHealth`, so invincibility can't keep a removed unit alive.
    _currentHealth = 0;
    _isDead = true;
    if (MidBattleZone* zone = inMidBattleZone)
        zone->RemovedGuy(*this);
    if (SoundManager* sound = SoundManager::Instance())
        sound->ResetGuy(*this);
    if (LevelManager* level = LevelManager::instance)
        level->RemoveGuy(*this);
    else
        GuyPoolManager::Instance().Return(*this);
}

void GuyController::Damage(float fraction) {
    // The fraction matters only to bosses and heroes: 0.1 of a full health of 40 costs 4. Others
    // die whatever it is.
    if (!IsBoss && _guyType != GoodGuyType::GoodHero)
        Die(true, false);
    else
        SetHealth(_currentHealth - scaledMaxHealth * fraction);
}

void GuyController::MakeBloodSplat(Vec3 position) {
    PrefabManager* prefabs = PrefabManager::instance;
    if (!prefabs)
        return;
    const float scale = isLargeKnight ? LargeKnightSplatScale : 1.f;
    // Blood in each side's colour, which the admin screen may change for recordings.
    const AdminSettingsView* admin = AdminSettingsView::view;
    const Color color =
        IsGood() ? (admin ? admin->guyColor : GoodBlood) : (admin ? admin->badGuyColor : BadBlood);
    if (Node* node = prefabs->GetPooledInstance(std::string(BloodSplat::PoolName))) {
        // Detached from any parent, so the blood stays where it fell when the unit moves on or is
        // pooled.
        node->SetParent(nullptr);
        node->SetActive(true);
        node->SetPosition(position);
        node->SetLocalScale(scale);
        if (class BloodSplat* splat = node->Find<class BloodSplat>()) {
            splat->Splat(color);
            if (LevelManager* level = LevelManager::instance)
                level->RegisterBloodSplat(*splat);
        }
    }
    // Fetched separately from the splat, so either can appear without the other; only the splat is
    // registered with the level.
    if (Node* node = prefabs->GetPooledInstance(std::string(BloodBurst::PoolName))) {
        node->SetParent(nullptr);
        node->SetActive(true);
        node->SetPosition(position);
        node->SetLocalScale(scale);
        if (BloodBurst* burst = node->Find<BloodBurst>())
            burst->Burst(color);
    }
}

} // namespace fortsack
