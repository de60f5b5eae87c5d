#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The camera that follows the front of the crowd. Only what level building sets is here so far.
class CrowdFollow : public Component {
public:
    static inline Ref<CrowdFollow> instance;

    void Wake() override { instance = this; }

    /// Switches to the final battle's framing; every build starts without it.
    bool finalBattleStarted = false;
};

} // namespace fortsack
