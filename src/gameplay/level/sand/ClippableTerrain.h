#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace fortsack {

class IClip;

/// The terrain object whose place anchors the cutters' path units. Only what level building calls is here
/// so far.
class ClippableTerrain : public Component {
public:
    static inline Ref<ClippableTerrain> instance;

    void Wake() override { instance = this; }

    /// The x and y of its place in the world.
    Vec2 GetPosition() const { return Vec2(GetNode().Position()); }
    /// Shapes cut themselves when they are initialised, so there is nothing left to do; always false.
    bool ExecuteClip(IClip& /*shape*/, int /*fingerId*/) { return false; }
    /// The sand is laid afresh by each build, so there is nothing to reset.
    void ResetBlocks() {}
};

} // namespace fortsack
