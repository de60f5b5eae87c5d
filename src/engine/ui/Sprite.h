#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// A picture drawn in SVG, rasterised by the device at whatever size the screen needs. One sprite unit is
/// one unit of the SVG's own size (its width and height, or else its view box).
///
/// Nine-slice borders are written on the root element as `data-slice="left bottom right top"` (or one number
/// for all four), in sprite units: those margins keep their size when the sprite is stretched.
class Sprite : public Asset {
public:
    static constexpr std::string_view Extension = ".svg";

    /// Reads the size and borders. Throws `std::invalid_argument` when the document has no size.
    void LoadFile(std::string bytes) override;

    /// In sprite units.
    Vec2 Size() const { return _size; }
    float Aspect() const { return _size.x / _size.y; }
    /// Left, bottom, right and top, in sprite units.
    const Vec4& Borders() const { return _borders; }
    bool IsSliced() const { return _borders != Vec4(0); }
    const std::string& Svg() const { return _svg; }

private:
    friend class SpriteAtlas;

    struct Raster {
        int step = 0;
        unsigned generation = 0;
        /// The atlas's own page that holds it, or 0 for the shared atlas.
        unsigned page = 0;
        /// The uv at the picture's bottom left (min) and top right (max).
        Rect uv;
    };

    std::string _svg;
    Vec2 _size{1};
    Vec4 _borders{0};
    // The sizes at which the atlas holds this sprite; a handful at most.
    mutable std::vector<Raster> _rasters;
    mutable bool _broken = false;
};

} // namespace fortsack
