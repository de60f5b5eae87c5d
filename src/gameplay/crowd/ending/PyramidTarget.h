#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;

/// A standing spot on a floor of the staircase; the floor hands spots out front to back.
class PyramidTarget : public Component {
public:
    /// Marks the spot taken by the unit.
    void RunToTarget(GuyController& guy);
    /// The unit moves on from the spot, which is free again.
    void LeaveTarget(GuyController& guy);

    /// The spot's place in its floor's list.
    int index = 0;
    bool taken = false;
};

} // namespace fortsack
