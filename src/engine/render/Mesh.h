#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace fortsack {

/// Triangles with a normal and a colour at each corner, which the device copies to the GPU whenever
/// `revision` changes. Models bake into one; the game may also build and change its own at run time.
class Mesh : public Asset {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// `Color::Packed` values; a mesh without them is white.
    std::vector<std::uint32_t> colors;
    /// Three a triangle. A front face turns clockwise as seen from outside, so its normal is
    /// cross(b - a, c - a).
    std::vector<std::uint32_t> indices;
    unsigned revision = 0;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The box around the positions, as of the last `RecalculateBounds`.
    const Bounds& GetBounds() const { return _bounds; }

    void RecalculateBounds();
    /// Smooth normals: at each vertex, the area-weighted mean of its triangles' normals.
    void RecalculateNormals();
    /// Call after changing the arrays: refreshes the bounds and tells the device to copy the mesh again.
    void MarkChanged();

    void Clear();

private:
    Bounds _bounds;
};

/// The box around a box that a matrix has moved, turned and scaled.
Bounds TransformBounds(const Bounds& bounds, const Mat4& matrix);

} // namespace fortsack
