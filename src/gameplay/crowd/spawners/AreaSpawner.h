#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The disc in the start section where the level's starting crowd appears. The hero of the hero mode is
/// not spawned here yet.
class AreaSpawner : public Component {
public:
    /// The spawner of the current start section, published when it wakes.
    static inline Ref<AreaSpawner> instance;
    /// The size of the starting crowd.
    static inline int count = 0;

    void Describe(Fields& fields) override;
    void Wake() override;

    /// Puts the level's starting crowd of `count` good units into play, spread over the spawn disc.
    void Spawn();
    /// Sets `count` for the player's test group; outside the incremental group the authored count stays.
    static void SetupIncremental();

private:
    int _count = 20;
};

} // namespace fortsack
