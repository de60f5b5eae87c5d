#pragma once

#include <boost/describe/enum.hpp>

namespace fortsack {

/// The visual themes of levels; a theme's name selects its enemy templates.
BOOST_DEFINE_ENUM_CLASS(ThemeType, Basic, Desert, Viking, Snowy, Plastic, Nice, Pointy, Golden)

/// The theme of the level being played.
struct ThemeManager {
    static inline ThemeType theme = ThemeType::Basic;
};

} // namespace fortsack
