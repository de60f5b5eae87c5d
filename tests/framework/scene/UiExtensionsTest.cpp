/*
 * Checks the helpers that act on rects and texts from outside their classes. The rect tests build
 * a small canvas by hand and call Ui::LayOut before reading a position or size, because anchored
 * rects get theirs from their parent during layout. The text test needs no layout, since it
 * compares only the strings.
 */
#include "framework/scene/UiExtensions.h"

#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

TEST(RectExtensions, ScreenPositionsAreThePivotInViewPixels) {
    InstallUiDevice({540, 960});
    Canvas& canvas = MakeCanvas();
    UiRect& badge = MakeRect(canvas.GetNode(), "Badge", {1, 0}, {100, 100}, {-60, 60});
    Node& loose = Node::Create("Loose");
    loose.SetPosition({7, 8, 9});
    const UiRect& offCanvas = loose.Add<UiRect>();
    Ui::LayOut();
    // Without a canvas above it there is no scaling, so the node's own x and y come back and z is
    // dropped.
    EXPECT_EQ(RectExtensions::GetScreenPosition(offCanvas), Vec2(7, 8));
    const Vec2 pixel = RectExtensions::GetScreenPosition(badge);
    // The canvas is 1080 units wide on a 540 pixel view, so one unit is half a pixel: x is 1020 *
    // 0.5 = 510 and y is 30.
    EXPECT_NEAR(pixel.x, (1080 - 60) * 0.5f, 0.01f);
    EXPECT_NEAR(pixel.y, 60 * 0.5f, 0.01f);
}

TEST(RectExtensions, SetSizeKeepsTheAnchors) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& bar = Node::Create("Bar", &canvas.GetNode()).Add<UiRect>();
    bar.SetAnchors({0.25f, 1}, {0.75f, 1});
    UiRect& dot = MakeRect(bar.GetNode(), "Dot", {0.5f, 0.5f}, {10, 10});
    Ui::LayOut();
    RectExtensions::SetSize(bar, {700, 150});
    RectExtensions::SetSize(dot, {30, 40});
    Ui::LayOut();
    EXPECT_NEAR(bar.Size().x, 700, 0.01f);
    EXPECT_NEAR(bar.Size().y, 150, 0.01f);
    // The anchors already span half of 1080, which is 540, so the delta holds just the remaining
    // 160.
    EXPECT_NEAR(bar.SizeDelta().x, 700 - 540, 0.01f);
    EXPECT_EQ(dot.Size(), Vec2(30, 40));
}

TEST(TextExtensions, SetsEveryTextThatIsLeft) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    Text& first = Node::Create("First", &canvas.GetNode()).Add<Text>();
    Text& second = Node::Create("Second", &canvas.GetNode()).Add<Text>();
    const std::vector<Ref<Text>> texts = {first, nullptr, second};
    TextExtensions::SetText(texts, "3,000");
    EXPECT_EQ(first.GetText(), "3,000");
    EXPECT_EQ(second.GetText(), "3,000");
    TextExtensions::SetText({}, "nothing");
}

} // namespace
} // namespace fortsack
