/*
 * Checks the two debug texts on a canvas: a label reached through its static Instance, and a
 * display that turns the lengths of the frames run into text.
 */
#include "commons/utilities/DebugText.h"

#include "engine/Frames.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

TEST(DebugText, TheLabelShowsWhatItIsGivenAndTheDisplayTheFrameRate) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    Node& labelNode = Node::Create("Label", &canvas.GetNode());
    Text& labelText = labelNode.Add<Text>();
    labelNode.Add<DebugLabel>();
    ASSERT_NE(DebugLabel::Instance.Get(), nullptr);
    DebugLabel::Instance->Print("seed 42");
    EXPECT_EQ(labelText.GetText(), "seed 42");
    DebugLabel::Instance->Clear();
    EXPECT_EQ(labelText.GetText(), "");

    Node& fpsNode = Node::Create("Fps", &canvas.GetNode());
    Text& fpsText = fpsNode.Add<Text>();
    const FpsDisplay& display = fpsNode.Add<FpsDisplay>();
    // 120 frames of 0.02 s make 2.4 s at a steady rate, long enough for the reading to settle:
    // 20.0 ms, and 1 / 0.02 = 50 fps.
    RunFrames(120, 1 / 50.f);
    EXPECT_NEAR(display.DeltaTime(), 0.02f, 1e-4f);
    EXPECT_EQ(fpsText.GetText(), "20.0 ms (50 fps)");
}

} // namespace
} // namespace fortsack
