#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace fortsack {

struct Texture;

/// A corner of an unlit triangle. Colours are `Color::Packed`.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color = 0xFFFFFFFF;
    /// For glyphs: the colour of the outline.
    std::uint32_t outlineColor = 0;
    /// For glyphs: the distance values, from 0 to 1, at which the face (x) and the outline (y) begin.
    /// Zero marks a sprite's vertex.
    Vec2 edges;
};

/// Unlit, blended triangles drawn in order: the UI in view pixels, and labels in world space. A batch
/// samples both atlases, so images and text share a draw call.
struct FlatGeometry {
    struct Batch {
        const Texture* sprites = nullptr;
        const Texture* glyphs = nullptr;
        /// In view pixels; nothing outside is drawn. Unused in world space.
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

} // namespace fortsack
