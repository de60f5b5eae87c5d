#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// A pickup on the track that adds a unit to the crowd. So far only its spawn event.
class Spawner : public Component {
public:
    /// Raised whenever any spawner adds its unit.
    static inline Event<> OnSpawn;
};

} // namespace fortsack
