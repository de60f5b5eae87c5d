#pragma once

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

#include <map>
#include <memory>
#include <vector>

namespace fortsack {

struct Texture;

/// Draws draw lists with OpenGL ES 3 into the context that is current when it is made, which must outlive
/// it. The world and the UI go to an offscreen target with as many samples as the quality asks for, which
/// is then copied to the window or read back.
class Renderer {
public:
    /// Throws `std::runtime_error` when the context can't carry what the renderer needs.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Where the game's view lies in the target, in pixels from its bottom left corner.
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// Draws the list into framebuffer `target` (0 for the window), `targetWidth` by `targetHeight` pixels,
    /// with the view in `viewport` and black around it.
    void Draw(const DrawList& list, unsigned target, int targetWidth, int targetHeight, Viewport viewport);

    /// Draws the list at a size and returns its pixels: four bytes each, straight alpha, top row first.
    std::vector<std::uint8_t> DrawToPixels(const DrawList& list, int width, int height) {
        return DrawToPixels(list, width, height, {0, 0, width, height});
    }
    /// The same with the view in `viewport` and black around it.
    std::vector<std::uint8_t> DrawToPixels(const DrawList& list, int width, int height, Viewport viewport);

    /// The triangles of the last list drawn, shadow pass included.
    int LastTriangleCount() const { return _lastTriangles; }

private:
    struct GpuMesh;
    struct GpuTexture;
    struct Target;

    const GpuMesh& Upload(const Mesh& mesh);
    unsigned Upload(const Texture* texture);
    void Collect();
    void PrepareTarget(Target& target, int width, int height, int samples);
    void UploadInstances(const DrawList& list);
    void DrawShadows(const DrawList& list);
    void DrawMeshes(const DrawList::View& view, const DrawList::Light& light, const DrawList::Fog& fog,
                    const std::vector<MeshBatch>& batches, bool transparent);
    /// A further camera's view over what is drawn, in its part of `viewport`.
    void DrawOverlay(const DrawList& list, const DrawList::Overlay& overlay, Viewport viewport);
    /// Draws a view into its texture, which it fills.
    void DrawIntoTexture(const DrawList& list, const DrawList::Overlay& view);
    void DrawFlat(const FlatGeometry& geometry, const Mat4& matrix, bool world, Viewport viewport);

    struct Programs;
    std::unique_ptr<Programs> _programs;
    std::map<const Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    std::map<const Texture*, std::unique_ptr<GpuTexture>> _textures;
    std::unique_ptr<Target> _scene;
    std::unique_ptr<Target> _resolved;
    unsigned _instanceBuffer = 0;
    unsigned _flatVertexArray = 0, _flatVertices = 0, _flatIndices = 0;
    unsigned _shadowFramebuffer = 0, _shadowMap = 0;
    unsigned _white = 0;
    int _maxSamples = 1;
    int _lastTriangles = 0;
    int _frames = 0;
};

} // namespace fortsack
