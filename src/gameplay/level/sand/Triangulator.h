#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace fortsack {

/// Cuts a simple outline into triangles by clipping ears. Self-intersecting outlines give up part way and
/// keep the triangles found until then.
class Triangulator {
public:
    explicit Triangulator(std::vector<Vec2> points);

    /// Three indices into the points a triangle, each turning clockwise (the engine's front faces when seen
    /// from -z); empty for fewer than three points.
    std::vector<std::uint32_t> Triangulate();
    /// The signed area: positive for a counter-clockwise outline.
    float Area() const;

    float area = 0;

private:
    bool Snip(int u, int v, int w, int n, const std::vector<int>& ring) const;

    std::vector<Vec2> m_points;
};

} // namespace fortsack
