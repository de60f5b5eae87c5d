#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace fortsack {

/// A paint-like decal left on the ground where a unit died, until the level is cleared. Only what the
/// level's clear needs is here so far.
class BloodSplat : public Component {
public:
    static constexpr std::string_view PoolName = "Units/BloodSplat";
};

} // namespace fortsack
