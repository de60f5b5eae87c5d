#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

namespace fortsack {

/// How a mesh's surface looks: a colour that multiplies the vertex and instance colours, and how light
/// treats it. Shared by every renderer that names it, so changing one changes them all.
class Material : public Asset {
public:
    void Describe(Fields& fields) override;

    Color color;
    /// Added after lighting, so that a surface seems to glow.
    Color emission = {0, 0, 0, 1};
    /// Ignores the sun, the ambient light and shadows: the colour shows as it is.
    bool unlit = false;
    /// Blended, drawn after the opaque meshes from back to front, and never in the depth buffer.
    bool transparent = false;
    bool castsShadow = true;
    bool receivesShadow = true;

    /// A lit, white, opaque material, for renderers that name none.
    static const Material& Default();
};

} // namespace fortsack
