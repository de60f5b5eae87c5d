#include "engine/render/Mesh.h"

namespace fortsack {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        _bounds = {};
        return;
    }
    _bounds = {positions.front(), positions.front()};
    for (const Vec3& position : positions) {
        _bounds.min = glm::min(_bounds.min, position);
        _bounds.max = glm::max(_bounds.max, position);
    }
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product's length is twice the area, which weights large triangles more.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& normal : normals)
        normal = Normalized(normal);
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++revision;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    indices.clear();
    MarkChanged();
}

Bounds TransformBounds(const Bounds& bounds, const Mat4& matrix) {
    // The centre moves with the matrix; each axis of the matrix adds its share of the extent.
    const Vec3 center = matrix * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    const Vec3 extent = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                        glm::abs(Vec3(matrix[2])) * half.z;
    return {center - extent, center + extent};
}

} // namespace fortsack
