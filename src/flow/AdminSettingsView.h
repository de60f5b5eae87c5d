#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The admin screen of the run, for making recordings and tests of the game. So far only the overrides that
/// other code reads: outside the creatives mode they are all off at every start, and until the admin screen
/// is in the game nothing turns them on.
class AdminSettingsView : public Component {
public:
    /// An override of a level: whether it is active, and the level it sets.
    struct OverrideButton {
        bool changed = false;
        int index = 0;
        /// The overriding value of an option that is not a level, such as a size.
        float value = 1;
    };

    void Wake() override { view = this; }

    static inline Ref<AdminSettingsView> view;

    /// Shows a finger marker under the touch.
    static inline bool fingerButton = false;

    /// Forces the level of that index.
    OverrideButton levelButton;
    OverrideButton attackButton;
    OverrideButton defenseButton;
    OverrideButton addedGuysButton;
    /// Lets the game play itself, restarting a level that stalls.
    OverrideButton selfPlayingButton;
    /// Size factors of the crowd's and the enemies' soldiers.
    OverrideButton guySizeButton;
    OverrideButton badGuySizeButton;
    /// The colours of each side's blood.
    Color guyColor = Color::Hex(0x2F8CFF);
    Color badGuyColor = Color::Hex(0xF0443A);
    /// Puts the run camera low over the track, for recordings.
    OverrideButton cameraAngleButton;
    /// Sets the size of the starting crowd to its value.
    OverrideButton guyArmyButton;
    /// Forces the theme of that index.
    OverrideButton themeButton;

    /// An override of one of the theme's colours.
    struct ColorButton {
        bool changed = false;
        Color color;
    };
    ColorButton grassTopColorButton;
    ColorButton grassEdgeColorButton;
    ColorButton bushColorButton;
    ColorButton floorColorButton;
    ColorButton backGroundColorButton;
    ColorButton wallColorButton;
    /// Puts the boss of the theme in `index` into every final zone.
    OverrideButton bossButton;
    /// Fields `value` enemies in every final zone.
    OverrideButton badGuyArmyButton;
};

} // namespace fortsack
