#pragma once

#include "engine/render/FlatGeometry.h"

namespace fortsack {

/// Everything that one frame draws, which the engine fills and the host draws: the world first, then the
/// world's labels, then the UI on top.
struct DrawList {
    /// Labels and other flat things placed in the world, drawn after the meshes with depth testing.
    FlatGeometry world;
    /// The UI, in view pixels from the bottom left corner, drawn last and in order.
    FlatGeometry ui;

    void Clear() {
        world.Clear();
        ui.Clear();
    }
};

} // namespace fortsack
