#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The camera that follows the front of the crowd. It learns where the fingers were when they all lifted.
class CrowdFollow : public Component {
public:
    static inline Ref<CrowdFollow> instance;

    void Wake() override { instance = this; }

    /// Screen point of the last digging touch.
    Vec2 lastTouchPos{0};
    /// Its point on the sand's surface.
    Vec3 lastTouchWorldPos{0};
    /// Switches to the final battle's framing; every build starts without it.
    bool finalBattleStarted = false;
};

} // namespace fortsack
