#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The finger on the sand. So far only the events others listen to.
class TouchManager : public Component {
public:
    /// A touch began inside the input's boundaries.
    Event<> OnTouchDown;
    /// That touch ended.
    Event<> OnTouchUp;
};

} // namespace fortsack
