/*
 * Feeds queued touches to the touch manager and checks which events it tells and which positions
 * it keeps. The fixture records down, up and moved in order and counts the per-frame touch event
 * separately. Each queued input is followed by at least one frame, since the manager is driven by
 * frames. The tests cover a normal touch, the margin at the top, a second finger, a cancel, a
 * disabled manager and the finger marker.
 */
#include "gameplay/level/input/TouchManager.h"

#include "engine/Frames.h"
#include "engine/content/Fields.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RunFrames;

// The size is fixed so that shares turn into known pixels: with a top margin of 0.1, the margin
// begins at 720 of the 800 pixels. Heights count from the bottom.
constexpr Vec2 ViewSize{400, 800};

/// A touch manager with a margin of a tenth at the top, writing down what it tells.
class TouchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        View::SetSize(ViewSize);
        Node& node = Node::Create("Input");
        // The node stays inactive until topMargin is set, so the manager becomes active with its
        // margin in place.
        node.SetActive(false);
        input = &node.Add<TouchManager>();
        *Fields::Of(*input).Find<float>("topMargin") = 0.1f;
        node.SetActive(true);
        input->OnTouchDown.Add([this] { told.push_back("down"); });
        input->OnTouchUp.Add([this] { told.push_back("up"); });
        input->OnTouchMoved.Add([this] { told.push_back("moved"); });
        // This event comes again for each frame of a touch, so it is counted apart and doesn't
        // crowd the list of told events.
        input->OnTouch.Add([this] { ++touchFrames; });
    }

    void TearDown() override { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

    /// A point of the view given in shares of its width and height.
    static Vec2 At(float x, float y) { return {x * ViewSize.x, y * ViewSize.y}; }

    TouchManager* input = nullptr;
    std::vector<std::string> told;
    int touchFrames = 0;
};

TEST_F(TouchManagerTest, FollowsATouchFromDownThroughMovesToUp) {
    Input::QueueTouchDown(1, At(0.5f, 0.2f));
    RunFrames(1);
    RunFrames(2); // Held still.
    Input::QueueTouchMove(1, At(0.5f, 0.3f));
    RunFrames(1);
    EXPECT_EQ(input->FirstPixelPosition, At(0.5f, 0.2f));
    // The move goes from 160 to 240 pixels, a delta of 80. The comparison has a tolerance because
    // the shares are multiplied and subtracted as floats.
    EXPECT_LT(Length(input->DeltaPixelPosition - At(0, 0.1f)), 1e-3f);
    Input::QueueTouchUp(1, At(0.5f, 0.35f));
    RunFrames(1);
    EXPECT_THAT(told, ElementsAre("down", "moved", "up"));
    // The up event brings a new place of its own, 0.35, which becomes the current position without
    // another "moved".
    EXPECT_EQ(input->CurrentPixelPosition, At(0.5f, 0.35f));
    // The frame of the down and the frame of the up don't count, which leaves the two still frames
    // and the move.
    EXPECT_EQ(touchFrames, 3) << "two still frames and one move";
}

TEST_F(TouchManagerTest, IgnoresTouchesThatBeginInAMarginForTheirWholeLife) {
    // 0.95 of the height is pixel 760, inside the margin. Moving to the middle afterwards doesn't
    // turn this into a touch, so neither down nor up is told.
    Input::QueueTouchDown(1, At(0.5f, 0.95f));
    RunFrames(1);
    Input::QueueTouchMove(1, At(0.5f, 0.5f));
    RunFrames(1);
    Input::QueueTouchUp(1, At(0.5f, 0.5f));
    RunFrames(1);
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(touchFrames, 1) << "the first finger's moves are told whatever their place";
}

TEST_F(TouchManagerTest, ATouchThatLeavesTheAreaEndsOnceWhereItLastWasInside) {
    Input::QueueTouchDown(1, At(0.5f, 0.5f));
    RunFrames(60); // Too slow to be a swipe.
    Input::QueueTouchMove(1, At(0.5f, 0.8f));
    RunFrames(1);
    // Leaving the area ends the touch at once with an "up". The further move and the real lift
    // that follow must add nothing.
    Input::QueueTouchMove(1, At(0.5f, 0.95f));
    RunFrames(1);
    Input::QueueTouchMove(1, At(0.5f, 0.97f));
    RunFrames(1);
    Input::QueueTouchUp(1, At(0.5f, 0.97f));
    RunFrames(1);
    EXPECT_THAT(told, ElementsAre("down", "moved", "up"));
    // The position stays at pixel 640, the last one inside the area, and not at 760 where the
    // finger crossed into the margin.
    EXPECT_EQ(input->CurrentPixelPosition, At(0.5f, 0.8f));
}

TEST_F(TouchManagerTest, ACanceledTouchAndASecondFingerTellNothing) {
    Input::QueueTouchDown(1, At(0.3f, 0.3f));
    RunFrames(1);
    // The first finger is still down here. The second one's down, move and up must neither be told
    // nor end the first touch.
    Input::QueueTouchDown(2, At(0.7f, 0.3f));
    RunFrames(1);
    Input::QueueTouchMove(2, At(0.7f, 0.5f));
    RunFrames(1);
    Input::QueueTouchUp(2, At(0.7f, 0.5f));
    RunFrames(1);
    EXPECT_THAT(told, ElementsAre("down"));
    // A cancel drops the first touch without an "up", so listeners can't count on every "down"
    // being followed by one.
    Input::QueueCancelTouches();
    RunFrames(2);
    EXPECT_THAT(told, ElementsAre("down"));
}

TEST_F(TouchManagerTest, TellsNothingWhileDisabled) {
    input->SetEnabled(false);
    Input::QueueTouchDown(1, At(0.5f, 0.5f));
    RunFrames(1);
    Input::QueueTouchUp(1, At(0.5f, 0.5f));
    RunFrames(1);
    EXPECT_THAT(told, IsEmpty());
}

TEST(TouchManager, MovesTheFingerMarkerButShowsItOnlyWithTheOverride) {
    View::SetSize(ViewSize);
    Node& screen = Node::Create("Screen");
    screen.Add<Canvas>();
    Node& marker = Node::Create("Finger", &screen);
    UiRect& rect = marker.Add<UiRect>();
    marker.SetActive(false);
    Node& node = Node::Create("Input");
    node.SetActive(false);
    TouchManager& input = node.Add<TouchManager>();
    Fields::Of(input).Find<Ref<UiRect>>("finger")->operator=(rect);
    node.SetActive(true);
    Input::QueueTouchDown(1, {100, 200});
    RunFrames(1);
    Input::QueueTouchMove(1, {300, 600});
    RunFrames(1);
    EXPECT_FALSE(marker.IsActive());
    // The marker's node is inactive, yet its rect is still moved. The check asks just that it left
    // zero, not where it went.
    EXPECT_NE(rect.Position(), Vec2(0)) << "placed all the same";
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

} // namespace
} // namespace fortsack
