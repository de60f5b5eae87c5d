/*
 * Turns a model's parts into one list of flat-shaded triangles. For each part, `Bake` checks the
 * values, has `Shape` build the triangles together with a matrix that places them, then appends
 * three new vertices a triangle. The shape builders share one rule, that cross(b - a, c - a)
 * points out of the solid; the normals in `Bake` rely on it. Round shapes all reduce to a profile
 * handed to `Lathe`.
 */
#include "engine/render/Model.h"

#include "engine/content/Registered.h"

#include <stdexcept>

namespace fortsack {

template class Registered<Model>;

namespace {

constexpr int MinSegments = 3;
constexpr int MaxSegments = 64;
// Compared with the squared length of a cross product, so it isn't an area itself: 1e-10 stands
// for a cross product 1e-5 long, a triangle of area 5e-6, before the part's matrix applies.
constexpr float MinArea = 1e-10f;

/// Triangles of one shape, each turning so that cross(b - a, c - a) points out.
using Triangles = std::vector<Vec3>;

void Add(Triangles& triangles, Vec3 a, Vec3 b, Vec3 c) {
    // Poles and closed ends of a turned outline make slivers with no area, which only cost time.
    if (LengthSquared(glm::cross(b - a, c - a)) > MinArea)
        triangles.insert(triangles.end(), {a, b, c});
}

/// A surface of revolution about z: each profile point is (radius, height), from the bottom up.
void Lathe(Triangles& triangles, const std::vector<Vec2>& profile, int segments) {
    // The remainder brings column `segments` back to angle 0, so both sides of the seam get
    // exactly the same points. Heights are negated because up is -z: the profile point (0.5, 0.2)
    // at j = 0 becomes (0.5, 0, -0.2).
    const auto at = [&](std::size_t i, int j) {
        const float angle = 2 * Pi * static_cast<float>(j % segments) / static_cast<float>(segments);
        return Vec3(std::cos(angle) * profile[i].x, std::sin(angle) * profile[i].x, -profile[i].y);
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int j = 0; j < segments; ++j) {
            // With the profile running upwards, b - a points to -z and c - a towards growing
            // angles, so their cross product points away from the axis. A profile listed from the
            // top would turn the surface inside out.
            Add(triangles, at(i, j), at(i + 1, j), at(i, j + 1));
            Add(triangles, at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
}

/// From the bottom pole to the top of a sphere of radius 0.5 whose centre is `height` up, in `rings` steps.
void AddArc(std::vector<Vec2>& profile, float from, float to, int rings, float height) {
    // Both ends are included, so `rings` steps add rings + 1 points.
    for (int i = 0; i <= rings; ++i) {
        const float angle = Mix(from, to, static_cast<float>(i) / static_cast<float>(rings));
        profile.push_back({0.5f * std::cos(angle), height + 0.5f * std::sin(angle)});
    }
}

void Sphere(Triangles& triangles, int segments) {
    std::vector<Vec2> profile;
    // With 8 segments there are 4 rings, hence 5 points from pole to pole. A single ring would
    // join the poles by a line along the axis and leave no surface, so 2 is the least.
    AddArc(profile, -Pi / 2, Pi / 2, std::max(2, segments / 2), 0);
    Lathe(triangles, profile, segments);
}

/// A capsule `height` long whose round ends have radius 0.5; its axis is z.
void Capsule(Triangles& triangles, int segments, float height) {
    // Half the length of the straight wall: a height of 3 gives 1, and with the round ends the
    // capsule runs from -1.5 to 1.5. A height of 1 or less gives a sphere.
    const float half = std::max(0.f, height - 1) / 2;
    const int rings = std::max(1, segments / 4);
    std::vector<Vec2> profile;
    AddArc(profile, -Pi / 2, 0, rings, -half);
    // Each arc adds its own point at the equator, and the step between those two points forms the
    // wall. Without a wall they coincide, and `Add` drops the empty triangles.
    AddArc(profile, 0, Pi / 2, rings, half);
    Lathe(triangles, profile, segments);
}

void Cone(Triangles& triangles, int segments, float top) {
    // The profile starts on the axis, which closes the base. A pointed cone ends on the axis too,
    // while a blunt one needs the extra point below to close its top.
    std::vector<Vec2> profile = {{0, -0.5f}, {0.5f, -0.5f}, {0.5f * top, 0.5f}};
    if (top > 0)
        profile.push_back({0, 0.5f});
    Lathe(triangles, profile, segments);
}

/// A box from -half to half whose edges round with `radius` in `steps`.
void Box(Triangles& triangles, Vec3 half, float radius, int steps) {
    // The radius can't exceed the smallest half-size, or `inner` would turn negative and the clamp
    // in `place` would have its limits the wrong way round.
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    if (radius <= 0)
        steps = 0;
    // Grid lines along one axis of a face, dense only where the edges round. An extent of 0.2 with
    // a radius of 0.05 and one step gives -1, -0.75, 0.75 and 1; without steps only -1 and 1
    // remain.
    const auto coordinates = [&](float extent) {
        std::vector<float> list = {-1};
        for (int i = 1; i <= steps; ++i)
            list.push_back(-1 + static_cast<float>(i) / static_cast<float>(steps) * radius / extent);
        for (int i = steps; i >= 1; --i)
            list.push_back(1 - static_cast<float>(i) / static_cast<float>(steps) * radius / extent);
        list.push_back(1);
        std::erase_if(list, [](float value) { return std::abs(value) < 1e-6f; });
        return list;
    };
    // A point of the cube from -1 to 1, pushed onto the rounded box.
    const Vec3 inner = half - radius;
    // The nearest point of the inner box is the centre of the rounding. With a half-size of 0.5
    // and a radius of 0.1, the corner (0.5, 0.5, 0.5) has its core at 0.4 on each axis and ends up
    // at about 0.458. With a radius of 0, `out` is zero and the point stays where it is.
    const auto place = [&](Vec3 cube) {
        const Vec3 point = cube * half;
        const Vec3 core = glm::clamp(point, -inner, inner);
        const Vec3 out = point - core;
        return LengthSquared(out) > 0 ? core + Normalized(out) * radius : point;
    };
    // Each face with two axes whose cross product is its outward normal.
    struct Face {
        Vec3 normal, u, v;
    };
    const Face faces[6] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                           {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                           {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const Face& face : faces) {
        // The axes are unit vectors, so the dot product picks one half-size: u = (0, 1, 0) gives
        // half.y.
        const float uExtent = glm::dot(glm::abs(face.u), half), vExtent = glm::dot(glm::abs(face.v), half);
        const std::vector<float> us = coordinates(uExtent), vs = coordinates(vExtent);
        const auto at = [&](std::size_t i, std::size_t j) {
            return place(face.normal + face.u * us[i] + face.v * vs[j]);
        };
        for (std::size_t i = 0; i + 1 < us.size(); ++i)
            for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
                Add(triangles, at(i, j), at(i + 1, j), at(i, j + 1));
                Add(triangles, at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
    }
}

// Positive when the corners run anticlockwise in x and y: the square (0, 0), (1, 0), (1, 1), (0,
// 1) gives 1, and the same corners reversed give -1.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Twice the signed area of the triangle: positive when c lies left of the line from a to b, 0 when
// it lies on it.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b and c anticlockwise. A point on an edge doesn't count as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

/// Cuts an anticlockwise polygon into anticlockwise triangles, one ear at a time, as index triples.
std::vector<std::size_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::size_t> left(outline.size()), result;
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    // Each cut removes one corner, so n corners end as n - 2 triangles. A square loses corner 0
    // first, as (3, 0, 1), and the remaining (1, 2, 3) is added after the loop.
    while (left.size() > 3) {
        bool cut = false;
        for (std::size_t i = 0; i < left.size() && !cut; ++i) {
            const std::size_t a = left[(i + left.size() - 1) % left.size()], b = left[i],
                              c = left[(i + 1) % left.size()];
            // At a straight or inward corner the triangle would have no area or lie outside the
            // polygon.
            if (Cross(outline[a], outline[b], outline[c]) <= 0)
                continue;
            bool empty = true;
            for (std::size_t other : left)
                if (other != a && other != b && other != c &&
                    Inside(outline[other], outline[a], outline[b], outline[c]))
                    empty = false;
            if (!empty)
                continue;
            result.insert(result.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // A full round without a cut leaves `left` unchanged, so another round would loop for
        // ever.
        if (!cut)
            throw std::invalid_argument("the outline crosses itself");
    }
    result.insert(result.end(), left.begin(), left.end());
    return result;
}

void Extrusion(Triangles& triangles, std::vector<Vec2> outline) {
    // Authors may list the corners either way round, but the walls and `Triangulate` need them
    // anticlockwise.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    const auto bottom = [&](std::size_t i) { return Vec3(outline[i % outline.size()], 0); };
    const auto top = [&](std::size_t i) { return Vec3(outline[i % outline.size()], -1); };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Add(triangles, bottom(i), top(i), bottom(i + 1));
        Add(triangles, bottom(i + 1), top(i), top(i + 1));
    }
    const std::vector<std::size_t> caps = Triangulate(outline);
    for (std::size_t i = 0; i < caps.size(); i += 3) {
        // Anticlockwise in x and y faces +z, the bottom; the top turns the other way.
        Add(triangles, bottom(caps[i]), bottom(caps[i + 1]), bottom(caps[i + 2]));
        Add(triangles, top(caps[i]), top(caps[i + 2]), top(caps[i + 1]));
    }
}

// Each segment must have its ends strictly on opposite sides of the other, so segments that merely
// touch or lie on one line don't count.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

// Neighbouring edges share a corner and are skipped: j starts at i + 2, and the remainder test
// leaves out the last edge against the first. Four corners leave the pairs (0, 2) and (1, 3).
bool CrossesItself(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if ((j + 1) % n != i &&
                Crosses(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                return true;
    return false;
}

void CheckPart(const Model::Part& part) {
    // A box may go down to 0, since `Shape` raises its rounding steps to at least 1.
    if (part.segments < (part.shape == ModelShape::Box ? 0 : MinSegments) || part.segments > MaxSegments)
        throw std::invalid_argument("segments must lie between 3 and 64");
    if (part.shape == ModelShape::Lathe && part.profile.size() < 2)
        throw std::invalid_argument("a lathe needs a profile of two points or more");
    if (part.shape == ModelShape::Extrusion && part.outline.size() < 3)
        throw std::invalid_argument("an extrusion needs an outline of three points or more");
    if (part.shape == ModelShape::Extrusion && CrossesItself(part.outline))
        throw std::invalid_argument("the outline crosses itself");
    // A zero would flatten the part, and in x or y it would make `Shape` divide by a capsule
    // diameter of 0.
    if (part.scale.x == 0 || part.scale.y == 0 || part.scale.z == 0)
        throw std::invalid_argument("a part's scale can't be 0");
}

/// The part's triangles, and the matrix that places them.
std::pair<Triangles, Mat4> Shape(const Model::Part& part) {
    Triangles triangles;
    const Quat rotation = Euler(part.rotation);
    // Boxes and capsules take their size themselves, so that their rounding stays round when stretched.
    const Vec3 size = glm::abs(part.scale);
    // A box looks the same mirrored along one axis or all three, so the product of the signs is
    // enough: a scale of (-2, 1, 1) builds a box of size (2, 1, 1) and places it with a factor of
    // -1.
    const Mat4 sized = Compose(part.position, rotation,
                               Sign(part.scale.x) * Sign(part.scale.y) * Sign(part.scale.z) * Vec3(1, 1, 1));
    switch (part.shape) {
    case ModelShape::Box:
        Box(triangles, size / 2.f, part.round, std::max(1, part.segments / 8));
        return {triangles, sized};
    case ModelShape::Capsule: {
        // The height is counted in diameters: a scale of (0.4, 0.4, 1.2) builds a capsule 3 long,
        // which the matrix shrinks by 0.4 back to 1.2.
        const float diameter = std::min(size.x, size.y);
        Capsule(triangles, part.segments, size.z / diameter);
        return {triangles, Compose(part.position, rotation,
                                   Vec3(part.scale.x, part.scale.y, Sign(part.scale.z) * diameter))};
    }
    case ModelShape::Sphere: Sphere(triangles, part.segments); break;
    case ModelShape::Cone: Cone(triangles, part.segments, Clamp01(part.top)); break;
    case ModelShape::Lathe: Lathe(triangles, part.profile, part.segments); break;
    case ModelShape::Extrusion: Extrusion(triangles, part.outline); break;
    }
    return {triangles, Compose(part.position, rotation, part.scale)};
}

} // namespace

void Model::Part::Describe(Fields& fields) {
    fields.Required("shape", shape);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("color", color);
    fields("segments", segments);
    fields("round", round);
    fields("top", top);
    fields("profile", profile);
    fields("outline", outline);
}

void Model::Describe(Fields& fields) {
    fields.Required("parts", parts);
}

void Model::Loaded() {
    Bake();
}

void Model::Bake() {
    // `Clear` would raise `revision` as well, so the arrays are emptied directly and the one
    // `MarkChanged` at the end covers the whole bake. When a part throws, that call isn't reached.
    positions.clear();
    normals.clear();
    colors.clear();
    indices.clear();
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        try {
            CheckPart(part);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("part " + std::to_string(p) + ": " + error.what());
        }
        const auto [triangles, matrix] = Shape(part);
        // A mirroring matrix turns every triangle inside out; swapping two corners turns it back.
        const bool mirrored = glm::determinant(Mat4(matrix)) < 0;
        const std::uint32_t color = part.color.Packed();
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            Vec3 a = matrix * Vec4(triangles[i], 1), b = matrix * Vec4(triangles[i + 1], 1),
                 c = matrix * Vec4(triangles[i + 2], 1);
            // This has to come before the normal, which is computed from the swapped corners.
            if (mirrored)
                std::swap(b, c);
            // Flat shading: each triangle has corners of its own, all with the face's normal.
            const Vec3 normal = Normalized(glm::cross(b - a, c - a));
            for (const Vec3& corner : {a, b, c}) {
                // Read before the position goes in, so it is the index of the new vertex. No
                // vertex is shared, so a sharp box of 12 triangles takes 36.
                indices.push_back(static_cast<std::uint32_t>(positions.size()));
                positions.push_back(corner);
                normals.push_back(normal);
                colors.push_back(color);
            }
        }
    }
    MarkChanged();
}

} // namespace fortsack
