#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

#include <vector>

namespace fortsack {

class AppearanceScript;
class ArcherAnim;
class Collider;
class ConstantForce;
class CuteBossScript;
class GuyAnimator;
class GuySoundScript;
class HoleObstacle;
class MidBattleZone;
class Node;
class OverlayHealthScript;
class ParticleSystem;
class Power;
struct LevelProgressionSettings;
class Rigidbody;

/// One soldier: the player's crowd, enemies, knights, archers, heroes and bosses alike. It steers its body
/// by rewriting a constant force every frame, fights by contact, and is pooled, so every life begins with
/// `ResetGuy`. The work is spread by topic: stats and lives, movement, combat and power effects.
class GuyController : public Component {
public:
    static constexpr float LargeKnightSize = 0.6f;
    static constexpr float RegularKnightSize = 0.3f;
    static constexpr float MaxHeroDamagePercent = 0.2f;
    static constexpr float LargeKnightHealthScale = 10;

    /// Raised by `Die` with the dying unit.
    static inline Event<GuyController&> OnCharacterDie;

    void Describe(Fields& fields) override;
    void Start() override;
    void WhenDisabled() override;
    void Update() override;
    void FixedStep() override;
    void LateUpdate() override;
    void CollisionEnter(const Collision& collision) override;
    void CollisionStay(const Collision& collision) override;
    void TriggerEnter(Collider& other) override;
    void TriggerStay(Collider& other) override;

    // Stats and lives
    /// Computes the levels, attack and health from the player's progress and fills the health.
    void SetLevels();
    /// The same with these level-progression settings; null plays every level at the player's own scale.
    void SetLevels(const LevelProgressionSettings* progression);
    /// Readies the unit for a new life; the pool and the level manager call it after placing it.
    void ResetGuy();
    void BecomeLargeKnight();
    /// Turns a good unit into the hero of the power.
    void BecomeHero(const Power& power);
    /// On a boss level, gives each good unit a random health of up to twice its own.
    void FinalBattleStarts();
    /// The pool's hook for a new instance.
    void PostInstantiate();
    /// The pool's hook for its stripped copy of the template: removes both looks.
    void StripForPattern();

    /// Current health.
    float Health() const { return _currentHealth; }
    /// Every change of health goes through here: an invincible unit ignores negative values.
    void SetHealth(float value);
    /// Dead or out of play; health sets it first, `Die` follows.
    bool IsDead() const { return _isDead; }
    bool IsGood() const { return _guyFaction == Faction::Good; }
    Faction GuyFaction() const { return _guyFaction; }
    GoodGuyType GuyType() const { return _guyType; }
    bool IsInvincible() const { return _isInvincible; }
    /// Also plays or stops the invincibility sparkle.
    void SetIsInvincible(bool invincible);
    Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }
    /// Where the look hangs.
    Node* AppearanceAnchor() const { return _appearanceAnchor.Get(); }
    /// Whether the head of the current look is in the camera's view.
    bool IsVisible() const;

    // Movement
    /// Charges an enemy, or aims at it for an archer.
    void SetTargetGuy(GuyController* target);
    /// Drops the unit it was charging and runs on, as a gust that sweeps through it does.
    void LoseTargetGuy();
    /// Runs to the target plus the offset and then stands on that floor.
    void RunToTarget(Node* target, int nextFloorNumber, Vec3 offset);
    /// A large knight or hero has reached a pyramid base: climb onto it.
    void ClimbOnLargeKnight(Node* pyramidTarget);
    /// Holds the body still, keeping its velocity for `Resume`.
    void Pause();
    void Resume();
    /// The final battle is won: run faster to the end.
    void StartFinalSprint();
    /// Turns the body and the node about z, in degrees.
    void SetRotation(float degrees);
    /// The force the unit steers by.
    ConstantForce* Force() const { return _force.Get(); }
    /// The enemy charged or aimed at, if any.
    GuyController* TargetGuy() const { return _targetGuy.Get(); }

    // Combat
    /// Kills the unit once: blood, kill count, back to the pool. A hero shrugs off unforced deaths while it
    /// has health to spare.
    void Die(bool sound, bool forceDeath);
    /// The lightning hit: kills an ordinary unit; a boss or hero loses that fraction of its health.
    void Damage(float fraction);
    /// The boss shove, once per boss attack.
    void Push();
    /// The clash of weapons: sound and sparks.
    void PlayCombatEffect();
    /// A good unit shouts its charge.
    void Charge();
    /// Takes the unit out of play without the effects of a death.
    void RemoveGuy();

    // Power effects
    /// Fire: a boss loses `damage` percent of its health, others that share of it.
    void Burn(float damage);
    /// Fire's healing of allies, by a share of full health.
    void Heal(float fraction);
    /// Ice: holds the unit; `DidFreeze` when the power's set-up is over starts the thaw clock.
    void Freeze();
    void DidFreeze();
    void UnFreeze();
    /// Water: an enemy becomes a soldier of the crowd; a boss only loses a tenth of its health.
    void Convert();
    /// Invincible for that many seconds; 0 or less until something clears it.
    void SetInvincible(float duration);
    /// Between `Convert` and the new soldier.
    bool IsConverting() const { return _converting; }

    /// Raised at the end of `ResetGuy`; the spawn pop listens.
    Event<> OnReset;

    /// Authored: shoots arrows instead of charging.
    bool isArcher = false;
    /// Past the finish line: the unit counts as on screen wherever it is.
    bool allowedOutside = false;
    /// The look worn now, one of the two below.
    Ref<AppearanceScript> currentAppearance;
    /// Falling into a hole; steering and fixed steps stop.
    bool InHole = false;
    /// The voice the sound service has lent the unit, if any.
    Ref<GuySoundScript> guySound;
    /// Where the last reset found the unit.
    Vec3 birthPosition{0};
    /// The bow animation of an archer's look.
    Ref<ArcherAnim> archerAnim;
    /// Authored on boss templates: keeps its size, takes bossMultiplier times the health, wears a bar.
    bool IsBoss = false;
    bool isLargeKnight = false;
    /// Reach of the boss's shove, in world units.
    float bossRadius = 1.25f;
    /// The classic and the rounded look lent to this unit by its pool, or none.
    Ref<AppearanceScript> oldAppearance;
    Ref<AppearanceScript> cuteAppearance;
    /// The mid-battle zone that owns the unit, if any.
    Ref<MidBattleZone> inMidBattleZone;
    /// A boss's health factor, set by its zone before levelling.
    int bossMultiplier = 1;
    GuyState state = GuyState::Running;
    /// The upgrade levels that set strength and dress the look.
    int defenseLevel = 1;
    int attackLevel = 1;
    /// Damage dealt per second of contact.
    float attack = 1;
    /// Maximum health from the stats alone.
    float maxHealth = 0.4f;
    /// Maximum health after the side, boss, knight and hero factors: full health.
    float scaledMaxHealth = 0.4f;
    /// The bar over a boss or hero; a unit has one at most.
    Ref<OverlayHealthScript> healthBar;
    /// The swing of a rounded look that has one.
    Ref<CuteBossScript> cuteBoss;
    /// Frozen by ice; `willFreeze` while the freeze is still being set up, which suspends nearly everything.
    bool isFrozen = false;
    bool willFreeze = false;

private:
    // Stats
    void SetPlayerScaledStats();
    void SetProgressiveLevelStats(int levelNumber, int startLevel, float difficultyMultiplier);
    void SetUnbeatableStats();
    void ClearLastLife();
    void CreateHealthBar();
    /// Sets the unit's scale, which a running spawn pop then ends on.
    void SetUnitScale(float scale);
    /// The admin screen's size factor for this side, or 1.
    float AdminSize() const;
    void DestroyHealthBar();

    // Movement
    void RunStateMachine();
    void CheckClimbing();
    void Shoot();
    void CheckVisibility();
    /// What the running force is multiplied by: the heavy units run at the pace of a soldier.
    float RunFactor() const;
    float SprintFactor() const;
    void SetForce(Vec2 force);
    Vec2 Planar(Vec3 v) const { return {v.x, v.y}; }

    // Combat
    void ReactToFirstContact(GuyController& other, Rigidbody* otherBody);
    void ReactWhileTouching(GuyController& other, Rigidbody* otherBody);
    void ReactToArea(GuyController& other);
    void PushAway(Rigidbody* otherBody);
    void FightingFeedback();
    void MakeBloodSplat(Vec3 position);
    Routine Fall();
    void FallDie();

    // Power effects
    Routine Conversion();
    Routine EndInvincibility(float duration);

    Faction _guyFaction = Faction::Good;
    std::vector<Ref<ParticleSystem>> _combatEffects;
    float _maxSpeed = 1;
    Vec2 _defaultDir{0, 1};
    Ref<ParticleSystem> _invincibleEffect;
    GoodGuyType _guyType = GoodGuyType::GoodGuy;
    Ref<Node> _appearanceAnchor;
    float _explosionForce = 1.25f;

    Ref<ConstantForce> _force;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    Ref<GuyAnimator> _animator;
    Ref<GuyController> _targetGuy;
    Ref<Node> _currentTarget;
    Ref<Node> _freezeFX;
    Ref<HoleObstacle> _hole;
    int _nextFloorNumber = 0;
    int _climbedSteps = 0;
    Vec3 _targetOffset{0};
    float _stopTime = 0;
    float _aimTime = 0;
    bool _initedAim = false;
    float _lastHealth = 0;
    bool _finalSprint = false;
    bool _paused = false;
    float _stepSide = 0;
    float _stepAngle = 0;
    float _increasingRadForClimbing = 0.3f;
    float _currentHealth = 0;
    RoutineHandle _invincibleRoutine;
    bool _isInvincible = false;
    bool _isDoingAoe = false;
    float _giveUpRunningToTargetGuyTime = 0;
    float _unfreezeTime = 0;
    Vec3 _savedVelocity{0};
    bool _isDead = false;
    bool _converting = false;
    // The template's body mass, which the final sprint changes for a large knight.
    float _templateMass = 1;
};

} // namespace fortsack
