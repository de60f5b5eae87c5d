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
/// others do), and the solver's effort. The world reads it once, when it is made.
class PhysicsSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    void Loaded() override;

    std::vector<LayerExclusion> ignore;
    int velocityIterations = 8;
    int positionIterations = 3;
};

} // namespace fortsack
