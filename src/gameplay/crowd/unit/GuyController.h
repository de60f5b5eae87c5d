#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class GuySoundScript;

/// A soldier of either side. So far only the voice that the sound service lends it.
class GuyController : public Component {
public:
    /// The pooled voice lent to this unit, or none.
    Ref<GuySoundScript> guySound;
};

} // namespace fortsack
