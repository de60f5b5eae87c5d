#pragma once

#include <optional>
#include <vector>

namespace fortsack {

/// Places rectangles in a texture in rows of similar height. Nothing is ever freed on its own: when the
/// texture is full, its owner starts over with `Reset`, usually larger.
class AtlasPacker {
public:
    struct Place {
        int x = 0, y = 0;
    };

    explicit AtlasPacker(int width = 0, int height = 0) { Reset(width, height); }

    void Reset(int width, int height);
    /// Where a rectangle of that many pixels goes, with a gap to its neighbours; none when it won't fit.
    std::optional<Place> Add(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    // Pixels left between rectangles, so that filtering never reads a neighbour.
    static constexpr int Gap = 2;

    int _width = 0;
    int _height = 0;
    int _top = 0;
    std::vector<Shelf> _shelves;
};

} // namespace fortsack
