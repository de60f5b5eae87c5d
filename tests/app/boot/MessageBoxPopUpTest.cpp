/*
 * Opens a message box through the booted game's UIFrame and follows it through Opening, Opened,
 * Closing and Closed. The box's scale is read partway and at rest, and the frame must refuse
 * interaction while the box opens and accept it again after each transition.
 */
#include "app/boot/MessageBoxPopUp.h"

#include "app/AppFixture.h"
#include "app/Game.h"
#include "engine/Frames.h"
#include "engine/scene/Node.h"
#include "framework/injection/ProjectContext.h"
#include "framework/ui/UIFrame.h"

namespace fortsack {
namespace {

using testing::RunFrames;

class MessageBoxPopUpTest : public testing::AppTest {};

TEST_F(MessageBoxPopUpTest, PopsUpAndShrinksAwayWhileTheUiWaits) {
    StartGame();
    // The boot takes several frames; the cap of 30 makes a stuck boot fail the assert below
    // instead of looping forever.
    for (int frame = 0; frame < 30 && !IsGameReady(); ++frame)
        RunFrames(1);
    ASSERT_TRUE(IsGameReady());
    auto& frame = ProjectContext::Instance().GetDiContainer().Get<UIFrame>();

    MessageBoxPopUp* box = frame.Open<MessageBoxPopUp>(std::make_shared<MessageBoxPopUpProperties>("x"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetState(), ScreenState::Opening);
    EXPECT_FALSE(frame.IsInteractable()) << "no touch lands while it grows";
    RunFrames(6);
    const float growing = box->GetNode().LocalScale().x;
    EXPECT_GT(growing, 0);
    // The bound is 1.2, not 1, so the growth may overshoot before it settles at exactly 1.
    EXPECT_LT(growing, 1.2f);
    RunFrames(15);
    EXPECT_EQ(box->GetState(), ScreenState::Opened);
    EXPECT_EQ(box->GetNode().LocalScale().x, 1);
    EXPECT_TRUE(frame.IsInteractable());

    frame.Close<MessageBoxPopUp>();
    EXPECT_EQ(box->GetState(), ScreenState::Closing);
    RunFrames(21);
    EXPECT_EQ(box->GetState(), ScreenState::Closed);
    EXPECT_TRUE(frame.IsInteractable());
}

} // namespace
} // namespace fortsack
