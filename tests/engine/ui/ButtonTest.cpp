/*
 * Checks which touches become clicks and which become drags, by queuing touch events and running
 * frames so that input takes its normal path to the handlers. Most tests start with a fresh UI
 * device and a small canvas, then compare a click counter or a probe's log with what the touches
 * should have caused. The counters run on through a test, so each expected number includes the
 * earlier taps, and a state set for one check has to be undone before the next.
 */
#include "engine/ui/Button.h"

#include "engine/Frames.h"
#include "engine/content/Codecs.h"
#include "engine/core/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;
using ::testing::ElementsAre;

// The middle of the canvas, where the rects anchored at {0.5, 0.5} with no offset sit.
const Vec2 Centre{540, 960};

// Press and release get a frame each, so the press is handled before the finger comes up. A call
// therefore advances two frames.
void Tap(Vec2 pixel) {
    Input::QueueTouchDown(0, pixel);
    RunFrames(1);
    Input::QueueTouchUp(0, pixel);
    RunFrames(1);
}

/// A button in the middle of a canvas, with a face that sinks, and a counter of its clicks.
struct ButtonScreen {
    ButtonScreen() : canvas(MakeCanvas()) {
        UiRect& rect = MakeRect(canvas.GetNode(), "Play", {0.5f, 0.5f}, {300, 150});
        image = &rect.GetNode().Add<UiImage>();
        // The face rests 10 above its anchor, which leaves it room to sink to 0 while the button
        // is pressed.
        face = &MakeRect(rect.GetNode(), "Face", {0.5f, 0.5f}, {300, 130}, {0, 10});
        Node::Create("Label", &face->GetNode());
        // The face is then handed over through the field's name, so the string "sink" has to
        // change along with the field.
        button = &rect.GetNode().Add<Button>();
        *Fields::Of(*button).Find<Ref<UiRect>>("sink") = face;
        // The callback holds this object's address. A copied or moved screen would leave the
        // clicks counting in the first one, so keep it where it was built.
        button->clicked.Add([this] { ++clicks; });
    }

    Canvas& canvas;
    UiImage* image = nullptr;
    UiRect* face = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST(Button, ClicksOnlyWhenNothingCoversItAndItCanBeUsed) {
    InstallUiDevice();
    ButtonScreen screen;
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 1);

    // A later sibling lies on top, even a fully transparent one.
    UiRect& cover = MakeRect(screen.canvas.GetNode(), "Cover", {0.5f, 0.5f}, {400, 400});
    // At 400 by 400 the cover hides the whole 300 by 150 button, so a tap at the centre can't slip
    // past its edge.
    UiImage& coverImage = cover.GetNode().Add<UiImage>();
    coverImage.SetColor(Color().WithAlpha(0));
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 1);
    // It stops covering when it doesn't catch touches, or its group lets them through.
    coverImage.SetRaycastTarget(false);
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 2);
    // Catching touches is switched back on first, so the group alone accounts for the next click
    // getting through.
    coverImage.SetRaycastTarget(true);
    cover.GetNode().Add<CanvasGroup>().blocksRaycasts = false;
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 3);
    cover.GetNode().SetActive(false);

    // A canvas sorted above covers the whole view.
    Canvas& popup = MakeCanvas("Popup", 5);
    UiRect& blocker = Node::Create("Blocker", &popup.GetNode()).Add<UiRect>();
    // Anchors at opposite corners with a zero size delta make the blocker exactly as large as its
    // canvas.
    blocker.SetAnchors({0, 0}, {1, 1});
    blocker.SetSizeDelta({0, 0});
    blocker.GetNode().Add<UiImage>();
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 3);
    // With the popup still up, the checks below that expect no click would pass for the wrong
    // reason.
    popup.GetNode().SetActive(false);

    screen.button->SetInteractable(false);
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 3);
    screen.button->SetInteractable(true);
    // The group sits on the canvas, two levels above the face and one above the button, so this
    // checks that a button obeys a group on an ancestor.
    CanvasGroup& group = screen.canvas.GetNode().Add<CanvasGroup>();
    group.interactable = false;
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 3);
    group.interactable = true;
    // The button reaches 150 sideways and 75 up from its centre, so (149, 74) is just inside its
    // corner and (152, 0) just outside its right edge.
    Tap(Centre + Vec2(149, 74));
    EXPECT_EQ(screen.clicks, 4);
    Tap(Centre + Vec2(152, 0));
    EXPECT_EQ(screen.clicks, 4);
}

TEST(Button, SinksWhilePressedAndClicksOnlyWhenLiftedOverIt) {
    InstallUiDevice();
    ButtonScreen screen;
    Input::QueueTouchDown(0, Centre);
    RunFrames(1);
    EXPECT_TRUE(screen.button->IsPressed());
    EXPECT_FLOAT_EQ(screen.face->Position().y, 0);
    EXPECT_EQ(screen.image->DrawnColor(), screen.button->PressedColor());

    // 500 up is far beyond the button's half height of 75, so the finger lifts away from the
    // button it pressed.
    Input::QueueTouchMove(0, Centre + Vec2(0, 500));
    RunFrames(1);
    Input::QueueTouchUp(0, Centre + Vec2(0, 500));
    RunFrames(1);
    EXPECT_EQ(screen.clicks, 0);
    EXPECT_FALSE(screen.button->IsPressed());
    EXPECT_FLOAT_EQ(screen.face->Position().y, 10);

    // No frame runs after this change: laying out is enough to bring the drawn colour up to date.
    screen.button->SetInteractable(false);
    Ui::LayOut();
    EXPECT_EQ(screen.image->DrawnColor(), screen.button->DisabledColor());
}

TEST(Button, TakesTapsWhileTheGameIsPaused) {
    InstallUiDevice();
    ButtonScreen screen;
    // Frames still run at scale 0 although game time stands still, so a press or click that waited
    // for scaled time would never arrive.
    Time::SetScale(0);
    Tap(Centre);
    EXPECT_EQ(screen.clicks, 1);
}

/// Writes what a drag does.
class DragProbe : public Component, public DragHandler {
public:
    void BeginDrag(const PointerEvent& event) override { calls.push_back("begin " + Where(event)); }
    void Drag(const PointerEvent& event) override { calls.push_back("drag " + Where(event)); }
    void EndDrag(const PointerEvent& event) override { calls.push_back("end " + Where(event)); }

    std::vector<std::string> calls;

private:
    // Only the height is written, since the drags here are vertical. The cast drops the fraction,
    // so entries can be compared as exact text.
    static std::string Where(const PointerEvent& event) {
        return std::to_string(static_cast<int>(event.position.y));
    }
};

TEST(Button, ADragThatStartsOnAButtonMovesItsListInsteadOfClicking) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& list = MakeRect(canvas.GetNode(), "List", {0.5f, 0.5f}, {800, 1200});
    list.GetNode().Add<UiImage>();
    DragProbe& probe = list.GetNode().Add<DragProbe>();
    UiRect& row = MakeRect(list.GetNode(), "Row", {0.5f, 0.5f}, {600, 200});
    row.GetNode().Add<UiImage>();
    int clicks = 0;
    row.GetNode().Add<Button>().clicked.Add([&] { ++clicks; });

    // The touch lands on the row's button, while the drag handler is on the list above it in the
    // tree. The press has to be given up for the drag to reach the list.
    Input::QueueTouchDown(0, Centre);
    RunFrames(1);
    Input::QueueTouchMove(0, Centre + Vec2(0, 5)); // Within the threshold: still a press.
    RunFrames(1);
    Input::QueueTouchMove(0, Centre + Vec2(0, 100));
    RunFrames(1);
    Input::QueueTouchUp(0, Centre + Vec2(0, 100));
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    // The 5 pixel move leaves no entry. The drag begins where the finger crosses the threshold,
    // 960 + 100 = 1060, not where it went down, and that same move also gives the first drag call.
    EXPECT_THAT(probe.calls, ElementsAre("begin 1060", "drag 1060", "end 1060"));

    probe.calls.clear();
    Tap(Centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(probe.calls.empty());
}

// A screen that closes under a dragging finger hears no more of it, and neither does what shows in its place:
// the finger is spent until it comes up.
TEST(Button, ADragWhoseScreenClosesGoesNoFurther) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    UiRect& below = MakeRect(canvas.GetNode(), "Below", {0.5f, 0.5f}, {800, 1200});
    below.GetNode().Add<UiImage>();
    DragProbe& next = below.GetNode().Add<DragProbe>();
    // Made after its equally large sibling, this one lies on top and takes the touch. Once it's
    // hidden, the sibling is what lies under the finger.
    UiRect& screen = MakeRect(canvas.GetNode(), "Screen", {0.5f, 0.5f}, {800, 1200});
    screen.GetNode().Add<UiImage>();
    DragProbe& closing = screen.GetNode().Add<DragProbe>();

    Input::QueueTouchDown(0, Centre);
    RunFrames(1);
    Input::QueueTouchMove(0, Centre + Vec2(0, 100));
    RunFrames(1);
    screen.GetNode().SetActive(false);
    Input::QueueTouchMove(0, Centre + Vec2(0, 200));
    RunFrames(1);
    Input::QueueTouchUp(0, Centre + Vec2(0, 200));
    RunFrames(1);
    // There is no "end" entry, so a handler can't rely on EndDrag for its cleanup when its node is
    // hidden in the middle of a drag.
    EXPECT_THAT(closing.calls, ElementsAre("begin 1060", "drag 1060"));
    EXPECT_TRUE(next.calls.empty());

    // A switched-off handler is as deaf as a hidden one.
    screen.GetNode().SetActive(true);
    closing.calls.clear();
    Input::QueueTouchDown(0, Centre);
    RunFrames(1);
    Input::QueueTouchMove(0, Centre + Vec2(0, 100));
    RunFrames(1);
    // Just the component is switched off. Its node stays active and still lies under the finger,
    // yet the release brings no "end".
    closing.SetEnabled(false);
    Input::QueueTouchUp(0, Centre + Vec2(0, 100));
    RunFrames(1);
    EXPECT_THAT(closing.calls, ElementsAre("begin 1060", "drag 1060"));
}

} // namespace
} // namespace fortsack
