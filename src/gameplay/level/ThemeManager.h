#pragma once

#include <boost/describe/enum.hpp>

namespace fortsack {

/// The visual themes of levels; a theme's name also selects its enemy templates.
BOOST_DEFINE_ENUM_CLASS(ThemeType, Basic, Desert, Viking, Snowy, Plastic, Nice, Pointy, Golden)

/// Chooses the look of each level and paints the shared materials of the sand, bushes, floor and walls.
/// Until levels have themes, every level keeps the basic look that the materials are authored in.
class ThemeManager {
public:
    /// Whether the current theme grows bushes along the cut edges; the basic look does.
    static bool ThemeHasBushTexture() { return true; }
    /// The theme of the current level.
    static inline ThemeType theme = ThemeType::Basic;
};

} // namespace fortsack
