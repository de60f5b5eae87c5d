#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The settings screen. Only the sound flag that unit voices read is here so far; without the screen the
/// game sounds.
class SettingsView : public Component {
public:
    void Wake() override { view = this; }

    /// The settings screen of the run scene.
    static inline Ref<SettingsView> view;
    bool soundOn = true;
};

} // namespace fortsack
