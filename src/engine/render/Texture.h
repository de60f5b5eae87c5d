#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fortsack {

/// Pixels in memory, which the device copies to the GPU when `revision` changes. Row 0 is at v = 0.
struct Texture : Object {
    enum class Format {
        /// Four bytes a pixel, with premultiplied alpha.
        Rgba,
        /// One byte a pixel: the distance to a glyph's edge, which lies at 128, larger inside.
        Distance,
        /// Drawn into by a camera every frame, on the device alone: no pixels are kept in memory.
        Rendered,
    };

    Format format = Format::Rgba;
    int width = 0;
    int height = 0;
    bool repeats = false;
    std::vector<std::uint8_t> pixels;
    unsigned revision = 0;

    /// A texture that a camera draws into, of that size in pixels.
    static std::shared_ptr<Texture> MakeRendered(int width, int height);
};

} // namespace fortsack
