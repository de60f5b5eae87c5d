#pragma once

#include "engine/core/EnumNames.h"

namespace fortsack {

/// The haptic presets that content and gameplay ask for.
BOOST_DEFINE_ENUM_CLASS(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
                        HeavyImpact, RigidImpact, SoftImpact)

} // namespace fortsack
