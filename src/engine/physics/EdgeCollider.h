#pragma once

#include "engine/physics/Collider.h"

namespace fortsack {

/// A line through points, open or closed, which has no inside. Bodies slide along it without catching on the
/// joints; `before` and `after` name the neighbours of an open line's ends, so that lines placed end to end
/// are just as smooth across the seam. Without them the ends continue straight.
///
/// Bodies meet the line only from the right of the way its points run, which is the outside of a
/// counter-clockwise loop, and pass through it from the other side. Queries meet it from both sides.
class EdgeCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    bool IsLoop() const { return _loop; }
    void SetLoop(bool loop);
    void SetNeighbours(std::optional<Vec2> before, std::optional<Vec2> after);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> _points;
    bool _loop = false;
    std::optional<Vec2> _before;
    std::optional<Vec2> _after;
};

} // namespace fortsack
