#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The level's diggable sand. Only what level building calls is here so far; the cells come with the
/// digging work.
class DiggableSand : public Component {
public:
    static inline Ref<DiggableSand> instance;

    void Wake() override { instance = this; }

    /// Lays a fresh grid of sand for a new level.
    void BuildSand() {}
    /// Lets the level's cells go of what they hold; the level's clear destroys the cells themselves.
    void CleanUp() {}
};

} // namespace fortsack
