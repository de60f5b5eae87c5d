#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>

namespace fortsack {

class Sprite;

/// One texture that holds every sprite the UI shows, each rasterised at about the scale it is shown at, so
/// that the whole UI draws from one atlas. A sprite shown larger or smaller gets another raster, chosen
/// from quarter-octave steps so that a growing button doesn't rasterise every frame.
class SpriteAtlas {
public:
    SpriteAtlas();

    static SpriteAtlas& Get();

    /// The uv of the sprite's bottom left (min) and top right (max) corners, rasterised at about `scale`
    /// pixels per sprite unit; none when the device can't rasterise it (reported once).
    std::optional<Rect> Find(const Sprite& sprite, float scale);
    /// A uv whose texel is opaque white, for plain colour.
    Vec2 White() const { return _white; }

    /// The atlas, premultiplied. Owned by the atlas.
    const Texture& Pixels() const { return *_texture; }
    /// Starts over, larger, if the atlas filled up since the last call. Call it before laying out a frame.
    void Maintain();

    /// The raster step of a scale: scales in one step share a raster.
    static int StepOf(float scale);
    static float ScaleOf(int step);

private:
    void StartOver(int size);

    std::unique_ptr<Texture> _texture;
    std::unique_ptr<class AtlasPacker> _packer;
    Vec2 _white;
    unsigned _generation = 1;
    bool _full = false;
};

} // namespace fortsack
