#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class Node;

/// The camera that follows the front of the crowd. It learns where the fingers were when they all lifted.
class CrowdFollow : public Component {
public:
    static inline Ref<CrowdFollow> instance;

    void Wake() override { instance = this; }

    /// Screen point of the last digging touch.
    Vec2 lastTouchPos{0};
    /// Its point on the sand's surface.
    Vec3 lastTouchWorldPos{0};
    /// Where the level ends, handed over by the final zone.
    Ref<Node> endLevelMarker;
    /// Switches to the final battle's framing; every build starts without it.
    bool finalBattleStarted = false;

    /// Turns to the finish once the final zone is conquered; the camera keeps following the crowd, which is
    /// what it does until its finish view is built.
    void StartPyramidEnding() {}
};

} // namespace fortsack
