#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// A power's rolling boulder. Only what units read is here so far.
class BoulderScript : public Component {
public:
    /// The share of an enemy's base health that a hit takes.
    virtual float DamagePercent() const = 0;
};

} // namespace fortsack
