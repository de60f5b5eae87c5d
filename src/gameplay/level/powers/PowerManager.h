#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;
class Power;

/// What a mission counts.
enum class MissionType { Kills = 0, Gems = 1, Days = 2, Drowned = 3 };

/// The powers of the run. Only what units call is here so far; a game without powers has no current power,
/// forwards no contacts and counts no missions.
class PowerManager : public Component {
public:
    /// The scene's power manager, when there is one.
    static inline Ref<PowerManager> instance;
    void Wake() override { instance = this; }

    /// The active power, or null.
    Power* CurrentPower() const { return nullptr; }
    /// Tells the current power that a good unit touched an enemy.
    void EnemyContact(GuyController& good, GuyController& bad);
    /// Adds to the unlock missions of that type.
    void IncrementMissionProgress(MissionType type, int increment);
};

} // namespace fortsack
