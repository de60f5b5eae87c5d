#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

namespace fortsack {

class BlobShadow;
class MeshRenderer;

/// Turns the live cameras, lights, fog and renderers into the frame's draw list.
class Graphics {
public:
    /// Fills the list for this frame: the main camera's view, its light and fog, then every visible renderer
    /// in batches of one mesh and material, the transparent ones ordered from far to near; then the same for
    /// each camera that draws over the main one.
    static void BuildDrawList(DrawList& list);

    /// Raised by `BuildDrawList` after the view, light and fog are set and before the meshes are batched:
    /// systems add their flat geometry to the list here, and their own instances through `Submit`.
    static inline Event<DrawList&> collecting;

    /// Draws a mesh once in this frame's list, culled and batched like a renderer. Only while `collecting`
    /// runs; both must last until the frame is drawn.
    static void Submit(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color);

    static Quality GetQuality() { return _quality; }
    /// Real shadows at `High`, blob shadows below it; anti-aliasing except at `Low`.
    static void SetQuality(Quality quality) { _quality = quality; }

    /// How far from the camera the shadow map reaches, in world units.
    static inline float shadowDistance = 40;

    /// The mesh and material of every blob shadow.
    static const Mesh& BlobMesh();
    static const Material& BlobMaterial();

private:
    friend class MeshRenderer;
    friend class BlobShadow;

    static void Add(MeshRenderer& renderer);
    static void Remove(MeshRenderer& renderer);
    static void Add(BlobShadow& shadow);
    static void Remove(BlobShadow& shadow);

    static inline Quality _quality = Quality::Medium;
};

/// From the world to the clip space of a shadow map that covers what the camera sees up to `distance`.
Mat4 ShadowMatrix(const Mat4& cameraView, const Mat4& cameraProjection, Vec3 lightDirection, float distance,
                  int mapSize);

} // namespace fortsack
