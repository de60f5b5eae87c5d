/*
 * Splits outlines with `ConvexPieces` and checks that the pieces fill the same area as the shape,
 * then drops a ball on a collider with equally ragged paths. The first test measures shapes with
 * `Area`, and `Circle` and `WornCell` build the rounder ones. The second goes through
 * `PolygonCollider` and the physics step, so it shows that the collider built from such paths
 * holds a body up.
 */
#include "engine/physics/ConvexPieces.h"

#include "engine/physics/PhysicsFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

using namespace testing;
using Outlines = std::vector<std::vector<Vec2>>;

// Shoelace sum, so the sign tells the winding: the counter-clockwise unit square gives 1, the same
// corners clockwise give -1.
double Area(const std::vector<Vec2>& path) {
    double twice = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        twice += double(path[i].x) * path[(i + 1) % path.size()].y -
                 double(path[(i + 1) % path.size()].x) * path[i].y;
    return twice / 2;
}

std::vector<Vec2> Circle(Vec2 center, float radius, int corners, bool clockwise = false) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = (clockwise ? -2 : 2) * Pi * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// A cell worn ragged by many cuts, with three round holes dug in it.
Outlines WornCell() {
    Outlines outlines(1);
    for (int i = 0; i < 120; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / 120, radius = 1 + 0.1f * std::sin(7 * angle);
        outlines[0].push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    // The holes reach 0.6 from the centre while the rim never comes closer than 0.9, so they stay
    // inside, 0.15 apart. They wind clockwise, so their `Area` is negative and the expected total
    // adds it.
    for (float x : {-0.45f, 0.f, 0.45f})
        outlines.push_back(Circle({x, 0}, 0.15f, 32, true));
    return outlines;
}

TEST(ConvexPieces, CoverTheAreaWithSmallConvexPiecesAndDropSlivers) {
    struct Case {
        const char* name;
        Outlines outlines;
        double area;
    };
    const PieceLimits limits;
    // Expected areas follow nesting, not winding: a hole may run either way, and an outline inside
    // a hole is solid again. The island case is 36 - 16 + 4 = 24.
    const Case cases[] = {
        {"square", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 1},
        {"clockwise L", {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}}, 3},
        {"comb",
         {{{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
         8},
        {"disc of 32", {Circle({0, 0}, 1, 32)}, Area(Circle({0, 0}, 1, 32))},
        {"cell with a dug hole",
         {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, Circle({1, 1}, 0.5f, 24)},
         4 - Area(Circle({1, 1}, 0.5f, 24))},
        {"cell with two holes",
         {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, Circle({1, 1}, 0.5f, 12), Circle({3, 1}, 0.5f, 12, true)},
         8 - 2 * Area(Circle({1, 1}, 0.5f, 12))},
        {"island in a hole",
         {{{0, 0}, {6, 0}, {6, 6}, {0, 6}},
          {{1, 1}, {5, 1}, {5, 5}, {1, 5}},
          {{2, 2}, {4, 2}, {4, 4}, {2, 4}}},
         24},
        // Left over by cuts: repeated points, a spike of no width, a flat corner, and a crumb.
        {"ragged cut",
         {{{0, 0}, {1, 0}, {1, 0}, {1, 0.5f}, {3, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}},
          {{5, 5}, {5.001f, 5}, {5, 5.001f}}},
         1},
        {"worn cell", WornCell(), Area(WornCell()[0]) + 3 * Area(Circle({0, 0}, 0.15f, 32, true))},
        {"sliver", {{{0, 0}, {3, 0}, {3, 0.001f}}}, 0},
        {"line", {{{0, 0}, {1, 1}, {2, 2}}}, 0},
    };
    for (const Case& c : cases) {
        double total = 0;
        for (const std::vector<Vec2>& piece : ConvexPieces(c.outlines, limits)) {
            ASSERT_GE(piece.size(), 3u) << c.name;
            ASSERT_LE(static_cast<int>(piece.size()), limits.maxVertices) << c.name;
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
                // The cross product of two successive edges is positive for a left turn. Demanding
                // it strictly also rejects flat corners, repeated points and clockwise pieces.
                EXPECT_GT((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), 0)
                    << c.name << ": not convex";
            }
            EXPECT_GE(Area(piece), limits.minArea) << c.name;
            total += Area(piece);
        }
        // The sliver has an area of 0.0015, above this tolerance, so keeping it would fail here.
        // An outline that yields no pieces skips the inner loop and totals 0.
        EXPECT_NEAR(total, c.area, 1e-3) << c.name;
    }
}

TEST(ConvexPieces, ABodyPushedIntoRaggedSandStaysSound) {
    Node& cell = Node::Create("cell");
    // The spur at x 1 is 0.003 high and lies right under the ball; the second path has no area
    // because two of its three points coincide.
    cell.Add<PolygonCollider>().SetPaths(
        {{{0, 0}, {2, 0}, {2, 0.0004f}, {2, 2}, {1, 2}, {1, 2.003f}, {1.0005f, 2}, {0, 2}},
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5002f, 0.5f}}});
    Node& ball = Ball("ball", {1, 3});
    ball.Get<Rigidbody>().SetVelocity({0, -5});
    // One second at 5 units a second would carry an unstopped ball from y 3 to -2, well past the
    // cell's top at 2.
    for (int i = 0; i < 50; ++i)
        Physics::Step(0.02f);
    const Vec2 at = ball.Get<Rigidbody>().Position();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_NEAR(at.y, 2.5f, 0.05f); // Resting on top of the cell.
    EXPECT_EQ(Physics::OverlapPoint({1, 1}), &cell.Get<PolygonCollider>());
}

} // namespace
} // namespace fortsack
