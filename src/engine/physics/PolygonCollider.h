#pragma once

#include "engine/physics/Collider.h"

namespace fortsack {

/// An area bounded by outlines, convex or not: a path inside an odd number of others is a hole. It is cut
/// into convex pieces for the world; pieces too thin to matter are dropped.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    int PathCount() const { return static_cast<int>(_paths.size()); }
    const std::vector<Vec2>& Path(int index) const { return _paths.at(index); }
    /// Sets one path, adding empty ones up to it.
    void SetPath(int index, std::vector<Vec2> points);
    void SetPaths(std::vector<std::vector<Vec2>> paths);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<std::vector<Vec2>> _paths;
};

} // namespace fortsack
