#pragma once

#include "engine/math/Math.h"
#include "engine/scene/LifeRef.h"

#include <optional>
#include <vector>

namespace fortsack {

class GuyController;
class Node;
class PowerData;
struct HeroSettings;

/// The power object of one level, made from its `PowerData`. It is enabled at every battle of the level with
/// the battle's enemies, hears every contact of one of ours with an enemy, and ticks every frame. The base
/// only sets the battle's budget of attacks: a share of the enemies, scaled in survival by the power boost.
class Power {
public:
    explicit Power(const PowerData& powerData) : _powerData(&powerData) {}
    virtual ~Power() = default;

    /// A battle begins against these enemies.
    virtual void OnPowerEnabled(const std::vector<GuyController*>& enemies);
    /// One of ours touched an enemy.
    virtual void OnEnemyHit(GuyController& /*good*/, GuyController& /*bad*/) {}
    virtual void Tick() {}

    /// The power's stored level, 1 until one is stored.
    int CurrentLevel() const;
    const HeroSettings& GetHeroSettings() const;
    /// Applied to a hero's maximum health, at the power's current level.
    float CurrentHealthMultiplier() const;
    /// Applied to a hero's attack, at the power's current level.
    float CurrentDamageMultiplier() const;
    /// A unit's contact effect is over: it may carry another.
    void RemoveGuy(GuyController& guy);

    /// The units of the list still worth striking: alive, on screen and not frozen.
    static std::vector<GuyController*> GetEnemiesToTarget(const std::vector<LifeRef<GuyController>>& units);

    const PowerData& Data() const { return *_powerData; }
    int RemainingAttacks() const { return _remainingAttacks; }

protected:
    /// The enemy that a tick attack strikes now, if one is due and the budget allows it: drawn among the
    /// targets, with one attack spent and the next tick drawn from `rateRange`. None while there is no
    /// target, which spends nothing.
    GuyController* TakeTickTarget();
    /// A new effect from its template, placed in the world's decoration, which the level's clearing empties.
    static Node* PlaceEffect(const char* path, Vec3 position);
    /// Rain over the battle, from the engaged enemy nearest the world's origin; none once they are all gone.
    void Rain();
    /// A boulder halfway between the two, rolling from the thrower towards the target, and the dust where
    /// it was thrown.
    static void ThrowBoulder(Vec3 from, Vec3 to);

    const PowerData* _powerData;
    std::vector<LifeRef<GuyController>> _enemies;
    float _enemyCount = 0;
    /// The units that carry a running contact effect; only the crowd's contact powers keep it.
    std::optional<std::vector<LifeRef<GuyController>>> _guysWithPower;
    int _remainingAttacks = 0;
    float _lastContactTime = -1;
    bool _tickActive = false;
    float _nextTick = -1;
};

/// A power that the level's hero wields.
class PowerHero : public Power {
public:
    using Power::Power;

    /// The level's hero, if it still has one.
    GuyController* CurrentHero() const;
};

} // namespace fortsack
