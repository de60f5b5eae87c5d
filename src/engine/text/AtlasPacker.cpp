#include "engine/text/AtlasPacker.h"

namespace fortsack {

void AtlasPacker::Reset(int width, int height) {
    _width = width;
    _height = height;
    _top = 0;
    _shelves.clear();
}

std::optional<AtlasPacker::Place> AtlasPacker::Add(int width, int height) {
    const int w = width + Gap;
    const int h = height + Gap;
    if (w > _width)
        return std::nullopt;
    // A shelf no more than a quarter taller than the rectangle keeps waste small.
    for (Shelf& shelf : _shelves)
        if (h <= shelf.height && h * 5 >= shelf.height * 4 && shelf.used + w <= _width) {
            const Place place{shelf.used, shelf.y};
            shelf.used += w;
            return place;
        }
    if (_top + h > _height)
        return std::nullopt;
    _shelves.push_back({_top, h, w});
    const Place place{0, _top};
    _top += h;
    return place;
}

} // namespace fortsack
