#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace fortsack {

class Sprite;
struct Image;

/// One texture that holds every sprite the UI shows, each rasterised at about the scale it is shown at, so
/// that the whole UI draws from one atlas. A sprite shown larger or smaller gets another raster, chosen
/// from quarter-octave steps so that a growing button doesn't rasterise every frame. A raster too large to
/// share the atlas, such as a full-screen picture, gets a page of its own.
class SpriteAtlas {
public:
    /// Where a raster lies: the uv of the sprite's bottom left (min) and top right (max) corners, in a page.
    struct Place {
        Rect uv;
        /// The shared atlas or a page of the sprite's own. Owned by the atlas, and kept at least until the
        /// next draw begins.
        const Texture* page = nullptr;
    };

    SpriteAtlas();

    static SpriteAtlas& Get();

    /// The sprite rasterised at about `scale` pixels per sprite unit; none when the device can't rasterise
    /// it (reported once) or when the atlas has no room left (see `Overflowed`).
    std::optional<Place> Find(const Sprite& sprite, float scale);
    /// A uv of the shared atlas whose texel is opaque white, for plain colour.
    Vec2 White() const { return _white; }

    /// The shared atlas, premultiplied. Owned by the atlas.
    const Texture& Pixels() const { return *_texture; }
    /// Whether a raster found no room since the last `Maintain`, so that what was drawn lacks it.
    bool Overflowed() const { return _full; }
    /// Whether the atlas can start over any larger.
    bool CanGrow() const;
    /// Starts over, larger, if the atlas filled up since the last call, and lets go of the own pages that
    /// nothing drew since the call before. Call it before laying out a frame.
    void Maintain();
    /// How many own pages are held, for a memory check.
    int OwnPageCount() const { return static_cast<int>(_pages.size()); }

    /// The raster step of a scale: scales in one step share a raster.
    static int StepOf(float scale);
    static float ScaleOf(int step);

private:
    struct OwnPage {
        unsigned id = 0;
        std::unique_ptr<Texture> texture;
        unsigned lastUsed = 0;
    };

    void StartOver(int size);
    const Texture* PageOf(unsigned id);
    /// Copies a rasterised picture with a pixel of copied edge around it, premultiplying.
    static void Copy(const Image& image, Texture& to, int left, int top);

    std::unique_ptr<Texture> _texture;
    std::vector<OwnPage> _pages;
    unsigned _nextPage = 1;
    unsigned _maintained = 0;
    std::unique_ptr<class AtlasPacker> _packer;
    Vec2 _white;
    unsigned _generation = 1;
    bool _full = false;
};

} // namespace fortsack
