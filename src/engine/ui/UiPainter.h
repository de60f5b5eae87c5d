#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/FlatGeometry.h"

#include <span>

namespace fortsack {

struct Texture;

/// Writes triangles into flat geometry for one element at a time, in the element's own units, through the
/// two atlases. A new batch begins only when the clip rectangle or the sprite atlas's page changes.
class UiPainter {
public:
    explicit UiPainter(FlatGeometry& geometry);

    /// From the element's units to the geometry's space: view pixels, or the world for labels.
    Mat4 placement{1};
    /// Multiplies every colour's alpha.
    float alpha = 1;
    /// View pixels per unit of the element, along its larger axis; sprites rasterise at this scale.
    float pixelsPerUnit = 1;

    /// Nothing outside this is drawn, in view pixels.
    void SetClip(const Rect& clip);

    /// A quad of a page of the sprite atlas (the shared one when null), where `uv.min` goes to `quad.min`
    /// and `uv.max` to `quad.max`.
    void Quad(const Rect& quad, const Rect& uv, const Color& color, const Texture* page = nullptr);
    /// A quad of plain colour.
    void Quad(const Rect& quad, const Color& color);
    /// A convex polygon of a page of the sprite atlas (the shared one when null), as a fan from its first
    /// corner.
    void Fan(std::span<const Vec2> corners, std::span<const Vec2> uvs, const Color& color,
             const Texture* page = nullptr);
    /// A glyph of the distance atlas. `edges` are the distances at which the face and the outline begin.
    void Glyph(const Rect& quad, const Rect& uv, const Color& color, const Color& outline, Vec2 edges);

    /// The atlas uv of opaque white.
    Vec2 White() const;

private:
    void Vertex(Vec2 local, Vec2 uv, std::uint32_t color, std::uint32_t outline = 0, Vec2 edges = {});
    void Reserve(const Texture* page);
    std::uint32_t Packed(const Color& color) const { return color.WithAlpha(color.a * alpha).Packed(); }

    FlatGeometry& _geometry;
    Rect _clip;
    bool _open = false;
};

} // namespace fortsack
