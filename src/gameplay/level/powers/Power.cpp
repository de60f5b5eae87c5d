/*
 * Holds the machinery that the powers share: the budget set as a battle begins, the choice of a
 * target for timed attacks, the record of contact carriers and the placing of effects. Enabling
 * stores the enemies as life references, which later calls filter anew, so units that have gone
 * drop out by themselves. Multipliers and settings are read through the power's data at each call,
 * so a level change takes effect at once.
 */
#include "gameplay/level/powers/Power.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/powers/PowerData.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

void Power::OnPowerEnabled(const std::vector<GuyController*>& enemies) {
    _enemies.assign(enemies.begin(), enemies.end());
    _enemyCount = static_cast<float>(_enemies.size());
    if (KvGameManager::isSurvival)
        _enemyCount = SurvivalScreen::PowerBoostShare() * _enemyCount;
    // Rounding up gives any positive share at least one attack: 0.3 of 7 enemies is 2.1, so 3
    // attacks. With a survival boost of 0.5 the count is 3.5, the share 1.05 and the budget 2. No
    // enemies give no attacks.
    _remainingAttacks = static_cast<int>(std::ceil(_powerData->enemiesHitPercentage * _enemyCount));
}

int Power::CurrentLevel() const {
    return _powerData->CurrentLevel();
}

const HeroSettings& Power::GetHeroSettings() const {
    return _powerData->heroSettings;
}

float Power::CurrentHealthMultiplier() const {
    return GetHeroSettings().HeroHealthMultiplierAtLevel(CurrentLevel());
}

float Power::CurrentDamageMultiplier() const {
    return GetHeroSettings().HeroDamageMultiplierAtLevel(CurrentLevel());
}

// Does nothing for a power that keeps no carrier list.
void Power::RemoveGuy(GuyController& guy) {
    if (!_guysWithPower)
        return;
    // A unit whose life ended is dropped too: its next life carries nothing.
    std::erase_if(*_guysWithPower, [&guy](const LifeRef<GuyController>& held) {
        const GuyController* carrier = held;
        return !carrier || carrier == &guy;
    });
}

// The result holds plain pointers, meant for use at once. Keep the units as `LifeRef` if they must
// outlast the call.
std::vector<GuyController*> Power::GetEnemiesToTarget(const std::vector<LifeRef<GuyController>>& units) {
    std::vector<GuyController*> targets;
    // A unit being converted is changing sides: striking or converting it again would waste an attack.
    for (const LifeRef<GuyController>& unit : units)
        if (GuyController* guy = unit;
            guy && !guy->IsDead() && guy->IsVisible() && !guy->isFrozen && !guy->IsConverting())
            targets.push_back(guy);
    return targets;
}

GuyController* Power::TakeTickTarget() {
    // The initial `_nextTick` of -1 makes the first attack due at once, unless a derived power
    // sets a later time.
    if (_remainingAttacks <= 0 || Time::Now() < _nextTick)
        return nullptr;
    const std::vector<GuyController*> targets = GetEnemiesToTarget(_enemies);
    // Leaving before the timer is touched keeps the attack due, so it strikes in the first frame
    // that offers a target.
    if (targets.empty())
        return nullptr;
    --_remainingAttacks;
    GuyController* target =
        targets[static_cast<std::size_t>(Random::Range(0, static_cast<int>(targets.size())))];
    // At time 20 with a range of 1 to 3, the next attack falls due between 21 and 23.
    _nextTick = Time::Now() + Random::Range(_powerData->rateRange.min, _powerData->rateRange.max);
    return target;
}

Node* Power::PlaceEffect(const char* path, Vec3 position) {
    PrefabManager* prefabs = PrefabManager::instance;
    Node* effect = prefabs ? prefabs->GetNewInstance(path) : nullptr;
    if (!effect)
        return nullptr;
    const WorldObject* world = WorldObject::instance;
    // The parent is set before the position, so the position asked for is the last one applied.
    // Without a world, the effect has no parent.
    effect->SetParent(world ? world->bushParentNode.Get() : nullptr);
    effect->SetPosition(position);
    return effect;
}

GuyController* PowerHero::CurrentHero() const {
    const LevelManager* level = LevelManager::instance;
    return level ? level->CurrentHero.Get() : nullptr;
}

} // namespace fortsack
