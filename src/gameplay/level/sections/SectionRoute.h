#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

/// The channel that wins a section, as its author means it to be dug: points in the section's own
/// coordinates, from its foot to its top. The game never reads it; it is kept with the section so that the
/// way through is written down beside the gates and traps it threads.
class SectionRoute : public Component {
public:
    void Describe(Fields& fields) override;
    /// Every point lies within the track's width, where a finger can dig.
    void Check() const override;

    /// The route's points, in the section's coordinates; empty where the section comes pre-dug.
    const std::vector<Vec2>& Points() const { return _points; }

private:
    std::vector<Vec2> _points;
};

} // namespace fortsack
