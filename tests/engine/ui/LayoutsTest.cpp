#include "engine/ui/Layouts.h"

#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

/// A 500 by 300 box in the middle of the canvas (bottom left at 290, 810), with children of the given sizes.
struct Box {
    explicit Box(std::vector<Vec2> sizes)
        : rect(MakeRect(MakeCanvas().GetNode(), "Box", {0.5f, 0.5f}, {500, 300})) {
        for (std::size_t i = 0; i < sizes.size(); ++i)
            children.push_back(
                &MakeRect(rect.GetNode(), ("Child" + std::to_string(i)).c_str(), {0.5f, 0.5f}, sizes[i]));
    }

    // Each child's bottom left corner and size, relative to the box's bottom left.
    std::vector<Vec4> Placed() {
        Ui::LayOut();
        std::vector<Vec4> placed;
        for (UiRect* child : children) {
            const Rect r = child->CanvasRect();
            placed.push_back(Vec4(r.min - Vec2(290, 810), r.Size()));
        }
        return placed;
    }

    UiRect& rect;
    std::vector<UiRect*> children;
};

void ExpectPlaced(const std::vector<Vec4>& placed, const std::vector<Vec4>& expected) {
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(placed[i][k], expected[i][k], 0.01f) << "child " << i << ", value " << k;
}

TEST(Layouts, ARowPlacesChildrenWithPaddingSpacingAndAlignment) {
    Box box({{100, 50}, {60, 80}, {100, 50}});
    InstallUiDevice();
    HorizontalLayout& row = box.rect.GetNode().Add<HorizontalLayout>();
    row.padding = {10, 20, 30, 40};
    row.spacing = 15;
    row.childAlignment = Alignment::UpperLeft;
    ExpectPlaced(box.Placed(), {{10, 220, 100, 50}, {125, 190, 60, 80}, {200, 220, 100, 50}});

    // Centred in the padding box (470 by 230, from 10, 40): the row of 290 starts 90 in.
    row.childAlignment = Alignment::MiddleCenter;
    ExpectPlaced(box.Placed(), {{100, 130, 100, 50}, {215, 115, 60, 80}, {290, 130, 100, 50}});

    // Sizes taken over: equal shares of the length, the whole thickness.
    row.controlChildLength = row.controlChildThickness = row.expandChildren = true;
    const float share = (470 - 30) / 3.f;
    ExpectPlaced(box.Placed(),
                 {{10, 40, share, 230}, {25 + share, 40, share, 230}, {40 + 2 * share, 40, share, 230}});

    // An inactive child takes no place.
    box.children[1]->GetNode().SetActive(false);
    box.children.erase(box.children.begin() + 1);
    const float half = (470 - 15) / 2.f;
    ExpectPlaced(box.Placed(), {{10, 40, half, 230}, {25 + half, 40, half, 230}});
}

TEST(Layouts, AColumnRunsDownwards) {
    Box box({{100, 50}, {200, 80}});
    InstallUiDevice();
    VerticalLayout& column = box.rect.GetNode().Add<VerticalLayout>();
    column.spacing = 10;
    column.childAlignment = Alignment::UpperCenter;
    ExpectPlaced(box.Placed(), {{200, 250, 100, 50}, {150, 160, 200, 80}});
    column.childAlignment = Alignment::LowerRight;
    ExpectPlaced(box.Placed(), {{400, 90, 100, 50}, {300, 0, 200, 80}});
}

TEST(Layouts, AGridFillsRowsFromTheTopLeft) {
    Box box({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    InstallUiDevice();
    GridLayout& grid = box.rect.GetNode().Add<GridLayout>();
    grid.cellSize = {150, 100};
    grid.spacing = {10, 20};
    // Three cells of 150 and two gaps fit in 500; the grid of 470 by 220 sits top left.
    ExpectPlaced(box.Placed(), {{0, 200, 150, 100},
                                {160, 200, 150, 100},
                                {320, 200, 150, 100},
                                {0, 80, 150, 100},
                                {160, 80, 150, 100}});
    grid.constraint = GridConstraint::FixedColumns;
    grid.count = 2;
    grid.childAlignment = Alignment::UpperCenter;
    // Two columns make 310 wide, centred: 95 in.
    const std::vector<Vec4> placed = box.Placed();
    EXPECT_NEAR(placed[0].x, 95, 0.01f);
    EXPECT_NEAR(placed[1].x, 255, 0.01f);
    EXPECT_NEAR(placed[4].y, -40, 0.01f);
}

} // namespace
} // namespace fortsack
