/*
 * Runs a crowd through a multiplying gate, checks the resulting numbers, then saves the view as a
 * picture and counts coloured pixels in it. The scene is set up first and simulated for 170
 * frames; the picture shows the state those frames leave.
 */
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "gameplay/PictureTrack.h"
#include "gameplay/crowd/gates/GrowthEffector.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "host/Window.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

constexpr int Width = 540, Height = 960;
// Used both to place the gate and to count who is past it, which here means above 3.5.
constexpr float GateY = 2.5f;

class GatePicture : public testing::UnitWorld {};

TEST_F(GatePicture, ACrowdPoursThroughAMultiplyGate) {
    View::SetSize({Width, Height});
    camera->clearColor = Color::Hex(0x9ED8F5);
    camera->fieldOfView = 50;
    camera->GetNode().SetLocalPosition({0, -4.5f, -10});
    testing::BuildPictureTrack(20, 50, 7);
    Content::AddFile("Test/Gate.json",
                     R"({"extends": "Level/Gates/Gate", "with": {"width": 6, "half": 3, "value": 3}})");
    Content::LoadTemplate("Test/Gate").Clone(nullptr, {0, GateY, 0});
    Random::Seed(5);
    // Moving the birth place 10 down makes the units count as having run far enough; a gate does
    // not multiply one born just before it.
    for (int i = 0; i < 16; ++i)
        Good({Random::Range(-1.6f, 1.6f), Random::Range(-1.5f, 1.f), 0}).birthPosition.y -= 10;
    RunFrames(170);

    // Sixteen units times three would make 48, so more than 30 leaves room for stragglers.
    EXPECT_GT(level->goodGuys.size(), 30u) << "the gate has multiplied the crowd";
    EXPECT_GT(std::ranges::count_if(level->goodGuys,
                                    [](const auto& guy) { return guy->GetNode().Position().y > GateY + 1; }),
              20)
        << "and it pours on past the gate";
    const std::string file = "crowd-through-gate.png";
    // Comes after the checks on the crowd, so those still count where no picture can be drawn.
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    // Converted to a known byte order for the pixel counts. The result is a second surface, so
    // both have to be freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0x2F8CFF), 90), 1000) << "the soldiers show";
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0xFFFFFF), 90), 2000)
        << "and so does the gate's number";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

} // namespace
} // namespace fortsack
