#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Spawner;

/// A section's group of unit pickups, which the section counts and switches back on for a new level.
class SpawnZone : public Component {
public:
    /// The pickups among the zone's children, found on first use.
    const std::vector<Ref<Spawner>>& Spawns();
    int SpawnsCount() { return static_cast<int>(Spawns().size()); }
    /// Switches every pickup of the zone back on.
    void ResetSpawners();

private:
    std::vector<Ref<Spawner>> _spawns;
    bool _found = false;
};

} // namespace fortsack
