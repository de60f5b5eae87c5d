/*
 * Registers mesh renderers and blob shadows with `Graphics` when they are enabled and removes them
 * when they are disabled. It also settles which material a renderer draws with and whether a
 * camera can see it, which rests on the mesh's bounds as of its last `RecalculateBounds`.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Registered.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fortsack {

template class Registered<MeshRenderer>;
template class Registered<BlobShadow>;

void MeshRenderer::Describe(Fields& fields) {
    fields("mesh", mesh);
    fields("material", material);
    fields("color", color);
}

void MeshRenderer::WhenEnabled() {
    Graphics::Add(*this);
}
void MeshRenderer::WhenDisabled() {
    Graphics::Remove(*this);
}

const Material& MeshRenderer::GetMaterial() const {
    return material ? *material : Material::Default();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh)
        return {GetNode().Position(), GetNode().Position()};
    return TransformBounds(mesh->GetBounds(), GetNode().WorldMatrix());
}

// The box can be larger than a turned mesh, so a mesh slightly outside the view may still pass.
bool MeshRenderer::IsVisibleTo(const Camera& camera) const {
    return mesh && !mesh->indices.empty() && Intersects(camera.FrustumPlanes(), WorldBounds());
}

void BlobShadow::Describe(Fields& fields) {
    fields("radius", radius);
    fields("opacity", opacity);
    fields("offset", offset);
}

void BlobShadow::WhenEnabled() {
    Graphics::Add(*this);
}
void BlobShadow::WhenDisabled() {
    Graphics::Remove(*this);
}

} // namespace fortsack
