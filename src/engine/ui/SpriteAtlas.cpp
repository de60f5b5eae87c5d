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
constexpr int LargestRaster = 1024;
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

void SpriteAtlas::Maintain() {
    if (_full) {
        _full = false;
        StartOver(std::min(_texture->width * 2, LargestSize));
    }
}

std::optional<Rect> SpriteAtlas::Find(const Sprite& sprite, float scale) {
    if (sprite._broken)
        return std::nullopt;
    const Vec2 size = sprite.Size();
    // Never larger than the raster limit, whatever the scale asks.
    const int step = std::min(StepOf(scale), StepOf(LargestRaster / std::max(size.x, size.y)));
    for (const Sprite::Raster& raster : sprite._rasters)
        if (raster.step == step && raster.generation == _generation)
            return raster.uv;
    std::erase_if(sprite._rasters,
                  [&](const Sprite::Raster& raster) { return raster.generation != _generation; });

    const float rasterScale = ScaleOf(step);
    int width = std::clamp(static_cast<int>(std::ceil(size.x * rasterScale)), 1, LargestRaster);
    int height = std::clamp(static_cast<int>(std::ceil(size.y * rasterScale)), 1, LargestRaster);
    // A pixel of margin copies the edge, so that filtering at the border doesn't fade it.
    const auto place = _packer->Add(width + 2, height + 2);
    if (!place) {
        _full = true;
        return std::nullopt;
    }
    std::optional<Image> image;
    try {
        image = Device::Get().RasteriseSvg(sprite.Svg(), width, height);
    } catch (const std::exception& error) {
        Faults::Report("rasterising " + sprite.Path(), error);
    }
    // A rasteriser that keeps the picture's shape may round a side down by a pixel.
    if (!image || image->width < 1 || image->height < 1 || image->width > width || image->height > height ||
        image->pixels.size() != std::size_t(image->width) * image->height * 4) {
        Faults::Report("The sprite " + sprite.Path() + " could not be rasterised");
        sprite._broken = true;
        return std::nullopt;
    }
    width = image->width;
    height = image->height;

    const int atlasWidth = _texture->width;
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x) {
            const int sx = std::clamp(x, 0, width - 1);
            const int sy = std::clamp(y, 0, height - 1);
            const std::uint8_t* from = &image->pixels[(std::size_t(sy) * width + sx) * 4];
            std::uint8_t* to =
                &_texture->pixels[(std::size_t(place->y + 1 + y) * atlasWidth + place->x + 1 + x) * 4];
            const unsigned alpha = from[3];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
            to[3] = from[3];
        }
    ++_texture->revision;

    const float w = static_cast<float>(atlasWidth);
    const float h = static_cast<float>(_texture->height);
    const int left = place->x + 1;
    const int top = place->y + 1;
    // Row 0 of the picture is its top, at the smaller v.
    const Rect uv{{left / w, (top + height) / h}, {(left + width) / w, top / h}};
    sprite._rasters.push_back({step, _generation, uv});
    return uv;
}

} // namespace fortsack
