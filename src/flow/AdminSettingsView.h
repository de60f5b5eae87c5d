#pragma once

#include "engine/math/Color.h"

#include <optional>

namespace fortsack {

/// The admin screen's overrides. Only those level building and themes read are here so far; without the
/// admin screen none of them is on.
class AdminSettingsView {
public:
    /// The self-playing override, which lets the final battle hold a single enemy.
    static bool SelfPlaying() { return false; }
    /// The theme index that the admin screen forces, when its override is on.
    static std::optional<int> ThemeOverride() { return std::nullopt; }
    /// A colour that the admin screen forces for one of the theme's materials, when its override is on.
    static std::optional<Color> ColorOverride(int /*themeColor*/) { return std::nullopt; }
};

} // namespace fortsack
