/*
 * Renders one scene with the devices and a running crowd to an image file, then reads the file
 * back and counts pixels near two known colours. The view, camera and track are set up first, then
 * the devices and units are placed, and some frames run before the shot. Where no screenshot can
 * be made, the test is skipped.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "gameplay/PictureTrack.h"
#include "gameplay/crowd/obstacles/ObstacleWorld.h"
#include "host/Window.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

constexpr int Width = 540, Height = 960;

class ObstaclePicture : public testing::ObstacleWorld {
protected:
};

// Draws the devices on a stretch of track with the crowd running into them, into "obstacles.png" beside
// the tests, to be looked at.
TEST_F(ObstaclePicture, TheDevicesStandOnTheTrack) {
    // The view has the same size as the screenshot, so the camera's proportions match the saved
    // image.
    View::SetSize({Width, Height});
    camera->clearColor = Color::Hex(0x9ED8F5);
    camera->fieldOfView = 50;
    // Up is -z in this world, so the camera hangs 9 above the track and 3.5 behind its start.
    camera->GetNode().SetLocalPosition({0, -3.5f, -9});
    testing::BuildPictureTrack();
    Place("Level/Obstacles/Lava", {1.6f, 1.6f, 0});
    Place("Level/Obstacles/Saw", {-1.6f, 2.2f, 0});
    Place("Level/Obstacles/SlidingSaw", {0.2f, 3.8f, 0});
    Place("Level/Obstacles/Bumper", {-2.1f, 5, 0});
    Place("Level/Obstacles/Hole", {1.8f, 5.2f, 0});
    Place("Level/Obstacles/SpinBar", {-0.3f, 6.6f, 0});
    Place("Level/Obstacles/CountBlock", {2, 7.6f, 0});
    Place("Level/Obstacles/LockBlock", {-1.2f, 8.6f, 0});
    Place("Level/Obstacles/Portals", {0, 0, 0}).SetPosition({0.4f, 9.4f, 0});
    Place("Level/Obstacles/Seesaw", {-1.6f, 10.6f, 0});
    Place("Level/Obstacles/Barrel", {1.9f, 10.6f, 0});
    Place("Level/Obstacles/Bull", {-2.2f, 12, 0});
    Place("Level/Obstacles/Gate", {0.6f, 12.6f, 0});
    Place("Level/Obstacles/SquareHole", {2.3f, 13.6f, 0});
    Node& arc = Place("Level/Obstacles/ArcWall", {-0.6f, 12.2f, 0});
    arc.SetLocalRotation(Euler(0, 0, 100));
    Place("Level/Obstacles/Slider", {-0.8f, 14.8f, 0});
    Place("Level/Obstacles/Jumper", {1.5f, 16, 0});
    for (int i = 0; i < 8; ++i)
        Place("Level/Obstacles/Edge", {-2.85f, 1.f + i, 0});
    // A fixed seed puts the 45 units in the same places on each run. Braces evaluate from left to
    // right, so x is drawn before y with any compiler.
    Random::Seed(5);
    for (int i = 0; i < 45; ++i)
        Good({Random::Range(-2.4f, 2.4f), Random::Range(-1.5f, 1.f), 0});
    RunFrames(50);

    const std::string file = "obstacles.png";
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    // Gives the pixels a known byte order before they are counted, whatever format the file was
    // loaded in. The result is a second surface, so both are freed below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0xFF5A1F), 60), 300) << "the lava glows";
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0x8E5CF7), 60), 100) << "the portals show";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

} // namespace
} // namespace fortsack
