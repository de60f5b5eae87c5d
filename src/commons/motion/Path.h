#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace fortsack {

/// A polyline walked by the share of its length.
class Path {
public:
    Path() = default;
    explicit Path(std::span<const Vec3> points) { Set(points); }

    /// Fewer than two points are logged and leave the path as it was.
    void Set(std::span<const Vec3> points);
    /// The point at a share of the length, clamped to 0 to 1.
    Vec3 Get(float t) const;
    /// Throws `std::out_of_range`, after a logged warning, for an index past the last point.
    const Vec3& operator[](std::size_t index) const;

    float Length() const { return _length; }
    std::size_t PointCount() const { return m_points.size(); }

private:
    float _length = 0;
    std::vector<Vec3> m_points;
    /// One length for each pair of neighbours.
    std::vector<float> m_distances;
};

} // namespace fortsack
