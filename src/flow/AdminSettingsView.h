#pragma once

#include "engine/core/Ref.h"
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
        /// The amount it sets, where it sets one.
        float value = 0;
    };

    void Wake() override { view = this; }

    static inline Ref<AdminSettingsView> view;

    /// Shows a finger marker under the touch.
    static inline bool fingerButton = false;

    OverrideButton attackButton;
    OverrideButton defenseButton;
    OverrideButton addedGuysButton;
    /// Lets the game play itself, restarting a level that stalls.
    OverrideButton selfPlayingButton;
    /// Puts the boss of the theme in `index` into every final zone.
    OverrideButton bossButton;
    /// Fields `value` enemies in every final zone.
    OverrideButton badGuyArmyButton;
};

} // namespace fortsack
