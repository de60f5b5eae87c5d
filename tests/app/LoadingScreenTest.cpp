/*
 * Opens the real loading screen through the UI frame and clones sheets built from the shared kit
 * pieces, then checks the result: texts, rectangles, fill, fading and the response to a touch.
 * Each test starts with StartOn, which puts in place the virtual device, the view size and the
 * content roots that later loads draw on. Frames are then run and Ui::LayOut is called before a
 * rectangle is read, so that positions come from a finished layout. Pictures are saved along the
 * way but decide nothing.
 */
#include "app/LoadingScreen.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "framework/ui/UIFrame.h"
#include "host/VirtualDevice.h"
#include "host/Window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fortsack {
namespace {

using namespace testing;
using ::testing::IsSupersetOf;

/// Touch targets are at least this many canvas units on each side.
constexpr float SmallestTouchTarget = 120;

/// Portrait views from the reference shape to the tallest phones.
constexpr Vec2 Views[] = {{540, 960}, {540, 1170}, {540, 1260}};

/// The real game's content on the virtual device, at a view size.
void StartOn(Vec2 view) {
    Device::Install(std::make_unique<VirtualDevice>(::testing::TempDir()));
    View::SetSize(view);
    Content::AddRootsBesideProgram();
}

/// Writes the frame to a picture next to the test, for a person to look at; false without GL.
bool Shoot(const std::string& name, Vec2 view) {
    // The name is relative, so the picture lands in the working directory; the absolute path is
    // printed so that it can be found.
    const std::string file = name + ".png";
    const bool drawn = SaveScreenshot(file, static_cast<int>(view.x), static_cast<int>(view.y));
    if (drawn)
        std::cout << "picture: " << std::filesystem::absolute(file).string() << "\n";
    return drawn;
}

// Collects the ids in the order the UI lists the buttons. The caller matches them with
// IsSupersetOf, so neither that order nor further buttons matter.
std::vector<std::string> ButtonIds() {
    std::vector<std::string> ids;
    for (const Button* button : Ui::VisibleButtons())
        ids.push_back(button->Id());
    return ids;
}

TEST(LoadingScreen, OpensThroughTheFrameAndShowsItsProgressAtEveryPortraitShape) {
    StartOn(Views[0]);
    UIFrame& frame = UISettings::BuildUIFrame(Content::Load<UISettings>("UI/UISettings"));
    frame.Initialize();
    LoadingScreen* screen = frame.Open<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    // Set once, before the loop, so each pass also proves that a change of view shape leaves the
    // progress alone.
    screen->SetProgress(0.6f);
    for (const Vec2& view : Views) {
        View::SetSize(view);
        RunFrames(30);
        Ui::LayOut();
        EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"加载中", "挖开沙子，带士兵冲进城堡！"}));
        const UiImage* fill = screen->GetNode().FindChild("Card/ProgressBar/Fill")->Find<UiImage>();
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
        // The card and the ribbon stay inside the view and apart.
        const Rect canvas{{0, 0}, frame.MainCanvas()->Size()};
        const Rect ribbon = screen->GetNode().FindChild("Ribbon")->Get<UiRect>().CanvasRect();
        const Rect card = screen->GetNode().FindChild("Card")->Get<UiRect>().CanvasRect();
        for (const Rect& part : {ribbon, card}) {
            // The rectangles are upright, so both corners inside means the whole part is inside.
            // The view's height is printed because it tells the three shapes apart; their width is
            // 540 throughout.
            EXPECT_TRUE(canvas.Contains(part.min) && canvas.Contains(part.max)) << view.y;
        }
        // Canvas y grows upwards, so the ribbon's lower edge is its min.y and the card's upper
        // edge its max.y. With the card's top at 900, say, the ribbon would have to begin above
        // 1100.
        EXPECT_GT(ribbon.min.y, card.max.y + 200) << view.y;
        EXPECT_EQ(Faults::Count(), 0);
        // The height goes into the name, giving 960, 1170 and 1260, so one shape's picture does
        // not overwrite another's. The result is ignored: without GL there is no picture and the
        // test can still pass.
        Shoot("loading-screen-" + std::to_string(static_cast<int>(view.y)), view);
    }
}

TEST(LoadingScreen, FadesAwayOverTheGameWhenItCloses) {
    StartOn(Views[0]);
    UIFrame& frame = UISettings::BuildUIFrame(Content::Load<UISettings>("UI/UISettings"));
    frame.Initialize();
    LoadingScreen* screen = frame.Open<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    RunFrames(2);
    // Held by reference so that later reads see the running fade. It belongs to the screen, so it
    // is read only after the check that the screen is still visible.
    const CanvasGroup& group = screen->GetNode().Get<CanvasGroup>();
    EXPECT_EQ(group.alpha, 1);

    frame.Close<LoadingScreen>();
    // The fade is pinned by frame counts: after 10 frames the alpha must be partway, between 0.1
    // and 0.9, and after 30 the screen must be gone. A much shorter or longer fade fails.
    RunFrames(10);
    ASSERT_TRUE(frame.IsVisible<LoadingScreen>()) << "still fading";
    EXPECT_GT(group.alpha, 0.1f);
    EXPECT_LT(group.alpha, 0.9f);
    EXPECT_FALSE(frame.IsInteractable());
    RunFrames(20);
    EXPECT_FALSE(frame.IsVisible<LoadingScreen>());
    EXPECT_EQ(frame.GetScreen<LoadingScreen>(), nullptr) << "it is dropped once closed";
    EXPECT_TRUE(frame.IsInteractable());
    EXPECT_EQ(Faults::Count(), 0);
}

TEST(ScreenKit, EveryPieceLoadsAndItsButtonsAreLargeEnoughToPress) {
    StartOn(Views[0]);
    // The three large buttons are placed at 620, 420 and 220 from the panel's lower edge, 200
    // units from one to the next, which leaves room for the smallest touch size of 120.
    Content::AddFile("UI/Test/KitSheet.json", R"({"name": "KitSheet", "Canvas": {},
      "children": [
        {"name": "Sky", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0}, "UiImage": {"color": "#74C3F6"}},
        {"extends": "UI/Kit/Panel", "UiRect": {"anchorMin": 0.5, "anchorMax": 0.5, "position": [0, -60], "size": [940, 1300]},
         "children": [
           {"extends": "UI/Kit/Ribbon", "with": {"title": "奖励"}, "UiRect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, 0]}},
           {"extends": "UI/Kit/CurrencyPill", "with": {"amount": "1,250"}, "UiRect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -220]}},
           {"extends": "UI/Kit/ProgressBar", "with": {"progress": 0.7}, "UiRect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -360]}},
           {"extends": "UI/Kit/ButtonGo", "UiRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [0, 620]},
            "children": [{"extends": "UI/Kit/Badge", "with": {"count": "3"}, "UiRect": {"anchorMin": 1, "anchorMax": 1, "position": [-12, -12]}}]},
           {"extends": "UI/Kit/ButtonVideo", "with": {"key": "refill-keys"}, "UiRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [0, 420]}},
           {"extends": "UI/Kit/ButtonDecline", "UiRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [0, 220]}}
         ]}
      ]})");
    Content::LoadTemplate("UI/Test/KitSheet").Clone();
    RunFrames(30);
    Ui::LayOut();
    EXPECT_THAT(ButtonIds(), IsSupersetOf({"next", "bonus", "decline"}));
    // The sheet itself gives only the title, the amount and the count; the button labels are not
    // spelled out in it and must be supplied by the pieces.
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"奖励", "1,250", "继续", "补充钥匙", "不用了", "3"}));
    std::vector<Rect> rects;
    for (const Button* button : Ui::VisibleButtons()) {
        const Rect rect = button->GetNode().Get<UiRect>().CanvasRect();
        EXPECT_GE(rect.Size().x, SmallestTouchTarget) << button->Id();
        EXPECT_GE(rect.Size().y, SmallestTouchTarget) << button->Id();
        // Each button is compared with those before it, so every pair is met once. Only height
        // counts: edges may touch, but two buttons side by side would fail.
        for (const Rect& other : rects)
            EXPECT_TRUE(rect.min.y >= other.max.y || rect.max.y <= other.min.y)
                << button->Id() << " overlaps";
        rects.push_back(rect);
    }
    EXPECT_EQ(Faults::Count(), 0);
    Shoot("screen-kit", Views[0]);
}

TEST(ScreenKit, AHeldButtonSinksItsFaceIntoTheLip) {
    StartOn(Views[0]);
    Content::AddFile("UI/Test/OneButton.json", R"({"name": "OneButton", "Canvas": {},
      "children": [{"extends": "UI/Kit/ButtonGo"}]})");
    Node& sheet = Content::LoadTemplate("UI/Test/OneButton").Clone();
    RunFrames(30);
    Ui::LayOut();
    const UiRect& face = sheet.FindChild("ButtonGo/Face")->Get<UiRect>();
    const float resting = face.CanvasRect().min.y;
    // The touch is aimed with the pixel rectangle, while the face is measured in canvas units. The
    // rectangle is taken before the press, so the release lands on the same spot.
    const Rect button = sheet.FindChild("ButtonGo")->Get<UiRect>().PixelRect();
    Input::QueueTouchDown(0, button.Center());
    RunFrames(1);
    Ui::LayOut();
    // Sinking means a smaller min.y, here by more than 5 units within one frame of the touch.
    EXPECT_LT(face.CanvasRect().min.y, resting - 5);
    Input::QueueTouchUp(0, button.Center());
    RunFrames(1);
    Ui::LayOut();
    EXPECT_FLOAT_EQ(face.CanvasRect().min.y, resting);
}

} // namespace
} // namespace fortsack
