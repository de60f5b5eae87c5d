#include "gameplay/level/tutorial/AdHand.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// The hand sits under the finger from the touch to the lift, and is hidden otherwise.
TEST(AdHand, FollowsTheFingerWhileItTouches) {
    View::SetSize({540, 960});
    Content::AddFile("Test/AdHand.json", R"({"children": [{"name": "Input", "TouchManager": {}},
        {"name": "Canvas", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0}, "Canvas": {},
         "AdHand": {"input": "Input", "hand": "Hand"},
         "children": [{"name": "Hand", "UiRect": {"size": 100}}]}]})");
    Node& root = Content::LoadTemplate("Test/AdHand").Clone();
    Node& hand = *root.FindChild("Canvas/Hand");
    RunFrames(1);
    Ui::LayOut();
    EXPECT_FALSE(hand.IsActive());

    Input::QueueTouchDown(1, {270, 480});
    RunFrames(1);
    EXPECT_TRUE(hand.IsActive());
    Input::QueueTouchMove(1, {405, 720});
    RunFrames(1);
    // A quarter of the view right and up from the centre, in canvas units of a 1080-wide canvas.
    const Vec2 at = hand.Get<UiRect>().Position();
    EXPECT_LT(Length(at - Vec2(270, 480)), 1.0f) << at.x << " " << at.y;
    Input::QueueTouchUp(1, {405, 720});
    RunFrames(1);
    EXPECT_FALSE(hand.IsActive());
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

} // namespace
} // namespace fortsack
