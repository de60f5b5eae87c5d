#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class GuyController;

/// A place on a pyramid of units at the level end. Only what units call is here so far.
class PyramidTarget : public Component {
public:
    /// The unit has reached the top and leaves the place.
    virtual void LeaveTarget(GuyController& guy) = 0;
};

} // namespace fortsack
