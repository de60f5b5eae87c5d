#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class GuyController;
class Power;

/// The element powers, stored by number.
enum class PowerType {
    none = 0,
    earth = 1,
    wind = 2,
    fire = 3,
    ice = 4,
    lightning = 5,
    water = 6,
    magnet = 7
};

/// What a power's unlock mission counts.
enum class MissionType { Grass = 0, Level = 1, Days = 2, Drowned = 3, Snowy = 4, Bosses = 5, Bonus = 6 };

/// The element powers of the run and the missions that unlock them. So far only what the sand, the units,
/// the level and the analytics call: with no power authored yet, there is no power to act and no mission to
/// advance.
class PowerManager : public Component {
public:
    /// The run's power manager, found in the scenes; null when none is loaded.
    static PowerManager* Instance();

    /// Adds to the unlock mission of every available power whose mission counts `type`.
    static void IncrementMissionProgress(MissionType type, int increment);

    /// Tells the current power that a good unit touched an enemy; without a power there is none to tell.
    static void EnemyContact(GuyController& good, GuyController& bad);

    /// A battle began against these enemies: the current power would be set on them; without a power
    /// there is none to start.
    void BattleInit(const std::vector<GuyController*>& /*enemies*/, float /*enemyCount*/) {}

    /// The power of the level; none while no power is authored.
    const class Power* CurrentPower() const { return nullptr; }

    /// The selected power, as the player's choice is stored; none until one is chosen.
    PowerType Power() const;

    /// Whether the selected power brings its hero; no power has one yet.
    bool IsHeroEnabled() const { return false; }
};

} // namespace fortsack
