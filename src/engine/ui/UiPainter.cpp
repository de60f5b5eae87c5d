/*
 * Appends quads, fans and glyphs to the geometry it was given, as vertices and indices grouped
 * into batches. Each shape that shows first has Reserve pick or open a batch, then adds its
 * vertices and indices, and finally recounts that batch's indices. Only the last batch is ever
 * extended, so shapes stay in the order they were painted.
 */
#include "engine/ui/UiPainter.h"

#include "engine/text/Font.h"
#include "engine/ui/SpriteAtlas.h"

namespace fortsack {

UiPainter::UiPainter(FlatGeometry& geometry) : _geometry(geometry) {}

Vec2 UiPainter::White() const {
    return SpriteAtlas::Get().White();
}

void UiPainter::SetClip(const Rect& clip) {
    // An unchanged clip leaves the batch open, so neighbours with the same clip can share it.
    if (!(clip == _clip))
        _open = false;
    _clip = clip;
}

// Opens a batch when the clip or the sprite page has changed since the last one, or when there is none
// yet. Glyphs draw with any sprite page, so a null page keeps the open batch's.
void UiPainter::Reserve(const Texture* page) {
    const Texture* glyphs = Font::IsOpen() ? &Font::Get().Atlas() : nullptr;
    if (_open && !_geometry.batches.empty()) {
        FlatGeometry::Batch& last = _geometry.batches.back();
        if (!page || last.sprites == page) {
            // The batch may have been opened before there was a font, so its glyph atlas is filled
            // in late.
            if (!last.glyphs)
                last.glyphs = glyphs;
            return;
        }
    }
    FlatGeometry::Batch batch;
    // A batch that a glyph opens gets the shared atlas, so sprites from that atlas can still join
    // it.
    batch.sprites = page ? page : &SpriteAtlas::Get().Pixels();
    batch.glyphs = glyphs;
    batch.clip = _clip;
    batch.firstIndex = static_cast<std::uint32_t>(_geometry.indices.size());
    _geometry.batches.push_back(batch);
    _open = true;
}

void UiPainter::Vertex(Vec2 local, Vec2 uv, std::uint32_t color, std::uint32_t outline, Vec2 edges) {
    FlatVertex vertex;
    vertex.position = Vec3(placement * Vec4(local, 0, 1));
    vertex.uv = uv;
    vertex.color = color;
    vertex.outlineColor = outline;
    vertex.edges = edges;
    _geometry.vertices.push_back(vertex);
}

void UiPainter::Quad(const Rect& quad, const Rect& uv, const Color& color, const Texture* page) {
    const Vec2 corners[] = {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}};
    const Vec2 uvs[] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    Fan(corners, uvs, color, page);
}

void UiPainter::Quad(const Rect& quad, const Color& color) {
    const Vec2 white = White();
    Quad(quad, {white, white}, color);
}

void UiPainter::Fan(std::span<const Vec2> corners, std::span<const Vec2> uvs, const Color& color,
                    const Texture* page) {
    // Returning before Reserve keeps shapes that wouldn't show from opening a batch.
    if (corners.size() < 3 || color.a * alpha <= 0)
        return;
    // Null means the shared atlas here but any page to Reserve, so it is replaced first.
    Reserve(page ? page : &SpriteAtlas::Get().Pixels());
    const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
    const std::uint32_t packed = Packed(color);
    for (std::size_t i = 0; i < corners.size(); ++i)
        Vertex(corners[i], uvs[i], packed);
    // Four corners give the triangles 0 1 2 and 0 2 3, each offset by where this shape starts in
    // the whole vertex list.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        _geometry.indices.insert(_geometry.indices.end(), {first, first + i, first + i + 1});
    _geometry.batches.back().indexCount =
        static_cast<std::uint32_t>(_geometry.indices.size()) - _geometry.batches.back().firstIndex;
}

void UiPainter::Glyph(const Rect& quad, const Rect& uv, const Color& color, const Color& outline,
                      Vec2 edges) {
    // A clear face with a visible outline still has to be drawn.
    if (color.a * alpha <= 0 && outline.a * alpha <= 0)
        return;
    Reserve(nullptr);
    const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
    const std::uint32_t face = Packed(color);
    const std::uint32_t rim = Packed(outline);
    Vertex(quad.min, uv.min, face, rim, edges);
    Vertex({quad.max.x, quad.min.y}, {uv.max.x, uv.min.y}, face, rim, edges);
    Vertex(quad.max, uv.max, face, rim, edges);
    Vertex({quad.min.x, quad.max.y}, {uv.min.x, uv.max.y}, face, rim, edges);
    _geometry.indices.insert(_geometry.indices.end(),
                             {first, first + 1, first + 2, first, first + 2, first + 3});
    _geometry.batches.back().indexCount =
        static_cast<std::uint32_t>(_geometry.indices.size()) - _geometry.batches.back().firstIndex;
}

} // namespace fortsack
