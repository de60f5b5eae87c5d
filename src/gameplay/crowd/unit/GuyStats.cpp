// The unit's data, stats and lives.
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "app/audio/SoundManager.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/CharacterStatData.h"
#include "gameplay/crowd/unit/CuteBossScript.h"
#include "gameplay/crowd/unit/GuyAnimator.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/crowd/unit/LookMotion.h"
#include "gameplay/crowd/unit/OverlayHealthScript.h"
#include "gameplay/crowd/unit/SpawnAnimation.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelProgressionSettings.h"
#include "gameplay/level/powers/Power.h"
#include "gameplay/level/powers/PowerData.h"

#include <cmath>

namespace fortsack {

namespace {

constexpr std::string_view HealthBarTemplate = "Units/OverlayHealth";

// Rises fast at first and flattens towards 1: a t of 0.5 already gives 1 - 0.125 = 0.875.
float EaseOutCubic01(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

} // namespace

void GuyController::Describe(Fields& fields) {
    fields("isArcher", isArcher);
    fields("IsBoss", IsBoss);
    fields("isLargeKnight", isLargeKnight);
    fields("bossRadius", bossRadius);
    fields("oldAppearance", oldAppearance);
    fields("cuteAppearance", cuteAppearance);
    fields("guyFaction", _guyFaction);
    fields("combatEffects", _combatEffects);
    fields("maxSpeed", _maxSpeed);
    fields("defaultDir", _defaultDir);
    fields("invincibleEffect", _invincibleEffect);
    fields("explosionForce", _explosionForce);
    fields("GuyType", _guyType);
    fields("AppearanceAnchor", _appearanceAnchor);
    fields.Action("UnFreeze", this, &GuyController::UnFreeze);
    fields.Action("Pause", this, &GuyController::Pause);
    fields.Action("Resume", this, &GuyController::Resume);
}

void GuyController::Start() {
    // A trigger collider anywhere below the unit marks it as one with an area attack. The flag
    // must be known before the second loop, since it decides what all the colliders hear.
    const std::vector<Collider*> colliders = GetNode().AllInChildren<Collider>(Search::All);
    for (Collider* collider : colliders)
        if (collider->IsTrigger())
            _isDoingAoe = true;
    // A good unit without an area attack ignores every "stay" (an enemy's handler fights for both sides):
    // in a packed crowd, telling it of each touching pair in every step would be most of the contact work.
    const bool hearsStay = !IsGood() || _isDoingAoe;
    for (Collider* collider : colliders)
        collider->SetHearsStay(hearsStay);
}

void GuyController::WhenDisabled() {
    // Parked by its pool, a unit no longer counts as alive, and its bar must not hang where it was.
    _isDead = true;
    DestroyHealthBar();
}

// _isDead is derived from the health here, so a write can kill or revive: 0.5 leaves the unit
// alive, 0 makes it dead.
void GuyController::SetHealth(float value) {
    if (_isInvincible && value < 0)
        return;
    _currentHealth = value;
    _isDead = value <= 0;
}

void GuyController::SetIsInvincible(bool invincible) {
    _isInvincible = invincible;
    if (_invincibleEffect) {
        if (invincible)
            _invincibleEffect->Play();
        else
            _invincibleEffect->Stop();
    }
}

void GuyController::SetLevels() {
    const std::optional<LevelProgressionSettings> progression = KvGameManager::LevelProgressionSettings();
    // The pointer refers to the local optional, so it is good only for the length of this call.
    SetLevels(progression ? &*progression : nullptr);
}

// Picks the rule for the unit's stats, then applies the boss and large knight factors. The order
// matters: each of the rules assigns scaledMaxHealth afresh, so a factor applied earlier would be
// lost, and health is filled only once the maximum is final.
void GuyController::SetLevels(const LevelProgressionSettings* progression) {
    const int levelNumber = KvPlayerData::levelNumber();
    // The start level itself still uses the player's scaling; progression begins one level later.
    if (!progression || !progression->levelProgressionEnabled || levelNumber <= progression->startLevel) {
        SetPlayerScaledStats();
    } else {
        switch (progression->ParsedLevelProgressionMode()) {
        case LevelProgressionMode::Default: SetPlayerScaledStats(); break;
        case LevelProgressionMode::Key: {
            // With an interval of 5, level 15 leaves a remainder of 0 and is a key level, while
            // level 16 leaves 1 and isn't. An interval of 0 makes fmod return NaN, which equals
            // nothing, so no level is a key level then.
            const bool keyLevel =
                std::fmod(static_cast<float>(levelNumber), progression->levelKeyInterval) == 0;
            const SingletonBridge* bridge = SingletonBridge::Instance();
            const bool hasKey =
                bridge && bridge->playerModel && bridge->playerModel->HasLevelKey(levelNumber);
            // Only a key level whose key the player lacks gets the harder stats.
            if (hasKey || !keyLevel)
                SetPlayerScaledStats();
            else
                SetUnbeatableStats();
            break;
        }
        case LevelProgressionMode::Grind:
            SetProgressiveLevelStats(levelNumber, progression->startLevel, progression->difficultyMultiplier);
            break;
        }
    }
    if (IsBoss) {
        scaledMaxHealth *= static_cast<float>(bossMultiplier);
        // The bar takes scaledMaxHealth as its full mark, so it is made after the boss factor.
        CreateHealthBar();
    }
    if (isLargeKnight)
        scaledMaxHealth *= LargeKnightHealthScale;
    SetHealth(scaledMaxHealth);
    _lastHealth = _currentHealth;
    InHole = false;
    // Enemies are reset before their zone levels them; dressed then, they would wear the levels of their
    // last life. They wear the new ones.
    if (currentAppearance && GetNode().IsActiveInHierarchy())
        currentAppearance->Setup(attackLevel, defenseLevel, IsGood(), cuteBoss != nullptr);
}

// Derives both sides' stats from the player's own attack and defense levels; an enemy therefore
// grows with the player's upgrades and not with the level number.
void GuyController::SetPlayerScaledStats() {
    attackLevel = KvPlayerData::attack();
    defenseLevel = KvPlayerData::defense();
    // Level 1 maps to 0 and the highest upgrade to 1, with levels beyond it clamped. If the
    // highest were 11, level 6 would give 0.5, which the easing turns into 0.875 of the way from
    // the minimum to the maximum: early upgrades count for more than late ones.
    const float p = Clamp01(static_cast<float>(attackLevel - 1) /
                            static_cast<float>(KvGameGlobals::upgradeMaxAttack - 1));
    attack =
        KvGameGlobals::minAttack + (KvGameGlobals::maxAttack - KvGameGlobals::minAttack) * EaseOutCubic01(p);
    const float q = Clamp01(static_cast<float>(defenseLevel - 1) /
                            static_cast<float>(KvGameGlobals::upgradeMaxDefense - 1));
    maxHealth =
        KvGameGlobals::minHealth + (KvGameGlobals::maxHealth - KvGameGlobals::minHealth) * EaseOutCubic01(q);
    // maxHealth keeps the value before any side's factor, and only scaledMaxHealth takes
    // multipliers. BecomeLargeKnight and BecomeHero start again from maxHealth, so they replace
    // those multipliers instead of stacking on them.
    scaledMaxHealth = maxHealth;
    if (!IsGood()) {
        scaledMaxHealth = maxHealth * KvGameGlobals::badGuyHealth;
        attack *= KvPlayerData::upgradeBoost;
    } else {
        attack *= KvPlayerData::GetBoost();
    }
}

// Good units read the progression rules at the player's upgrade levels, enemies at how far the
// game is past the start level.
void GuyController::SetProgressiveLevelStats(int levelNumber, int startLevel, float difficultyMultiplier) {
    if (IsGood()) {
        attackLevel = KvPlayerData::attack();
        defenseLevel = KvPlayerData::defense();
    } else {
        // With a start level of 10, level 13 gives enemies level 3. The floor of 1 holds for a
        // level at or before the start.
        attackLevel = defenseLevel = std::max(levelNumber - startLevel, 1);
    }
    const CharacterStatData* stats =
        KvGameManager::instance ? KvGameManager::instance->characterStatData.get() : nullptr;
    // Without stat data, a default-constructed rule stands in, so the lookups below need no null
    // checks.
    const IncrementalProgressionData attackRule = stats ? stats->AttackPower() : IncrementalProgressionData{};
    const IncrementalProgressionData healthRule = stats ? stats->Health() : IncrementalProgressionData{};
    attack = attackRule.GetValue(static_cast<float>(attackLevel));
    maxHealth = scaledMaxHealth = healthRule.GetValue(static_cast<float>(defenseLevel));
    if (!IsGood()) {
        attack *= difficultyMultiplier;
        scaledMaxHealth *= difficultyMultiplier;
    }
}

// Enemies read the same rules as good units but one level above the player: with the player at
// attack 4 and defense 6, they fight at 5 and 7. Neither the boosts nor the difficulty multiplier
// apply here.
void GuyController::SetUnbeatableStats() {
    const int extra = IsGood() ? 0 : 1;
    attackLevel = KvPlayerData::attack() + extra;
    defenseLevel = KvPlayerData::defense() + extra;
    const CharacterStatData* stats =
        KvGameManager::instance ? KvGameManager::instance->characterStatData.get() : nullptr;
    const IncrementalProgressionData attackRule = stats ? stats->AttackPower() : IncrementalProgressionData{};
    const IncrementalProgressionData healthRule = stats ? stats->Health() : IncrementalProgressionData{};
    attack = attackRule.GetValue(static_cast<float>(attackLevel));
    maxHealth = scaledMaxHealth = healthRule.GetValue(static_cast<float>(defenseLevel));
}

void GuyController::CreateHealthBar() {
    // A unit has one bar at most: a new life or a second levelling reuses the one it has.
    if (healthBar) {
        healthBar->Init(GetNode(), scaledMaxHealth);
        return;
    }
    const Node* barTemplate = Content::FindTemplate(HealthBarTemplate);
    if (!barTemplate)
        return;
    // The bar gets no parent, so it doesn't take on the unit's scale or turn with it; it follows
    // by position alone. It also isn't switched off along with the unit, so WhenDisabled has to
    // remove it.
    Node& bar = barTemplate->Clone(nullptr);
    healthBar = bar.Find<OverlayHealthScript>();
    if (healthBar)
        healthBar->Init(GetNode(), scaledMaxHealth);
}

void GuyController::DestroyHealthBar() {
    if (healthBar)
        healthBar->Die();
    healthBar = nullptr;
}

void GuyController::ClearLastLife() {
    // What an earlier life switched on must not follow the unit into this one.
    allowedOutside = false;
    // The routine is stopped before the flag is cleared, so it can't run on into the new life and
    // change the flag there.
    if (_invincibleRoutine.IsRunning())
        _invincibleRoutine.Stop();
    _invincibleRoutine = {};
    if (_isInvincible)
        SetIsInvincible(false);
    // Calls and routines still waiting from the last life would otherwise thaw or kill the unit in
    // the middle of this one.
    CancelCall("UnFreeze");
    CancelCall("FallDie");
    StopRoutine("Fall_CR");
    // A freeze that was cut short never reached its own thaw, so the animator and the boss script
    // are switched back on here.
    if (isFrozen || willFreeze) {
        isFrozen = willFreeze = false;
        if (_animator)
            _animator->SetEnabled(true);
        if (cuteBoss)
            cuteBoss->SetEnabled(true);
    }
    if (_freezeFX)
        _freezeFX->Destroy();
    _freezeFX = nullptr;
    _converting = false;
    if (_rigidbody) {
        // The body goes back to a moving one with the mass that PostInstantiate noted, whatever
        // the last life did to it.
        _rigidbody->SetKind(BodyKind::Dynamic);
        _rigidbody->SetMass(_templateMass);
    }
    if (_force)
        _force->SetEnabled(true);
    _paused = false;
    // Only bosses (from their levelling) and heroes carry a bar.
    if (!IsBoss && _guyType != GoodGuyType::GoodHero)
        DestroyHealthBar();
}

// Starts a new life on a unit that may be reused. Leftovers are cleared first, then movement, size
// and look are set, and health is filled from the scaledMaxHealth that is already there. Levels
// aren't computed here: a later SetLevels fills the health again and dresses the look anew.
void GuyController::ResetGuy() {
    ClearLastLife();
    // Normalized first so that the force below has exactly the length _maxSpeed: a direction of
    // (0, 2) becomes (0, 1), and with a speed of 3 the force is (0, 3).
    _defaultDir = Normalized(_defaultDir);
    birthPosition = GetNode().Position();
    state = GuyState::Running;
    _isDead = false;
    _stopTime = 0;
    SetForce(_defaultDir * _maxSpeed);
    _targetGuy = nullptr;
    _currentTarget = nullptr;
    _finalSprint = false;
    inMidBattleZone = nullptr;
    InHole = false;

    // A boss keeps the scale it has. The admin's size applies to regular units only, not to large
    // knights.
    if (!IsBoss)
        SetUnitScale(isLargeKnight ? LargeKnightSize : RegularKnightSize * AdminSize());
    if (_collider)
        _collider->SetTrigger(false);

    const bool useCute =
        IsBoss || KvGameGlobals::cuteBody || isLargeKnight || _guyType == GoodGuyType::GoodHero;
    // The pool is asked before the field is read, so currentAppearance takes the look the unit
    // holds after that call.
    GuyPoolManager::Instance().GetAppearance(*this, useCute);
    currentAppearance = useCute ? cuteAppearance : oldAppearance;

    if (IsBoss) {
        scaledMaxHealth *= KvPlayerData::GetBoost();
        // The boost has just raised the maximum, so an existing bar is started again; otherwise
        // its full mark would still be the old value.
        if (healthBar)
            healthBar->Init(GetNode(), scaledMaxHealth);
    }
    // Must come after the boost, or a boss would start its life below its maximum.
    SetHealth(scaledMaxHealth);
    _lastHealth = scaledMaxHealth;
    OnReset();
    if (cuteBoss)
        cuteBoss->Init();
    if (currentAppearance)
        currentAppearance->Setup(attackLevel, defenseLevel, IsGood(), cuteBoss != nullptr);
    if (IsGood())
        if (SoundManager* sound = SoundManager::Instance())
            sound->Grow(*this);
    // The bow's motion sits on the bow's parent node. It is looked up on each reset because the
    // unit may be wearing another look by now.
    if (isArcher && currentAppearance && currentAppearance->bow && currentAppearance->bow->GetNode().Parent())
        archerAnim = currentAppearance->bow->GetNode().Parent()->Find<ArcherAnim>();
}

float GuyController::AdminSize() const {
    const AdminSettingsView* admin = AdminSettingsView::view;
    if (!admin)
        return 1;
    // Each side has its own override, which counts only once it has been changed; until then the
    // factor is 1.
    const AdminSettingsView::OverrideButton& size = IsGood() ? admin->guySizeButton : admin->badGuySizeButton;
    return size.changed ? size.value : 1;
}

void GuyController::SetUnitScale(float scale) {
    GetNode().SetLocalScale(scale);
    // A spawn animation has a target scale of its own, so it is told the new one as well.
    if (SpawnAnimation* pop = GetNode().Find<SpawnAnimation>())
        pop->Retarget(Vec3(scale));
}

// Promotes a unit that already has its stats: the new maximum comes from maxHealth, and the unit
// is healed to it. The flag outlasts ResetGuy, so later lives keep the large size until something
// else clears it.
void GuyController::BecomeLargeKnight() {
    isLargeKnight = true;
    scaledMaxHealth = maxHealth * LargeKnightHealthScale;
    SetHealth(scaledMaxHealth);
    SetUnitScale(LargeKnightSize);
}

void GuyController::BecomeHero(const Power& power) {
    // The type also tells ClearLastLife to leave the hero's bar in place.
    _guyType = GoodGuyType::GoodHero;
    SetUnitScale(power.GetHeroSettings().heroScale);
    scaledMaxHealth = maxHealth * power.CurrentHealthMultiplier();
    SetHealth(scaledMaxHealth);
    // Comes after the new maximum, which the bar takes as its full mark.
    CreateHealthBar();
    // Multiplies the attack as it stands, so this method should run once per levelling; a second
    // call would raise the attack again, while health would start over from maxHealth.
    attack *= power.CurrentDamageMultiplier();
}

void GuyController::FinalBattleStarts() {
    if (IsBoss || !LevelManager::instance || !LevelManager::instance->bossLevel)
        return;
    _lastHealth = _currentHealth;
    // On a boss level each ordinary unit's health is drawn anew between nothing and double: a unit
    // with 10 ends up between 0 and 20. This spreads out the deaths in crowds whose units would
    // otherwise be equally strong.
    SetHealth(Random::Range(0.f, 2 * _currentHealth));
    _lastHealth = _currentHealth;
}

// Looks up the parts that the other methods use, so it has to run before the first ResetGuy. Any
// part may be missing, which is why its users test for null.
void GuyController::PostInstantiate() {
    _animator = GetNode().Find<GuyAnimator>();
    _force = GetNode().Find<ConstantForce>();
    _rigidbody = GetNode().Find<Rigidbody>();
    // The first collider that isn't a trigger counts as the body; triggers belong to area attacks.
    // ResetGuy later makes sure that this one isn't left as a trigger.
    for (Collider* collider : GetNode().AllInChildren<Collider>(Search::All))
        if (!collider->IsTrigger()) {
            _collider = collider;
            break;
        }
    if (_rigidbody)
        _templateMass = _rigidbody->Mass();
    SetHealth(maxHealth);
    _lastHealth = maxHealth;
}

// Makes this unit a bare pattern for copying by taking both looks off it; a copy gets its look
// from the pool in ResetGuy.
void GuyController::StripForPattern() {
    for (Ref<AppearanceScript>* look : {&cuteAppearance, &oldAppearance}) {
        if (*look) {
            Node& node = (*look)->GetNode();
            // Out of the pattern at once, so that copies made this frame don't carry it.
            node.SetParent(GetNode().Parent(), Keep::Local);
            node.Destroy();
        }
        *look = nullptr;
    }
    cuteBoss = nullptr;
}

template class Registered<GuyController>;

} // namespace fortsack
