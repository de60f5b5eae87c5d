#pragma once

#include "engine/core/EnumNames.h"

namespace fortsack {

/// The haptic presets that content and gameplay ask for.
BOOST_DEFINE_ENUM_CLASS(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
                        HeavyImpact, RigidImpact, SoftImpact)

/// Plays a preset on the device, the firm and soft impacts as the nearest it has.
void PlayHaptic(HapticTypes type);

} // namespace fortsack
