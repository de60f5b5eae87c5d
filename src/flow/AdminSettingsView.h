#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The admin screen of the run. So far only the overrides that player data reads: none is active while the
/// screen doesn't exist.
class AdminSettingsView : public Component {
public:
    /// An override of a level: whether it is active, and the level it sets.
    struct OverrideButton {
        bool changed = false;
        int index = 0;
    };

    void Wake() override { view = this; }

    static inline Ref<AdminSettingsView> view;

    OverrideButton attackButton;
    OverrideButton defenseButton;
    OverrideButton addedGuysButton;
    OverrideButton selfPlayingButton;
};

} // namespace fortsack
