#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class IClip;

/// The terrain object whose place anchors the cutters' path units; it stands at the sand's lower left
/// corner, so that cutters and cells agree.
class ClippableTerrain : public Component {
public:
    static inline Ref<ClippableTerrain> instance;

    void Wake() override { instance = this; }

    /// The x and y of its place in the world.
    Vec2 GetPosition() const;
    /// Shapes cut themselves when they are initialised, so there is nothing left to do; always false.
    bool ExecuteClip(IClip& shape, int fingerId);
    /// The sand is laid afresh by each build, so there is nothing to reset.
    void ResetBlocks() {}
};

} // namespace fortsack
