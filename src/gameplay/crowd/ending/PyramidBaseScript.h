#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class PyramidTarget;

/// One floor of the staircase: it hands its standing spots to the soldiers that arrive, and sends the whole
/// crowd climbing onto a large knight or hero that reaches it.
class PyramidBaseScript : public Component {
public:
    /// Arriving units share the last spot with this much sideways scatter either way.
    static constexpr float LastSpotScatter = 0.15f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void TriggerEnter(Collider& other) override;

    /// The floor a unit sent to a spot of this one stands on.
    int nextFloorNumber = 0;
    /// The free spots, in child order; the last one stays and takes every later unit.
    std::vector<Ref<PyramidTarget>> targetList;
    Ref<PyramidTarget> firstTarget;
};

} // namespace fortsack
