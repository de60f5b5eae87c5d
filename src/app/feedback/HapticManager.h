#pragma once

#include "app/feedback/HapticTypes.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The run's haptics; `instance` is empty until the run scene has one.
class HapticManager : public Component {
public:
    static inline Ref<HapticManager> instance;

    /// Asks for a preset to play.
    virtual void Vibrate(HapticTypes type) = 0;
    /// Forgets what the level asked for, at every level's clear.
    virtual void CleanUp() {}
};

} // namespace fortsack
