/*
 * Box and disc shapes that cut their own hole through the shared RuntimeCircleClipper when Init is
 * called. Init reads the node's position at that moment, so the node must be in place first, and
 * it digs nothing while no cutter exists. Sizes that are too small are refused by Check but raised
 * to the minimum by the setters.
 */
#include "gameplay/level/sand/ClipShapes.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include <algorithm>
#include <stdexcept>

namespace fortsack {

template class Registered<BoxClipper>;
template class Registered<CircleClipper>;

void BoxClipper::Describe(Fields& fields) {
    fields("width", _width);
    fields("height", _height);
    fields("rotationDegrees", _rotationDegrees);
}

void BoxClipper::Check() const {
    if (_width < MinimumSize || _height < MinimumSize)
        throw std::invalid_argument("a box that digs is at least 0.1 on each side");
}

void BoxClipper::SetWidth(float width) {
    _width = std::max(width, MinimumSize);
}

void BoxClipper::SetHeight(float height) {
    _height = std::max(height, MinimumSize);
}

void BoxClipper::Init(Vec2 /*terrainPosition*/) {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->CutBoxHoleAt(GetNode().Position(), {_width, _height}, _rotationDegrees);
}

void CircleClipper::Describe(Fields& fields) {
    fields("radius", _radius);
    fields("multiplyByXScale", _multiplyByXScale);
}

void CircleClipper::Check() const {
    if (_radius < MinimumRadius)
        throw std::invalid_argument("a disc that digs has a radius of at least 0.1");
}

void CircleClipper::SetRadius(float radius) {
    _radius = std::max(radius, MinimumRadius);
}

// The minimum holds before scaling: a radius of 0.1 at an x scale of 0.5 digs 0.05.
float CircleClipper::GetRadius() const {
    return _multiplyByXScale ? _radius * GetNode().LocalScale().x : _radius;
}

void CircleClipper::Init(Vec2 /*terrainPosition*/) {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance) {
        const Vec2 centre(GetNode().Position());
        // Both ends are the same point, which makes the rounded line a disc.
        cutter->CutRoundedLine(centre, centre, GetRadius());
    }
}

} // namespace fortsack
