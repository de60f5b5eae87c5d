/*
 * Checks the sand grid, the cutter and the triangulator. The SandTest cases start from a freshly
 * laid grid, cut it, and then compare three views of the result: the areas of the live cells,
 * point queries against the colliders, and the bushes and meshes of single cells. Cells are one
 * unit square, and Cell(vx, vy) has its lower corner at (-3 + vx, -2 + vy), which is how the
 * coordinates in the cuts are chosen. The triangulator case needs no scene and stands apart from
 * the fixture. The last case lets physics bodies run through a cut channel, so it tests the
 * colliders in motion.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/level/sand/SandFixture.h"
#include "gameplay/level/sand/Triangulator.h"

#include <gmock/gmock.h>

#include <numbers>

namespace fortsack {
namespace {

using testing::SandTest;

/// The area of the polygon that a cutter of `points` corners around a circle makes.
float PolygonArea(float radius, int points) {
    // The polygon is a fan of `points` triangles around the centre, with radius * radius *
    // sin(angle) / 2 in each. For radius 0.6 and 16 points that is 8 * 0.36 * 0.3827, about 1.102,
    // a little under the true circle's 1.131.
    return 0.5f * static_cast<float>(points) * radius * radius *
           std::sin(2 * std::numbers::pi_v<float> / static_cast<float>(points));
}

TEST_F(SandTest, FreshSandCoversTheTrackAndOnlyItsNearEdgeHasBushes) {
    // Later lines index cells by column and row, so a wrong count stops the test here. The grid
    // spans x from -3 to 3 and y from -2 to 60.
    ASSERT_EQ(Cells().size(), 6u * 62u);
    EXPECT_NEAR(SandArea(), 6 * 62, 1e-3f);
    // Two points lie 0.01 inside opposite corners. The last one sits on y = 0, the border of two
    // rows, and shows that neighbouring colliders leave no gap.
    for (const Vec2& point : {Vec2(-2.99f, -1.99f), Vec2(2.99f, 59.99f), Vec2(0.01f, 30.5f), Vec2(-0.5f, 0)})
        EXPECT_TRUE(IsSand(point)) << point.x << ", " << point.y;
    for (const Vec2& point : {Vec2(-3.01f, 5), Vec2(3.01f, 5), Vec2(0, -2.01f), Vec2(0, 60.01f)})
        EXPECT_FALSE(IsSand(point)) << point.x << ", " << point.y;
    for (int vx = 0; vx < 6; ++vx) {
        const Poly& nearest = *sand->Cell(vx, 0);
        // Along the near edge only: its two corners and two between them. The sides shared with the next
        // cell would draw the grid.
        EXPECT_EQ(nearest.BushCount(), 4) << vx;
        EXPECT_EQ(sand->Cell(vx, 1)->BushCount(), 0);
        EXPECT_EQ(sand->Cell(vx, 1)->mesh->TriangleCount(), 2);
        // An uncut square takes two triangles for its top, and the bevel's 8 come to two for each
        // of its four sides.
        EXPECT_EQ(sand->Cell(vx, 1)->bevelMesh->TriangleCount(), 8);
    }
    // Column 2 starts at x = -3 + 2 = -1. Row 7 starts at y = -2 + 7 = 5 and so ends at 6.
    const Bounds top = sand->Cell(2, 7)->mesh->GetBounds();
    EXPECT_FLOAT_EQ(top.min.x, -1);
    EXPECT_FLOAT_EQ(top.max.y, 6);
    EXPECT_FLOAT_EQ(top.min.z, Poly::topZ);
}

TEST(Triangulator, ClipsEarsOfEitherWindingAndGivesUpOnACrossedOutline) {
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vec2> clockwise(square.rbegin(), square.rend());
    // A 2 by 2 square less the triangle (2, 2), (1, 1), (0, 2) of area 1 leaves 3. Five corners
    // make 5 - 2 = 3 triangles.
    const std::vector<Vec2> notch{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    // Six corners would need four triangles, or 12 indices. Fewer than that shows that the
    // clipping stopped early on the crossing sides.
    const std::vector<Vec2> crossed{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}, {-1, 0.5f}};
    const struct {
        const char* name;
        std::vector<Vec2> points;
        float area;
        std::size_t triangles;
    } cases[] = {
        {"counter-clockwise square", square, 1, 2},
        {"clockwise square", clockwise, -1, 2},
        {"notched, with a reflex corner", notch, 3, 3},
        {"too few points", {{0, 0}, {1, 0}}, 0, 0},
    };
    for (const auto& c : cases) {
        Triangulator triangulator(c.points);
        const std::vector<std::uint32_t> indices = triangulator.Triangulate();
        EXPECT_EQ(indices.size(), 3 * c.triangles) << c.name;
        EXPECT_FLOAT_EQ(triangulator.Area(), c.area) << c.name;
        float covered = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec2 a = c.points[indices[i]], b = c.points[indices[i + 1]], d = c.points[indices[i + 2]];
            // This is twice the signed area, negative when the corners run clockwise in x and y.
            // Both input windings must come out clockwise, although Area() keeps the sign of the
            // input.
            const float doubled = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            EXPECT_LT(doubled, 0) << c.name << ": every triangle faces the camera, at -z";
            covered -= doubled / 2;
        }
        EXPECT_NEAR(covered, std::abs(c.area), 1e-5f) << c.name << ": the triangles cover the outline";
    }
    Triangulator tangle(crossed);
    EXPECT_LT(tangle.Triangulate().size(), 3u * 4u) << "stops once its guard runs out";
}

TEST_F(SandTest, AStillFingerCutsOneDiscAndAStrokeCutsAChannel) {
    const float before = SandArea();
    // Centred on a corner of the grid, it takes a quarter from each of four cells and splits none.
    const float disc = cutter->CutRoundedLine({-1, 4}, {-1, 4}, 0.6f);
    EXPECT_NEAR(disc, PolygonArea(0.6f, 16), 0.01f);
    EXPECT_NEAR(before - SandArea(), disc, 0.01f);
    EXPECT_FALSE(IsSand({-1, 4}));
    // The disc's edge is near y = 4.6. Even the middle of a flat side is 0.6 * cos(pi / 16), about
    // 0.588, from the centre, so 4.55 is inside the cut whichever way the polygon is turned, and
    // 4.65 is outside.
    EXPECT_FALSE(IsSand({-1, 4.55f}));
    EXPECT_TRUE(IsSand({-1, 4.65f}));

    // A stroke from side to side takes a band 1.2 wide out of the sand, whatever cells it crosses.
    const float band = cutter->CutRoundedLine({-2, 20}, {2, 20}, 0.6f);
    // The straight part alone is 4 * 1.2 = 4.8, and the round ends add to it.
    EXPECT_GT(band, 4 * 1.2f);
    for (float x = -2; x <= 2; x += 0.25f) {
        EXPECT_FALSE(IsSand({x, 20.5f})) << x;
        EXPECT_TRUE(IsSand({x, 20.65f})) << x;
        EXPECT_TRUE(IsSand({x, 19.35f})) << x;
    }
    // The end of the stroke reaches x = -2 - 0.6 = -2.6, which leaves the tested point 0.1 inside
    // the sand.
    EXPECT_TRUE(IsSand({-2.7f, 20})) << "the round end stops short of the wall";
}

TEST_F(SandTest, ACutThroughACellSplitsItAndTheLeftPartKeepsTheCell) {
    Poly& cell = *sand->Cell(0, 4);
    const std::size_t before = Cells().size();
    const Node* split = nullptr;
    // The cell spans x from -3 to -2 and y from 2 to 3. The box covers x from -2.7 to -2.3 and y
    // from 1.5 to 3.5, so it passes through both the lower and upper sides and leaves two strips
    // 0.3 wide. CutHole returns true because the cell still holds sand.
    EXPECT_TRUE(cutter->CutHole({}, cell, cutter->GetCutterBoxPath({-2.5f, 2.5f}, {0.4f, 2}, 0)));
    // That is 1 - 0.3 = 0.7, although the box itself takes only 0.4: the strip that moves to the
    // new piece counts as well.
    EXPECT_NEAR(cutter->cuttedArea, 0.7f, 1e-4f) << "the old area less the part that keeps the cell";
    ASSERT_EQ(Cells().size(), before + 1);
    // The new piece is recognised by its node name alone, so renaming it in the cutter breaks this
    // search.
    for (Poly* piece : Cells())
        if (piece->GetNode().name == "Poly-new")
            split = &piece->GetNode();
    ASSERT_NE(split, nullptr);
    const Poly& right = split->Get<Poly>();
    EXPECT_EQ(right.py, 4) << "it keeps the row of the cell it came from";
    EXPECT_NEAR(cell.area, 0.3f, 1e-4f);
    EXPECT_NEAR(right.area, 0.3f, 1e-4f);
    EXPECT_LE(cell.mesh->GetBounds().max.x, -2.7f + 1e-4f);
    EXPECT_GE(right.mesh->GetBounds().min.x, -2.3f - 1e-4f);
    EXPECT_TRUE(IsSand({-2.8f, 2.5f}));
    EXPECT_FALSE(IsSand({-2.5f, 2.5f}));
    EXPECT_TRUE(IsSand({-2.2f, 2.5f}));
    EXPECT_GT(cell.BushCount(), 0);
    EXPECT_GT(right.BushCount(), 0);
}

TEST_F(SandTest, AHoleInsideOneCellStaysAHole) {
    Poly& cell = *sand->Cell(3, 10);
    const std::size_t before = Cells().size();
    // The cell spans x from 0 to 1 and y from 8 to 9, so a disc of radius 0.3 at its centre
    // touches no side.
    const float removed = cutter->CutRoundedLine({0.5f, 8.5f}, {0.5f, 8.5f}, 0.3f);
    EXPECT_EQ(Cells().size(), before) << "no solid piece was made of the hole";
    ASSERT_EQ(cell.holes.size(), 1u);
    // The smaller disc has 12 corners where the one of radius 0.6 has 16. Its area is 6 * 0.09 *
    // 0.5 = 0.27, which leaves the cell 0.73.
    EXPECT_NEAR(removed, PolygonArea(0.3f, 12), 0.01f);
    EXPECT_NEAR(cell.area, 1 - removed, 1e-4f);
    EXPECT_FALSE(IsSand({0.5f, 8.5f}));
    EXPECT_FALSE(IsSand({0.75f, 8.5f}));
    EXPECT_TRUE(IsSand({0.85f, 8.5f}));
    EXPECT_GT(cell.BushCount(), 0) << "bushes ring the hole";
    EXPECT_GT(cell.mesh->TriangleCount(), 4);
    // Cutting on through the hole merges it with the new channel.
    cutter->CutRoundedLine({0.5f, 8.5f}, {0.5f, 12}, 0.6f);
    // The stroke starts at the hole's centre with twice its radius, so the whole rim of the hole
    // falls inside the new cut.
    EXPECT_TRUE(cell.holes.empty());
}

TEST_F(SandTest, ACellCutAwayWhollyIsSwitchedOffAndGivesBackItsBushes) {
    Poly& cell = *sand->Cell(1, 0);
    ASSERT_EQ(cell.BushCount(), 4);
    // The box reaches 0.1 past the cell on all four sides. A false return tells that nothing of
    // the cell is left.
    EXPECT_FALSE(cutter->CutHole({}, cell, cutter->GetCutterBoxPath({-1.5f, -1.5f}, {1.2f, 1.2f}, 0)));
    EXPECT_EQ(cutter->cuttedArea, 0) << "a cell removed whole is not counted";
    EXPECT_FALSE(cell.GetNode().IsActive());
    EXPECT_EQ(cell.BushCount(), 0);
    // A collider still found at the point fails the test here and is named with its cell and first
    // corner; -1 stands for a collider without a Poly.
    for (Collider* c : Physics::OverlapPointAll({-1.5f, -1.5f})) {
        Poly* p = c->GetNode().Find<Poly>();
        ADD_FAILURE() << c->GetNode().Path() << " active " << c->GetNode().IsActiveInHierarchy() << " "
                      << (p ? p->px : -1) << "," << (p ? p->py : -1) << " paths "
                      << dynamic_cast<PolygonCollider*>(c)->Path(0)[0].x << " "
                      << dynamic_cast<PolygonCollider*>(c)->Path(0)[0].y;
    }
    EXPECT_FALSE(IsSand({-1.5f, -1.5f}));
}

TEST_F(SandTest, TheClearGivesBackTheBushesOfSplitOffPiecesToo) {
    cutter->CutRoundedLine({-2.5f, 10}, {-2.5f, 14}, 0.2f); // Splits four cells of the first column.
    // The bushes are counted while the cells still exist, since the removal below takes away the
    // nodes that hold them.
    int lent = 0;
    for (const Poly* cell : Cells())
        lent += cell->BushCount();
    ASSERT_GT(lent, 0);
    Node& pooled = *PrefabManager::instance->GetNode().FindChild("PooledObjects");
    // The pool may already hold parked objects, so the final check compares growth and not a bare
    // count.
    const int parkedBefore = pooled.ChildCount();
    TransformUtils::RemoveAllChildren(*bushes);
    sand->CleanUp();
    testing::RunFrames(1);
    EXPECT_EQ(bushes->ChildCount(), 0);
    EXPECT_EQ(pooled.ChildCount(), parkedBefore + lent) << "every bush is back in the pool, none destroyed";
}

/// Units pushed up the track through a channel dug by fingers: they pass, and none goes into the sand.
TEST_F(SandTest, ACrowdRunsUpAFreshChannelAndNeverThroughTheSand) {
    constexpr float UnitRadius = 0.15f;
    constexpr float ChannelEnd = 16;
    for (const float side : {-1.f, 1.f}) {
        Node& wall = Node::Create("wall");
        // Half the wall's width puts its inner face at x = 3 or -3, flush with the sand, so units
        // can't slip round the side.
        wall.SetPosition({side * 3.5f, 28, 0});
        wall.Add<BoxCollider>().SetSize({1, 80});
    }
    // A wavy stroke, cut as a finger would: a little piece at a time.
    Vec2 from{0, -2.5f};
    // The stroke begins at y = -2.5, below the sand's near edge at -2, which opens the channel's
    // mouth. Steps of 0.3 are shorter than the radius of 0.6, so successive pieces overlap.
    for (float y = -2; y <= ChannelEnd; y += 0.3f) {
        const Vec2 to{0.8f * std::sin(y / 3), y};
        cutter->CutRoundedLine(from, to, 0.6f);
        from = to;
    }
    std::vector<Rigidbody*> crowd;
    // Twelve columns and five rows start below the sand, 0.4 apart. With a diameter of 0.3 the
    // units don't overlap at the start.
    for (int i = 0; i < 60; ++i) {
        Node& unit = Node::Create("unit");
        unit.SetPosition(
            {-2.4f + 0.4f * static_cast<float>(i % 12), -3.5f - 0.4f * static_cast<float>(i / 12), 0});
        Rigidbody& body = unit.Add<Rigidbody>();
        body.SetKind(BodyKind::Dynamic);
        body.SetLinearDrag(2);
        body.SetFreezeRotation(true);
        unit.Add<CircleCollider>().SetRadius(UnitRadius);
        unit.Add<ConstantForce>().force = {0, 6};
        crowd.push_back(&body);
    }
    int through = 0;
    // The positions are checked after each frame, so a unit that enters the sand for one frame
    // only is still caught.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        testing::RunFrames(1);
        for (const Rigidbody* body : crowd) {
            const Vec2 p = body->Position();
            ASSERT_FALSE(IsSand(p)) << "a unit inside the sand at " << p.x << ", " << p.y;
            // The centre line uses the same sine as the stroke. It is compared only between the
            // mouth, where units still crowd in from the sides, and the round end.
            if (p.y > -1.5f && p.y < ChannelEnd - 1) {
                ASSERT_LT(std::abs(p.x - 0.8f * std::sin(p.y / 3)), 0.6f) << "left the channel at y " << p.y;
            }
        }
    }
    for (const Rigidbody* body : crowd)
        through += body->Position().y > ChannelEnd - 4;
    // The channel is a dead end, which the first of them fill in single file.
    EXPECT_GE(through, 12) << "the crowd flows up the channel";
}

} // namespace
} // namespace fortsack
