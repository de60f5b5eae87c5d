#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace fortsack {

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal;
    float distance = 0;

    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }

    /// Where a ray meets the plane, unless it runs alongside or away.
    std::optional<Vec3> Intersect(const Ray& ray) const {
        const float approach = glm::dot(normal, ray.direction);
        if (std::abs(approach) < 1e-6f)
            return std::nullopt;
        const float along = -SignedDistance(ray.origin) / approach;
        return along >= 0 ? std::optional(ray.At(along)) : std::nullopt;
    }
};

} // namespace fortsack
