#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace fortsack {

/// Tolerances for cutting outlines into pieces that the world accepts.
struct PieceLimits {
    /// The most corners of one piece.
    int maxVertices = 8;
    /// Points closer than this count as one.
    float weld = 0.005f;
    /// Pieces with less area, or thinner than `minThickness`, are slivers and dropped.
    float minArea = 1e-4f;
    float minThickness = 0.005f;
};

/// Cuts the area inside the outlines into convex pieces, each counter-clockwise. An outline inside an odd
/// number of others is a hole. Outlines may wind either way; degenerate ones are skipped.
std::vector<std::vector<Vec2>> ConvexPieces(std::span<const std::vector<Vec2>> outlines,
                                            const PieceLimits& limits);

/// The counter-clockwise convex hull of the points, welded and without collinear corners; empty when it is a
/// sliver by the limits or has more corners than they allow.
std::vector<Vec2> SafeHull(std::span<const Vec2> points, const PieceLimits& limits);

} // namespace fortsack
