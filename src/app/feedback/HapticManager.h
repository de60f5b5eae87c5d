#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The run's haptics. Only what the level's clear calls is here so far.
class HapticManager : public Component {
public:
    /// Forgets what the level asked for; there is nothing pending without haptics.
    static void CleanUp() {}
};

} // namespace fortsack
