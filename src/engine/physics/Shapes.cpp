/*
 * Turns the settings of the colliders into circles, outlines and chains for a ShapeSink. Setters
 * store the new value before they call Rebuild, so that shapes built from then on use it; those
 * that take points or paths rebuild without comparing. Each BuildShapes adds the collider's Offset
 * itself, so the sink gets shapes that are already shifted.
 */
#include "engine/content/Registered.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"

namespace fortsack {

template class Registered<CircleCollider>;
template class Registered<BoxCollider>;
template class Registered<CapsuleCollider>;
template class Registered<PolygonCollider>;
template class Registered<EdgeCollider>;

namespace {

// Gives the corners counter-clockwise from the lower left. The abs keeps that order for a negative
// size: centre (1, 0) and size (-4, 2) give (-1, -1), (3, -1), (3, 1), (-1, 1).
std::vector<Vec2> Rectangle(Vec2 center, Vec2 size) {
    const Vec2 half = glm::abs(size) * 0.5f;
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

} // namespace

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

void CircleCollider::SetRadius(float radius) {
    if (radius == _radius)
        return;
    _radius = radius;
    Rebuild();
}

void CircleCollider::BuildShapes(ShapeSink& sink) const {
    sink.AddCircle(Offset(), _radius);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

void BoxCollider::SetSize(Vec2 size) {
    if (size == _size)
        return;
    _size = size;
    Rebuild();
}

void BoxCollider::BuildShapes(ShapeSink& sink) const {
    const std::vector<Vec2> outline = Rectangle(Offset(), _size);
    // AddOutlines takes a list of outlines, so the one rectangle goes in as a span of length 1.
    sink.AddOutlines(std::span(&outline, 1));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
    fields("direction", _direction);
}

void CapsuleCollider::SetSize(Vec2 size) {
    if (size == _size)
        return;
    _size = size;
    Rebuild();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    if (direction == _direction)
        return;
    _direction = direction;
    Rebuild();
}

// Two circles joined by a rectangle, where reach is the distance from the centre to each circle's
// centre. A vertical size of (1, 3) gives radius 0.5 and reach 1: circles 1 above and below, and a
// 1 by 2 middle.
void CapsuleCollider::BuildShapes(ShapeSink& sink) const {
    const Vec2 size = glm::abs(_size);
    const bool vertical = _direction == CapsuleDirection::Vertical;
    const float radius = std::min(size.x, size.y) * 0.5f;
    const float reach = std::max((vertical ? size.y : size.x) * 0.5f - radius, 0.f);
    const Vec2 axis = vertical ? Vec2(0, 1) : Vec2(1, 0);
    sink.AddCircle(Offset() + axis * reach, radius);
    // With no reach the second circle would repeat the first and the middle would have no area. A
    // vertical (3, 1) is thus one circle of radius 0.5.
    if (reach > 0) {
        sink.AddCircle(Offset() - axis * reach, radius);
        const std::vector<Vec2> middle =
            Rectangle(Offset(), vertical ? Vec2(size.x, 2 * reach) : Vec2(2 * reach, size.y));
        sink.AddOutlines(std::span(&middle, 1));
    }
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("paths", _paths);
}

void PolygonCollider::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0)
        return;
    // Setting path 2 on an empty collider makes three paths, of which 0 and 1 are empty.
    if (index >= PathCount())
        _paths.resize(static_cast<std::size_t>(index) + 1);
    _paths[index] = std::move(points);
    Rebuild();
}

void PolygonCollider::SetPaths(std::vector<std::vector<Vec2>> paths) {
    _paths = std::move(paths);
    Rebuild();
}

void PolygonCollider::BuildShapes(ShapeSink& sink) const {
    if (Offset() == Vec2(0)) {
        sink.AddOutlines(_paths);
        return;
    }
    // The shift goes into a copy, since adding it to the stored paths would move them again at
    // every build.
    std::vector<std::vector<Vec2>> moved = _paths;
    for (std::vector<Vec2>& path : moved)
        for (Vec2& point : path)
            point += Offset();
    sink.AddOutlines(moved);
}

void EdgeCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", _points);
    fields("loop", _loop);
    fields("before", _before);
    fields("after", _after);
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Rebuild();
}

void EdgeCollider::SetLoop(bool loop) {
    if (loop == _loop)
        return;
    _loop = loop;
    Rebuild();
}

void EdgeCollider::SetNeighbours(std::optional<Vec2> before, std::optional<Vec2> after) {
    _before = before;
    _after = after;
    Rebuild();
}

void EdgeCollider::BuildShapes(ShapeSink& sink) const {
    std::vector<Vec2> points = _points;
    for (Vec2& point : points)
        point += Offset();
    // The neighbours must move with the points to keep their place beside the ends. An unset one
    // stays unset.
    const auto shift = [&](std::optional<Vec2> p) { return p ? std::optional(*p + Offset()) : std::nullopt; };
    sink.AddChain(points, _loop, shift(_before), shift(_after));
}

} // namespace fortsack
