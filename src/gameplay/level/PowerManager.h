#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class Power;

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

    /// The power of the level; none while no power is authored.
    const Power* CurrentPower() const { return nullptr; }
};

} // namespace fortsack
