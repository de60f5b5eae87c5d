#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class Camera;
class Material;
class Mesh;
template <class>
struct RenderList;

/// Draws a mesh at its node, in a material, tinted by its own colour. Renderers of one mesh and material are
/// drawn together in one call.
class MeshRenderer : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Shared with whoever else draws it; null draws nothing.
    std::shared_ptr<Mesh> mesh;
    /// Null stands for `Material::Default()`.
    std::shared_ptr<Material> material;
    /// This renderer's tint, which multiplies the material's colour.
    Color color;

    const Material& GetMaterial() const;
    /// The box around the mesh where the node has put it; empty without a mesh.
    Bounds WorldBounds() const;
    /// Whether any of the mesh lies in the camera's view.
    bool IsVisibleTo(const Camera& camera) const;

private:
    template <class>
    friend struct RenderList;

    int _slot = -1;
};

/// A soft, dark disc on the ground beneath its node, which stands in for the shadow map at the qualities that
/// have none.
class BlobShadow : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// In world units, before the node's scale.
    float radius = 0.3f;
    float opacity = 0.45f;
    /// How far the disc lies from the node along z; a little below zero lifts it off the ground it sits on.
    float offset = -0.01f;

private:
    template <class>
    friend struct RenderList;

    int _slot = -1;
};

} // namespace fortsack
