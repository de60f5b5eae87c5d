#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace fortsack {

/// Layers that don't meet one layer. In content: {"layer": "Guy", "with": ["Gem", "Hidden"]}.
struct LayerExclusion {
    int layer = 0;
    LayerMask with;
};

template <>
struct Codec<LayerExclusion> {
    static void Read(const Reader& reader, LayerExclusion& value);
};

/// The data asset "Settings/Physics": the collision matrix, as the pairs of layers that don't collide (all
/// others do), the solver's effort and when a step may go without continuous collision. The world reads it
/// once, when it is made.
class PhysicsSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    void Loaded() override;

    std::vector<LayerExclusion> ignore;
    int velocityIterations = 8;
    int positionIterations = 3;
    /// In world units: a step in which no moving body can travel farther than this skips the search for
    /// times of impact, which otherwise runs for every pair of a dynamic body and a static or kinematic one,
    /// resting or not. 0 searches in every step. Kept below the radius of the smallest moving body, a body
    /// meets any wall, however thin, before its centre reaches the wall's middle, so discrete steps can't
    /// pass it through.
    float discreteTravel = 0;
};

} // namespace fortsack
