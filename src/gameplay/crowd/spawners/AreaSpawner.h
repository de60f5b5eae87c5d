#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The disc in the start section where the level's starting crowd appears. Only what level building reads
/// is here so far; the crowd itself comes with the units.
class AreaSpawner : public Component {
public:
    /// The spawner of the current start section, published when it wakes.
    static inline Ref<AreaSpawner> instance;
    /// The size of the starting crowd.
    static inline int count = 0;

    void Describe(Fields& fields) override;
    void Wake() override;

    /// Sets `count` for the player's test group; outside the incremental group the authored count stays.
    static void SetupIncremental();

private:
    int _count = 20;
};

} // namespace fortsack
