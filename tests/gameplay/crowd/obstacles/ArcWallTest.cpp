/*
 * Checks the arc wall first as plain geometry, where Build turns a radius and an angle into
 * positions, indices and an outline, and then as a placed device whose script fills a mesh and a
 * polygon collider when it wakes. The two meet in the numbers: the placed wall's 92 triangles and
 * 18 path points are those Build gives for 45 degrees. The last test covers the edge, which
 * changes its parent.
 */
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Mesh.h"
#include "gameplay/crowd/obstacles/ArcWallScript.h"
#include "gameplay/crowd/obstacles/ObstacleWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

TEST(ArcWall, SizesFollowTheAngle) {
    struct Case {
        float angle;
        int segments, vertices, indices, outline;
    };
    // With n segments the outline has 2(n + 1) points, and there are 10(n + 1) + 16 vertices and
    // 30n + 36 indices. For 45 degrees n is 8, which gives 18, 106 and 276. An angle of zero or
    // less still yields one segment.
    for (const Case c : {Case{45, 8, 106, 276, 18},
                         {90, 15, 176, 486, 32},
                         {180, 29, 316, 906, 60},
                         {0, 1, 36, 66, 4},
                         {-10, 1, 36, 66, 4}}) {
        const ArcWallShape shape = ArcWallScript::Build(2, c.angle);
        EXPECT_EQ(shape.segments, c.segments) << c.angle;
        EXPECT_EQ(static_cast<int>(shape.positions.size()), c.vertices) << c.angle;
        EXPECT_EQ(static_cast<int>(shape.indices.size()), c.indices) << c.angle;
        EXPECT_EQ(static_cast<int>(shape.outline.size()), c.outline) << c.angle;
        for (std::uint32_t index : shape.indices)
            ASSERT_LT(index, shape.positions.size()) << c.angle;
    }
}

TEST(ArcWall, TheOutlineRunsOutOnTheOuterArcAndBackOnTheInner) {
    const ArcWallShape wall = ArcWallScript::Build(2, 90);
    const int n = wall.segments;
    // With n = 15, points 0 to 15 follow the outer arc from +x to +y, and 16 to 31 return along
    // the inner one.
    EXPECT_NEAR(wall.outline[0].x, 2, 1e-5f);
    EXPECT_NEAR(wall.outline[n].y, 2, 1e-5f);
    EXPECT_NEAR(wall.outline[n + 1].y, 1.7f, 1e-5f);
    EXPECT_NEAR(wall.outline[2 * n + 1].x, 1.7f, 1e-5f);
    // The near cap's top corners sit 0.03 in from each face, 0.8 up.
    EXPECT_NEAR(wall.positions[6].x, 1.97f, 1e-5f);
    EXPECT_NEAR(wall.positions[7].x, 1.73f, 1e-5f);
    EXPECT_FLOAT_EQ(wall.positions[7].z, -0.8f);

    // A wall of no length still has its two ends, both at angle 0.
    for (Vec2 point : ArcWallScript::Build(2, 0).outline)
        EXPECT_NEAR(point.y, 0, 1e-6f);
}

class ArcWalls : public testing::ObstacleWorld {};

TEST_F(ArcWalls, AWallBuildsItsMeshAndColliderWhenItWakes) {
    Node& node = Place("Level/Obstacles/ArcWall", {0, 10, 0});
    const std::shared_ptr<Mesh>& mesh = node.Get<ArcWallScript>().GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->TriangleCount(), 92);
    EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
    EXPECT_EQ(node.Get<PolygonCollider>().Path(0).size(), 18u);
    // The wall stops a unit running into it from inside the bend.
    Node& blocked = Place("Level/Obstacles/ArcWall", {0, 2, 0});
    // The 45-degree arc now spans 67.5 to 112.5 degrees, so its middle lies straight ahead of the
    // unit.
    blocked.SetLocalRotation(Euler(0, 0, 67.5f));
    GuyController& guy = Good({0, 0, 0});
    testing::RunFrames(120);
    EXPECT_LT(guy.GetNode().Position().y, 2 + 1.7f);
}

TEST_F(ArcWalls, AnEdgeMovesUnderTheBushes) {
    Node& edge = Place("Level/Obstacles/Edge", {-3, 4, 0});
    testing::RunFrames(1);
    EXPECT_EQ(edge.Parent(), world->bushParentNode.Get());
    EXPECT_NEAR(edge.Position().x, -3, 1e-5f);
}

} // namespace
} // namespace fortsack
