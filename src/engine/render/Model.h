#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace fortsack {

/// The shapes that models are made of. Up is -z, as in the world. Box, sphere, capsule and cone fill the box
/// from -0.5 to 0.5 before their part's scale; lathe and extrusion stand on z = 0 and rise to -z.
BOOST_DEFINE_ENUM_CLASS(ModelShape, Box, Sphere, Capsule, Cone, Lathe, Extrusion)

/// A model written as coloured shapes (content/Models/*.json), baked into one flat-shaded mesh when it loads:
///
///     {"type": "Model", "parts": [
///         {"shape": "Sphere", "position": [0, 0, -0.7], "scale": 0.5, "color": "#2F8CFF"},
///         {"shape": "Box", "round": 0.05, "scale": [0.4, 0.3, 0.5], "color": "#F2C265"}]}
class Model : public Mesh {
public:
    struct Part {
        ModelShape shape = ModelShape::Box;
        Vec3 position;
        /// In degrees, as `Euler` takes them.
        Vec3 rotation;
        Vec3 scale{1};
        Color color;
        /// Around the axis of round shapes; a box's rounding steps.
        int segments = 8;
        /// Box: the radius of its rounded edges, in the model's units; 0 for sharp ones (12 triangles).
        float round = 0;
        /// Cone: the radius of its top, as a share of the base's; 0 for a point.
        float top = 0;
        /// Lathe: points of the outline that turns about the z axis, each (radius, height), from the bottom.
        std::vector<Vec2> profile;
        /// Extrusion: the corners of a flat shape in x and y, which rises by 1.
        std::vector<Vec2> outline;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Loaded() override;

    /// Replaces the mesh with the parts, baked. Throws `std::invalid_argument` on a part that makes no shape.
    void Bake();

    std::vector<Part> parts;
};

} // namespace fortsack
