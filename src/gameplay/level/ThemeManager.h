#pragma once

namespace fortsack {

/// Chooses the look of each level and paints the shared materials of the sand, bushes, floor and walls.
/// Until levels have themes, every level keeps the basic look that the materials are authored in.
class ThemeManager {
public:
    /// Whether the current theme grows bushes along the cut edges; the basic look does.
    static bool ThemeHasBushTexture() { return true; }
};

} // namespace fortsack
