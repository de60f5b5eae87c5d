#include "gameplay/level/sand/ClipShapes.h"
#include "gameplay/level/sand/SandFixture.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;
using testing::SandTest;

TEST_F(SandTest, AFingerDigsWhereItGoesAndOnlyWhenItHasMovedEnough) {
    const float fresh = SandArea();
    Input::QueueTouchDown(3, Pixel({0, 5}));
    RunFrames(1);
    EXPECT_FALSE(IsSand({0, 5}));
    const float afterDot = SandArea();
    EXPECT_LT(afterDot, fresh);
    RunFrames(5); // Held still: nothing more.
    Input::QueueTouchMove(3, Pixel({0, 5.05f}));
    RunFrames(1);
    EXPECT_EQ(SandArea(), afterDot) << "a move of 0.05 cuts nothing";
    Input::QueueTouchMove(3, Pixel({0, 5.12f}));
    RunFrames(1);
    EXPECT_LT(SandArea(), afterDot) << "measured from the last cut point, this is more than 0.1";
    Input::QueueTouchMove(3, Pixel({0, 8}));
    RunFrames(1);
    for (float y = 5; y <= 8; y += 0.25f)
        EXPECT_FALSE(IsSand({0, y})) << "a fast move still cuts all the way, at " << y;
    EXPECT_TRUE(IsSand({0, 8.7f}));
    Input::QueueTouchUp(3, Pixel({0, 8}));
    RunFrames(1);
    EXPECT_TRUE(cutter->Fingers().empty());
}

TEST_F(SandTest, EachFingerCutsFromItsOwnLastPointAndALateFingerStartsWhereItIs) {
    Input::QueueTouchDown(1, Pixel({-2, 2}));
    Input::QueueTouchDown(2, Pixel({2, 2}));
    RunFrames(1);
    Input::QueueTouchMove(1, Pixel({-2, 5}));
    Input::QueueTouchMove(2, Pixel({2, 5}));
    RunFrames(1);
    for (const float x : {-2.f, 2.f})
        EXPECT_FALSE(IsSand({x, 3.5f})) << x;
    EXPECT_TRUE(IsSand({0, 3.5f})) << "no finger cut from another's point";

    // A finger that came down while digging was off is first seen moving: it digs from where it is.
    cutter->SetEnabled(false);
    Input::QueueTouchDown(7, Pixel({0, 10}));
    RunFrames(1);
    cutter->SetEnabled(true);
    RunFrames(1); // Held still where it came down.
    Input::QueueTouchMove(7, Pixel({0, 12}));
    RunFrames(1);
    EXPECT_TRUE(IsSand({0, 10})) << "nothing was dug while off";
    EXPECT_FALSE(IsSand({0, 12}));
    EXPECT_TRUE(IsSand({0, 11})) << "no channel from a stale point";
}

TEST_F(SandTest, ATouchWhoseRayMissesTheSandDigsNothing) {
    // Turned to look away from the sand, every ray misses it.
    Camera& camera = GetCamera();
    camera.GetNode().SetLocalRotation(Euler(180, 0, 0));
    const float fresh = SandArea();
    Input::QueueTouchDown(1, {200, 400});
    RunFrames(1);
    Input::QueueTouchMove(1, {200, 600});
    RunFrames(1);
    EXPECT_EQ(SandArea(), fresh);
    EXPECT_TRUE(IsSand({0, 0}));
}

TEST_F(SandTest, ACutThatRemovesNothingLeavesTheCellAsItWas) {
    // Along x = 0.5, the channel's edge runs through cell (3, 7); going over it again, the finger's circle
    // still reaches the cell but its cutter takes nothing more.
    cutter->CutRoundedLine({0, 5}, {0, 6}, 0.5f);
    Poly* cell = sand->Cell(3, 7);
    ASSERT_TRUE(cell);
    const auto* outline = cell->path.data();
    const float area = cell->area;
    EXPECT_EQ(cutter->CutRoundedLine({0, 5}, {0, 6}, 0.5f), 0);
    EXPECT_EQ(cell->path.data(), outline) << "the cell was laid again";
    EXPECT_EQ(cell->area, area);
    // A cut a little wider does reach it.
    EXPECT_GT(cutter->CutRoundedLine({0, 5}, {0, 6}, 0.6f), 0);
    EXPECT_LT(cell->area, area);
}

TEST_F(SandTest, PreDugShapesDigTheirOwnSizeWhateverTheirNode) {
    Node& boxNode = Node::Create("Box");
    boxNode.SetPosition({0, 10, 0});
    boxNode.SetLocalScale(3); // Not read: the box is its fields.
    BoxClipper& box = boxNode.Add<BoxClipper>();
    box.SetWidth(2);
    box.SetHeight(1);
    box.SetRotation(90);
    box.Init({});
    EXPECT_FALSE(IsSand({0.4f, 10.9f}));
    EXPECT_FALSE(IsSand({-0.4f, 9.1f}));
    EXPECT_TRUE(IsSand({0.6f, 10}));
    EXPECT_TRUE(IsSand({0, 11.1f}));

    Node& discNode = Node::Create("Disc");
    discNode.SetPosition({0, 20, 0});
    discNode.SetLocalScale({2, 1, 1});
    CircleClipper& disc = discNode.Add<CircleClipper>();
    disc.SetRadius(0.5f);
    *Fields::Of(disc).Find<bool>("multiplyByXScale") = true;
    EXPECT_FLOAT_EQ(disc.GetRadius(), 1);
    disc.Init({});
    EXPECT_FALSE(IsSand({0.9f, 20}));
    EXPECT_TRUE(IsSand({1.1f, 20}));

    const float before = SandArea();
    Node& beyond = Node::Create("Beyond");
    beyond.SetPosition({0, 62, 0});
    beyond.Add<CircleClipper>().Init({});
    EXPECT_EQ(SandArea(), before) << "past the sand's end there is nothing to dig";

    box.SetWidth(0.01f);
    EXPECT_FLOAT_EQ(box.Width(), BoxClipper::MinimumSize);
}

} // namespace
} // namespace fortsack
