#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/FlatGeometry.h"

#include <cstdint>
#include <vector>

namespace fortsack {

class Material;
class Mesh;
struct Texture;

/// How much the device draws, from the most to the least.
enum class Quality { High, Medium, Low };

/// One drawn copy of a mesh.
struct MeshInstance {
    /// From the mesh's space to the world.
    Mat4 matrix;
    /// Multiplies the material's and the vertices' colours.
    Color color;
};

/// Instances of one mesh in one material, drawn in one call. The pointers stay valid until the frame is
/// drawn.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

/// Everything that one frame draws, which the engine fills and the host draws: first the views of cameras
/// that draw into textures, then the world, the world's labels, the views of further cameras over it, and
/// the UI on top, which may show those textures.
struct DrawList {
    /// The point of view of the world. Without a camera, only the UI is drawn, over `clearColor`.
    struct View {
        bool enabled = false;
        Mat4 view;
        Mat4 projection;
        Vec3 position;
        Color clearColor = {0, 0, 0, 1};
    };

    /// One directional sun and a flat ambient light.
    struct Light {
        /// The way the sunlight travels, of length 1.
        Vec3 direction = {0, 0, 1};
        /// The sun's colour times its intensity.
        Color color = {0, 0, 0, 1};
        Color ambient = {1, 1, 1, 1};
        /// Whether to draw a shadow map, seen through `shadowMatrix`: from the world to the map's clip space.
        bool shadows = false;
        Mat4 shadowMatrix;
    };

    /// Fog by distance from the camera, in world units: linear from `start` to `end`, or, with a density
    /// above 0, exponential.
    struct Fog {
        bool enabled = false;
        Color color;
        float start = 0;
        float end = 1;
        float density = 0;
    };

    /// A further camera's view, drawn over the world in its part of the view after clearing only the depth
    /// there. It is a close view of a stage of its own: lit by the sun, without fog or the shadow map.
    struct Overlay {
        View view;
        /// Its part of the view, from 0 to 1 across and up.
        Rect area{{0, 0}, {1, 1}};
        /// For a view drawn into a texture: that texture, which it fills, cleared first to the view's clear
        /// colour, transparent where that colour is.
        const Texture* target = nullptr;
        std::vector<MeshBatch> opaque;
        /// From the farthest to the nearest.
        std::vector<MeshBatch> transparent;
    };

    View view;
    Light light;
    Fog fog;
    Quality quality = Quality::Medium;
    /// Samples a pixel for anti-aliasing; 1 for none.
    int samples = 1;

    std::vector<MeshInstance> instances;
    /// In any order.
    std::vector<MeshBatch> opaque;
    /// From the farthest to the nearest.
    std::vector<MeshBatch> transparent;
    /// Out of view, drawn only into the shadow map, as the opaque batches that cast shadows are too.
    std::vector<MeshBatch> shadowCasters;

    /// Labels and other flat things placed in the world, drawn after the meshes with depth testing.
    FlatGeometry world;
    /// Lowest depth first; their batches' instances are in `instances` too.
    std::vector<Overlay> overlays;
    /// The views drawn into textures, lowest depth first, lit like the overlays.
    std::vector<Overlay> textureViews;
    /// The UI, in view pixels from the bottom left corner, drawn last and in order.
    FlatGeometry ui;

    void Clear() {
        view = {};
        light = {};
        fog = {};
        instances.clear();
        opaque.clear();
        transparent.clear();
        shadowCasters.clear();
        overlays.clear();
        textureViews.clear();
        world.Clear();
        ui.Clear();
    }

    int TriangleCount() const;
};

} // namespace fortsack
