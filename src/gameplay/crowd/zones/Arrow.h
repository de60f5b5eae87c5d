#pragma once

#include "engine/scene/Component.h"
#include "gameplay/crowd/unit/GuyTypes.h"

namespace fortsack {

class GuyController;

/// An archer's arrow. Only what units use is here so far: it is marked with the faction of the unit it was
/// shot at.
class Arrow : public Component {
public:
    /// Sends the arrow towards the target.
    virtual void Init(GuyController& target) = 0;
    Faction faction = Faction::Good;
};

} // namespace fortsack
