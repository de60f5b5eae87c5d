#include "engine/ui/SpriteAtlas.h"

#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/text/AtlasPacker.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

namespace {

constexpr int FirstSize = 1024;
constexpr int LargestSize = 4096;
// No raster is larger than this on either side; a bigger picture is magnified.
constexpr int LargestRaster = 4096;
// A raster with a side longer than this gets a page of its own, so that one picture never crowds the shared
// atlas into starting over.
constexpr int LargestShared = FirstSize / 2;
// A raster may come back this many pixels larger than asked on a side, from rounding its shape.
constexpr int RoundingSlack = 1;
// The pixel of copied edge on each side of a raster.
constexpr int Margin = 1;
constexpr int StepsPerOctave = 4;
constexpr int WhiteSize = 4;

} // namespace

SpriteAtlas::SpriteAtlas() : _texture(std::make_unique<Texture>()), _packer(std::make_unique<AtlasPacker>()) {
    StartOver(FirstSize);
}

SpriteAtlas& SpriteAtlas::Get() {
    static SpriteAtlas atlas;
    return atlas;
}

int SpriteAtlas::StepOf(float scale) {
    return static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) * StepsPerOctave - 1e-3f));
}

float SpriteAtlas::ScaleOf(int step) {
    return std::exp2(static_cast<float>(step) / StepsPerOctave);
}

void SpriteAtlas::StartOver(int size) {
    _texture->format = Texture::Format::Rgba;
    _texture->width = _texture->height = size;
    _texture->pixels.assign(std::size_t(size) * size * 4, 0);
    ++_texture->revision;
    _packer->Reset(size, size);
    ++_generation;
    const auto place = _packer->Add(WhiteSize, WhiteSize);
    for (int y = 0; y < WhiteSize; ++y)
        for (int x = 0; x < WhiteSize; ++x)
            std::fill_n(&_texture->pixels[(std::size_t(place->y + y) * size + place->x + x) * 4], 4, 255);
    _white = Vec2(place->x + WhiteSize / 2.f, place->y + WhiteSize / 2.f) / static_cast<float>(size);
}

bool SpriteAtlas::CanGrow() const {
    return _texture->width < LargestSize;
}

void SpriteAtlas::Maintain() {
    ++_maintained;
    // A page drawn in the last frame may still be in that frame's geometry; one older is not.
    std::erase_if(_pages, [&](const OwnPage& page) { return page.lastUsed + 1 < _maintained; });
    if (_full) {
        _full = false;
        StartOver(std::min(_texture->width * 2, LargestSize));
    }
}

const Texture* SpriteAtlas::PageOf(unsigned id) {
    for (OwnPage& page : _pages)
        if (page.id == id) {
            page.lastUsed = _maintained;
            return page.texture.get();
        }
    return nullptr;
}

void SpriteAtlas::Copy(const Image& image, Texture& to, int left, int top) {
    const int width = image.width;
    const int height = image.height;
    for (int y = -Margin; y < height + Margin; ++y)
        for (int x = -Margin; x < width + Margin; ++x) {
            const int sx = std::clamp(x, 0, width - 1);
            const int sy = std::clamp(y, 0, height - 1);
            const std::uint8_t* from = &image.pixels[(std::size_t(sy) * width + sx) * 4];
            std::uint8_t* pixel = &to.pixels[(std::size_t(top + y) * to.width + left + x) * 4];
            const unsigned alpha = from[3];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
            pixel[3] = from[3];
        }
    ++to.revision;
}

std::optional<SpriteAtlas::Place> SpriteAtlas::Find(const Sprite& sprite, float scale) {
    if (sprite._broken)
        return std::nullopt;
    const Vec2 size = sprite.Size();
    // Never larger than the raster limit, whatever the scale asks.
    const int step = std::min(StepOf(scale), StepOf(LargestRaster / std::max(size.x, size.y)));
    for (const Sprite::Raster& raster : sprite._rasters) {
        if (raster.step != step)
            continue;
        if (raster.page == 0 && raster.generation == _generation)
            return Place{raster.uv, _texture.get()};
        if (raster.page != 0)
            if (const Texture* page = PageOf(raster.page))
                return Place{raster.uv, page};
    }
    std::erase_if(sprite._rasters, [&](const Sprite::Raster& raster) {
        return raster.page == 0 ? raster.generation != _generation
                                : std::none_of(_pages.begin(), _pages.end(),
                                               [&](const OwnPage& page) { return page.id == raster.page; });
    });

    const float rasterScale = ScaleOf(step);
    int width = std::clamp(static_cast<int>(std::ceil(size.x * rasterScale)), 1, LargestRaster);
    int height = std::clamp(static_cast<int>(std::ceil(size.y * rasterScale)), 1, LargestRaster);
    std::optional<Image> image;
    try {
        image = Device::Get().RasteriseSvg(sprite.Svg(), width, height);
    } catch (const std::exception& error) {
        Faults::Report("rasterising " + sprite.Path(), error);
    }
    // A rasteriser that keeps the picture's shape may round a side either way by a pixel, so the raster's
    // place is taken only once its real size is known.
    if (!image || image->width < 1 || image->height < 1 || image->width > width + RoundingSlack ||
        image->height > height + RoundingSlack ||
        image->pixels.size() != std::size_t(image->width) * image->height * 4) {
        Faults::Report("The sprite " + sprite.Path() + " could not be rasterised");
        sprite._broken = true;
        return std::nullopt;
    }
    width = image->width;
    height = image->height;
    const bool ownPage = std::max(width, height) > LargestShared;
    // The margin copies the edge, so that filtering at the border doesn't fade it.
    std::optional<AtlasPacker::Place> place;
    if (!ownPage) {
        place = _packer->Add(width + 2 * Margin, height + 2 * Margin);
        if (!place) {
            _full = true;
            return std::nullopt;
        }
    }

    Texture* page = _texture.get();
    unsigned pageId = 0;
    if (ownPage) {
        auto texture = std::make_unique<Texture>();
        texture->format = Texture::Format::Rgba;
        texture->width = width + 2 * Margin;
        texture->height = height + 2 * Margin;
        texture->pixels.assign(std::size_t(texture->width) * texture->height * 4, 0);
        page = texture.get();
        pageId = _nextPage++;
        _pages.push_back({pageId, std::move(texture), _maintained});
        place = AtlasPacker::Place{0, 0};
    }
    const int left = place->x + Margin;
    const int top = place->y + Margin;
    Copy(*image, *page, left, top);

    const float w = static_cast<float>(page->width);
    const float h = static_cast<float>(page->height);
    // Row 0 of the picture is its top, at the smaller v.
    const Rect uv{{left / w, (top + height) / h}, {(left + width) / w, top / h}};
    sprite._rasters.push_back({step, _generation, pageId, uv});
    return Place{uv, page};
}

} // namespace fortsack
