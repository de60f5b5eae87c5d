/*
 * Checks the sizes that fitters give to layout groups, images and texts, and that the layouts
 * around them use those sizes. Each test builds a small tree with deliberately wrong starting
 * sizes, runs one layout pass and compares the resulting rects with sums worked out by hand. An
 * axis left unconstrained keeps its starting size, which is where the odd 10s among the expected
 * values come from.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Layouts.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

// LoadFile is given the SVG text itself, not a path. The picture is empty, since its view box
// alone sets the size; std::to_string writes 64 as "64.000000", which is still a valid number
// there.
std::shared_ptr<Sprite> SpriteOf(Vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->LoadFile("<svg viewBox='0 0 " + std::to_string(size.x) + " " + std::to_string(size.y) +
                     "'></svg>");
    return sprite;
}

ContentSizeFitter& AddFitter(Node& node, FitMode horizontal, FitMode vertical) {
    ContentSizeFitter& fitter = node.Add<ContentSizeFitter>();
    fitter.horizontalFit = horizontal;
    fitter.verticalFit = vertical;
    return fitter;
}

// The tolerance absorbs float rounding in the layout sums, and the label tells which case of a
// table failed.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST(ContentSizeFitter, ALayoutGroupTakesTheSizeOfItsChildrenSpacingAndPadding) {
    // How the sums go: the row is 100 + 60 + 100 plus two gaps of 15, so 290, and 320 with the
    // side padding; its height is the tallest child, 80, plus 70. The column swaps the roles: 50 +
    // 80 + 50 + 30 + 70 = 280 tall. The minimum equals the preferred size here because the row
    // leaves its children at their own sizes.
    enum class Kind { Row, Column, Grid };
    struct Case {
        const char* name;
        Kind kind;
        FitMode horizontal, vertical;
        Vec2 size;
    };
    // Children of 100 x 50, 60 x 80 and 100 x 50; padding 10 left, 20 right, 30 top, 40 bottom; spacing 15.
    const Case cases[] = {
        {"row", Kind::Row, FitMode::PreferredSize, FitMode::PreferredSize, {30 + 260 + 30, 70 + 80}},
        {"row, minimum", Kind::Row, FitMode::MinSize, FitMode::MinSize, {30 + 260 + 30, 70 + 80}},
        {"row, width only", Kind::Row, FitMode::PreferredSize, FitMode::Unconstrained, {320, 10}},
        {"column", Kind::Column, FitMode::PreferredSize, FitMode::PreferredSize, {30 + 100, 70 + 180 + 30}},
        {"grid of two columns",
         Kind::Grid,
         FitMode::PreferredSize,
         FitMode::PreferredSize,
         {30 + 215, 70 + 215}},
        {"nothing fitted", Kind::Row, FitMode::Unconstrained, FitMode::Unconstrained, {10, 10}},
    };
    for (const Case& each : cases) {
        InstallUiDevice();
        Canvas& canvas = MakeCanvas();
        UiRect& panel = MakeRect(canvas.GetNode(), "Panel", {0.5f, 0.5f}, {10, 10});
        Node& node = panel.GetNode();
        LayoutGroup* group = nullptr;
        // The grid ignores the children's own sizes and uses its cells. Neither the cell size nor
        // the column count is set, so the expected size rests on the defaults: two columns of 100
        // by 100 cells. Three children then fill two rows, and 100 + 15 + 100 = 215 each way
        // before padding.
        if (each.kind == Kind::Grid) {
            GridLayout& grid = node.Add<GridLayout>();
            grid.constraint = GridConstraint::FixedColumns;
            grid.spacing = Vec2(15);
            group = &grid;
        } else {
            // The cast gives both branches a common type. The two layouts are sibling classes, so
            // without it the conditional wouldn't compile.
            LinearLayout& line = each.kind == Kind::Row
                                     ? static_cast<LinearLayout&>(node.Add<HorizontalLayout>())
                                     : node.Add<VerticalLayout>();
            line.spacing = 15;
            group = &line;
        }
        group->padding = {10, 20, 30, 40};
        // The fitter is added while the panel has no children yet. That does no harm, as the size
        // is worked out in the layout pass below.
        AddFitter(node, each.horizontal, each.vertical);
        UiRect& first = MakeRect(node, "A", {0.5f, 0.5f}, {100, 50});
        MakeRect(node, "B", {0.5f, 0.5f}, {60, 80});
        MakeRect(node, "C", {0.5f, 0.5f}, {100, 50});
        Ui::LayOut();

        ExpectNear(panel.Size(), each.size, each.name);
        // Sized before the children were placed: the first sits in the padded top left corner.
        const Rect outer = panel.CanvasRect();
        const Rect inner = first.CanvasRect();
        // Y runs upwards, so the top left corner is min.x with max.y. This also holds for the
        // panel left at 10 by 10, less than its own padding: the children spill out instead of
        // shifting.
        ExpectNear({inner.min.x, inner.max.y}, {outer.min.x + 10, outer.max.y - 30}, each.name);
        // Each case builds its own canvas, so this one has to go before the next starts.
        canvas.GetNode().Destroy();
    }
}

TEST(ContentSizeFitter, AnImageTakesItsSpritesSizeEvenWhenStretchedByItsAnchors) {
    struct Case {
        const char* name;
        FitMode horizontal, vertical;
        Vec2 size;
    };
    const Case cases[] = {
        {"preferred", FitMode::PreferredSize, FitMode::PreferredSize, {64, 32}},
        {"minimum", FitMode::MinSize, FitMode::MinSize, {0, 0}},
        {"height only", FitMode::Unconstrained, FitMode::PreferredSize, {400, 32}},
    };
    for (const Case& each : cases) {
        InstallUiDevice();
        Canvas& canvas = MakeCanvas();
        UiRect& parent = MakeRect(canvas.GetNode(), "Parent", {0.5f, 0.5f}, {400, 300});
        // Stretched across the parent's width, 100 tall.
        UiRect& rect = MakeRect(parent.GetNode(), "Image", {0.5f, 0.5f}, {0, 100});
        // With anchors at both sides, the width is the parent's 400 plus the size delta. To come
        // out 64 wide the fitter needs a delta of -336; the anchors meet in height, so there the
        // delta is the height itself. The minimum case expects 0 by 0, as an image asks for no
        // least size.
        rect.SetAnchors({0, 0.5f}, {1, 0.5f});
        rect.GetNode().Add<UiImage>().SetSprite(SpriteOf({64, 32}));
        AddFitter(rect.GetNode(), each.horizontal, each.vertical);
        Ui::LayOut();
        ExpectNear(rect.Size(), each.size, each.name);
        EXPECT_EQ(rect.AnchorMin(), Vec2(0, 0.5f)) << "the anchors stay; the size delta makes up the rest";
        canvas.GetNode().Destroy();
    }
}

TEST(ContentSizeFitter, AFittedChildIsPlacedAtItsFittedSizeByTheLayoutAbove) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& column = MakeRect(canvas.GetNode(), "Column", {0.5f, 0.5f}, {10, 10});
    column.GetNode().Add<VerticalLayout>().spacing = 5;
    AddFitter(column.GetNode(), FitMode::PreferredSize, FitMode::PreferredSize);
    UiRect& row = MakeRect(column.GetNode(), "Row", {0.5f, 0.5f}, {10, 10});
    row.GetNode().Add<HorizontalLayout>().spacing = 10;
    AddFitter(row.GetNode(), FitMode::PreferredSize, FitMode::PreferredSize);
    // The images start at 1 by 1 and would stay so in the row, which doesn't resize its children.
    // Their own fitters, added below, bring them to 64 by 32.
    for (const char* name : {"Left", "Right"})
        MakeRect(row.GetNode(), name, {0.5f, 0.5f}, {1, 1})
            .GetNode()
            .Add<UiImage>()
            .SetSprite(SpriteOf({64, 32}));
    for (Node* image : row.GetNode().Children())
        AddFitter(*image, FitMode::PreferredSize, FitMode::PreferredSize);
    UiRect& below = MakeRect(column.GetNode(), "Below", {0.5f, 0.5f}, {50, 20});
    // One pass has to settle three levels from the inside out: images, row, column. If the column
    // were measured while the row was still 10 by 10, it would come out 50 by 35 instead of 138 by
    // 57.
    Ui::LayOut();

    ExpectNear(row.Size(), {138, 32}, "the row");
    ExpectNear(column.Size(), {138, 32 + 5 + 20}, "the column");
    EXPECT_NEAR(below.CanvasRect().max.y, row.CanvasRect().min.y - 5, 0.01f);
    // The second image starts after the first one's 64 and the gap of 10, level with the row's
    // bottom edge.
    ExpectNear(row.GetNode().Child(1).Get<UiRect>().CanvasRect().min - row.CanvasRect().min, {74, 0},
               "right");
}

TEST(ContentSizeFitter, ATextIsAsWideAsItsLineAndAsTallAsItsLinesAtItsWidth) {
    // The width checks count on real Chinese glyphs of about one em, so the test is skipped where
    // no such font is found.
    if (ChineseFontFile().empty())
        GTEST_SKIP() << "no font with Chinese is installed";
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& wide = MakeRect(canvas.GetNode(), "Wide", {0.5f, 0.5f}, {10, 10});
    Text& line = wide.GetNode().Add<Text>();
    line.SetText("挖开沙子，带士兵冲进城堡！");
    line.SetSize(40);
    // The rect starts 10 wide, less than a single character of 40. The preferred width must come
    // from the unwrapped line, not from wrapping at the present width.
    AddFitter(wide.GetNode(), FitMode::PreferredSize, FitMode::PreferredSize);
    UiRect& narrow = MakeRect(canvas.GetNode(), "Narrow", {0.5f, 0.5f}, {130, 10});
    Text& lines = narrow.GetNode().Add<Text>();
    lines.SetText(line.GetText());
    lines.SetSize(40);
    // The width stays at 130, and the height has to be measured for lines wrapped at that width.
    AddFitter(narrow.GetNode(), FitMode::Unconstrained, FitMode::PreferredSize);
    Ui::LayOut();

    // Thirteen characters of about an em each, on one line.
    EXPECT_GT(wide.Size().x, 12 * 40);
    // Thirteen characters at 40 make about 520, so the bounds of 480 and 560 leave one character
    // either way.
    EXPECT_LT(wide.Size().x, 14 * 40);
    EXPECT_EQ(line.Layout().lineCount, 1);
    EXPECT_NEAR(wide.Size().y, line.Layout().extent.y, 0.01f);
    // Three characters a line: five lines, all of them inside the fitted height.
    EXPECT_EQ(narrow.Size().x, 130);
    // 130 / 40 gives three whole characters a line, and 13 / 3 rounds up to five lines. The bound
    // of 4 leaves one line of slack for where the breaks fall.
    EXPECT_GE(lines.Layout().lineCount, 4);
    EXPECT_TRUE(lines.Layout().Fits(narrow.Size()));
    EXPECT_NEAR(narrow.Size().y, lines.Layout().extent.y, 0.01f);
    EXPECT_GT(narrow.Size().y, 3 * wide.Size().y);
}

} // namespace
} // namespace fortsack
