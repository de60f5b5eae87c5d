#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class GuyController;

/// What a power's unlock mission counts.
enum class MissionType { Days = 2, Drowned = 3 };

/// The element powers of the run. So far only the mission counting that services call: with no power
/// authored yet, there is no mission to advance.
class PowerManager : public Component {
public:
    /// The run's power manager, found in the scenes; null when none is loaded.
    static PowerManager* Instance();

    /// Adds to the unlock mission of every available power whose mission counts `type`.
    void IncrementMissionProgress(MissionType type, int increment);
    /// Turns the current power against the final zone's enemies; there is none until powers are authored.
    void BattleInit(const std::vector<GuyController*>& enemies, float enemyCount);
};

} // namespace fortsack
