#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// A group of unit pickups in a section. Only what sections call is here so far.
class SpawnZone : public Component {
public:
    /// Switches the zone's pickups back on for a new level.
    void ResetSpawners();
    /// How many pickups it holds.
    int SpawnsCount() const;
};

} // namespace fortsack
