/*
 * Builds the first level with a tutorial step laid over its sand, lets the tutorial hand run for
 * some frames, and checks where it is before saving a picture. The step lives in the world and the
 * hand on a canvas, so the checks carry the step's ends through the camera into canvas units. The
 * device, content roots and scene are set up before the templates are cloned, and the camera
 * exists before the hand starts.
 */
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/tutorial/TutorialHand.h"
#include "gameplay/level/tutorial/TutorialManager.h"
#include "gameplay/level/tutorial/TutorialStep.h"
#include "host/VirtualDevice.h"
#include "host/Window.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>

namespace fortsack {
namespace {

constexpr int Width = 540, Height = 960;

class TutorialPicture : public testing::LevelFixture {};

// Draws the first level's start with a tutorial step on the sand and the hand halfway along its swipe, into
// "tutorial-hand.png" beside the tests, to be looked at. The hand follows the step's path on the screen.
TEST_F(TutorialPicture, TheHandTracesTheStepOverTheFirstLevelsSand) {
    Window::PreferOffscreenWithoutDisplay();
    // Sprites are drawn from their SVG by the device.
    Device::Install(std::make_unique<VirtualDevice>(::testing::TempDir()));
    Content::AddRootsBesideProgram();
    Scenes::LoadNow("LevelTest");
    View::SetSize({Width, Height});
    Node& rig = Content::LoadTemplate("Level/LevelRig").Clone();
    rig.Get<ThemeManager>().SetTheme(0);
    rig.Get<LevelManager>().BuildLevel(0);

    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.fieldOfView = 50;
    camera.clearColor = Color::Hex(0x9ED8F5);
    camera.GetNode().SetLocalRotation(Euler(-50, 0, 0));
    camera.GetNode().SetPosition({0, -8, -9});
    Node& sun = Node::Create("Sun");
    sun.SetLocalRotation(Euler(-15, 45, 0));
    sun.Add<Light>();

    Content::AddFile("Test/TutorialOnSand.json", R"({"TutorialManager": {"steps": ["Step"]},
        "children": [{"name": "Step", "extends": "Level/Tutorial/Step", "position": [-1, 0, -0.5],
                      "with": {"end": [2.5, 4, 0]}}]})");
    Node& tutorial = Content::LoadTemplate("Test/TutorialOnSand").Clone();
    Node& hud = Node::Create("Hud");
    hud.Add<Canvas>();
    Content::LoadTemplate("UI/TutorialHand").Clone(&hud);
    testing::RunFrames(1);

    // The hand is reached through its static instance, which is read only after its template has
    // been cloned and a frame has run.
    TutorialHand* hand = TutorialHand::instance;
    ASSERT_NE(hand, nullptr);
    hand->StartTutorial();
    const TutorialStep* step = tutorial.Get<TutorialManager>().CurrentStep();
    ASSERT_NE(step, nullptr);
    testing::RunFrames(20);

    // The swipe runs between the step's ends as the camera shows them.
    const Vec2 canvas = hud.Get<Canvas>().Size();
    // The viewport runs from 0 to 1 from its corner, while the hand's positions are measured from
    // the canvas centre. Taking off a half and scaling by the size converts one to the other: 0.75
    // across a canvas 1000 wide becomes 250.
    const auto onCanvas = [&](Vec3 world) {
        return (Vec2(camera.WorldToViewportPoint(world)) - 0.5f) * canvas;
    };
    EXPECT_LT(Length(hand->From() - onCanvas(step->StartPos())), 1.0f);
    EXPECT_LT(Length(hand->To() - onCanvas(step->EndPos())), 1.0f);
    const Vec2 now = hand->HandPosition();
    const Vec2 along = hand->To() - hand->From();
    // Projects the hand onto the swipe, giving 0 at its start and 1 at its end. With a swipe of
    // (200, 0) and the hand at (80, 10) from the start, the share is 16000 / 40000 = 0.4.
    const float share = glm::dot(now - hand->From(), along) / glm::dot(along, along);
    // The range is wide because the picture only needs a hand that has left the start and not yet
    // reached the end.
    EXPECT_GT(share, 0.2f);
    EXPECT_LT(share, 1.0f);

    const std::string file = "tutorial-hand.png";
    // The position checks come first, so they still run where no picture can be drawn.
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no GL ES 3 here";
    std::cout << "picture: " << std::filesystem::absolute(file).string() << "\n";
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

} // namespace
} // namespace fortsack
