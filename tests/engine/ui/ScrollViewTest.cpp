#include "engine/ui/ScrollView.h"

#include "engine/Frames.h"
#include "engine/content/Codecs.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

/// A 400 by 400 window in the middle of the canvas onto a column 1000 tall, whose rows are 100 apart.
struct List {
    List() {
        view = &MakeRect(MakeCanvas().GetNode(), "View", {0.5f, 0.5f}, {400, 400});
        view->GetNode().Add<UiImage>();
        view->GetNode().Add<RectMask>();
        content = &MakeRect(view->GetNode(), "Content", {0.5f, 1}, {400, 1000});
        content->SetPivot({0.5f, 1});
        for (int i = 0; i < 10; ++i) {
            UiRect& row = MakeRect(content->GetNode(), "Row", {0.5f, 1}, {400, 100}, {0, -50 - 100.f * i});
            row.GetNode().Add<UiImage>();
            rows.push_back(&row);
        }
        scroll = &view->GetNode().Add<ScrollView>();
        *Fields::Of(*scroll).Find<Ref<UiRect>>("content") = content;
    }

    // How far the content's top has moved up past the viewport's top.
    float Scrolled() const {
        Ui::LayOut();
        return content->CanvasRect().max.y - view->CanvasRect().max.y;
    }

    UiRect* view = nullptr;
    UiRect* content = nullptr;
    std::vector<UiRect*> rows;
    ScrollView* scroll = nullptr;
};

void DragUp(float from, float by, int steps) {
    Input::QueueTouchDown(0, {540, from});
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        Input::QueueTouchMove(0, {540, from + by * i / steps});
        RunFrames(1);
    }
    Input::QueueTouchUp(0, {540, from + by});
    RunFrames(1);
}

TEST(ScrollView, FollowsTheFingerBetweenItsEnds) {
    InstallUiDevice();
    Time::SetScale(0); // Scrolling goes on while the game is paused.
    List list;
    *Fields::Of(*list.scroll).Find<bool>("inertia") = false;
    EXPECT_FLOAT_EQ(list.Scrolled(), 0);
    const std::vector<UiGraphic*> before = Ui::Raycast({540, 1110});
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front()->GetNode().name, "Row");

    // A drag moves it as far as the finger went once the drag began.
    DragUp(900, 200, 10);
    EXPECT_NEAR(list.Scrolled(), 200, 1);
    // Never past the bottom end: 600 is as far as a column of 1000 goes in a window of 400.
    DragUp(800, 350, 7);
    DragUp(800, 350, 7);
    EXPECT_NEAR(list.Scrolled(), 600, 0.01f);
    // Nor past the top.
    DragUp(1100, -800, 8);
    EXPECT_NEAR(list.Scrolled(), 0, 0.01f);
    // Rows below the window are masked off: they neither show nor catch touches.
    EXPECT_TRUE(Ui::Raycast({540, 700}).empty());
}

TEST(ScrollView, GlidesAfterAFlickAndScrollsToARow) {
    InstallUiDevice();
    List list;
    DragUp(850, 120, 2);
    const float released = list.Scrolled();
    RunFrames(10);
    const float later = list.Scrolled();
    EXPECT_GT(later, released + 10);
    RunFrames(300);
    EXPECT_EQ(list.scroll->Velocity(), Vec2(0));
    EXPECT_LE(list.Scrolled(), 600.01f);

    list.scroll->ScrollTo(*list.rows[3]);
    EXPECT_NEAR(list.Scrolled(), 300, 0.01f);
    list.scroll->ScrollTo(*list.rows[9]);
    EXPECT_NEAR(list.Scrolled(), 600, 0.01f);
}

} // namespace
} // namespace fortsack
