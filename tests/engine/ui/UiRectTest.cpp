#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

void ExpectRect(const Rect& rect, Vec2 min, Vec2 max) {
    EXPECT_NEAR(rect.min.x, min.x, 0.01f);
    EXPECT_NEAR(rect.min.y, min.y, 0.01f);
    EXPECT_NEAR(rect.max.x, max.x, 0.01f);
    EXPECT_NEAR(rect.max.y, max.y, 0.01f);
}

struct ScreenCase {
    const char* name;
    Vec2 view;
    float match;
    float scale;
    Vec2 canvas;
};

// A top bar stretched across the top, a button in the middle and a badge in the bottom right corner, on
// portrait screens of 9:16 and 9:21, matched by width and by height.
TEST(UiRect, AnchorsFollowTheScreenAt916And921) {
    const ScreenCase cases[] = {
        {"9:16 reference", {1080, 1920}, 0, 1, {1080, 1920}},
        {"9:16 half size", {540, 960}, 0, 0.5f, {1080, 1920}},
        {"9:21 by width", {1080, 2520}, 0, 1, {1080, 2520}},
        {"9:21 by height", {1080, 2520}, 1, 2520 / 1920.f, {1080 * 1920 / 2520.f, 1920}},
        {"9:21 halfway",
         {1080, 2520},
         0.5f,
         std::sqrt(2520 / 1920.f),
         {1080 / std::sqrt(2520 / 1920.f), 2520 / std::sqrt(2520 / 1920.f)}},
    };
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& bar = Node::Create("Bar", &canvas.GetNode()).Add<UiRect>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 200});
    UiRect& button = MakeRect(canvas.GetNode(), "Button", {0.5f, 0.5f}, {300, 120});
    UiRect& badge = MakeRect(canvas.GetNode(), "Badge", {1, 0}, {100, 100}, {-60, 60});

    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(screen.name);
        View::SetSize(screen.view);
        canvas.SetMatch(screen.match);
        Ui::LayOut();
        EXPECT_NEAR(canvas.ScaleFactor(), screen.scale, 1e-4f);
        EXPECT_NEAR(canvas.Size().x, screen.canvas.x, 0.01f);
        EXPECT_NEAR(canvas.Size().y, screen.canvas.y, 0.01f);

        const Vec2 c = screen.canvas;
        ExpectRect(bar.CanvasRect(), {0, c.y - 200}, {c.x, c.y});
        ExpectRect(button.CanvasRect(), c / 2.f - Vec2(150, 60), c / 2.f + Vec2(150, 60));
        ExpectRect(badge.CanvasRect(), {c.x - 110, 10}, {c.x - 10, 110});
        // In pixels the same places, scaled: the bar spans the whole view's width at its top.
        ExpectRect(bar.PixelRect(), {0, screen.view.y - 200 * screen.scale}, screen.view);
        ExpectRect(button.PixelRect(), screen.view / 2.f - Vec2(150, 60) * screen.scale,
                   screen.view / 2.f + Vec2(150, 60) * screen.scale);
    }
}

TEST(UiRect, NestsAndAppliesScaleAndTurnAboutThePivot) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& panel = MakeRect(canvas.GetNode(), "Panel", {0.5f, 0.5f}, {600, 400}, {0, 100});
    // Stretched inside the panel, 20 units in from each edge.
    UiRect& inner = Node::Create("Inner", &panel.GetNode()).Add<UiRect>();
    inner.SetAnchors({0, 0}, {1, 1});
    inner.SetOffsets({20, 20}, {-20, -20});
    UiRect& corner = MakeRect(panel.GetNode(), "Corner", {0, 1}, {50, 50});
    corner.SetPivot({0, 1});
    Ui::LayOut();
    ExpectRect(panel.CanvasRect(), {240, 860}, {840, 1260});
    ExpectRect(inner.CanvasRect(), {260, 880}, {820, 1240});
    EXPECT_NEAR(inner.Size().x, 560, 0.01f);
    ExpectRect(corner.CanvasRect(), {240, 1210}, {290, 1260});

    // Doubling the panel grows it about its centre, and its children with it.
    panel.GetNode().SetLocalScale(2);
    Ui::LayOut();
    ExpectRect(panel.CanvasRect(), {-60, 660}, {1140, 1460});
    ExpectRect(corner.CanvasRect(), {-60, 1360}, {40, 1460});
    // A quarter turn swaps its width and height on the canvas.
    panel.GetNode().SetLocalScale(1);
    panel.GetNode().SetLocalRotation(Euler(0, 0, 90));
    Ui::LayOut();
    ExpectRect(panel.CanvasRect(), {340, 760}, {740, 1360});
    const Vec2 local = panel.CanvasToLocal({540, 1060 + 250});
    EXPECT_NEAR(local.x, 250, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);
}

} // namespace
} // namespace fortsack
