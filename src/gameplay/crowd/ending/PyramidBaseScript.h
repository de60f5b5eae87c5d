#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class GrowthEffectorTheme;
class GuyController;
class PyramidTarget;

/// One floor of the staircase: it hands its standing spots to the soldiers that arrive, and sends the whole
/// crowd climbing onto a large knight or hero that reaches it.
class PyramidBaseScript : public Component {
public:
    /// Arriving units share the last spot with this much sideways scatter either way, unless the floor says.
    static constexpr float DefaultLastSpotScatter = 0.15f;
    /// Large knights and heroes stand this far apart from the first spot on, so many across the step and
    /// then a row further up it.
    static constexpr float BigOneSpacing = 0.8f;
    static constexpr int BigOnesPerRow = 5;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void TriggerEnter(Collider& other) override;

    /// Where the big unit in that place of arrival stands, from the first spot: along the step from it, then
    /// up the track.
    static Vec3 BigOneOffset(int slot);

    /// The floor's colours, by its multiplier.
    std::shared_ptr<GrowthEffectorTheme> theme;
    int multiplier = 1;
    Color sourceColor = Color::Hex(0xFFFFFF);
    /// The floor a unit sent to a spot of this one stands on.
    int nextFloorNumber = 0;
    /// How far either way of the last spot the units sharing it stand, across and along the track: the top
    /// floor spreads its crowd over the step, where the lower floors pass theirs on.
    Vec2 lastSpotScatter{DefaultLastSpotScatter, 0};
    /// The free spots, in child order; the last one stays and takes every later unit.
    std::vector<Ref<PyramidTarget>> targetList;
    Ref<PyramidTarget> firstTarget;

private:
    /// The big unit's place in the order of arrival, the same each time it comes back into the trigger.
    int BigOneSlot(GuyController& guy);

    std::vector<Ref<GuyController>> _bigOnes;
};

} // namespace fortsack
