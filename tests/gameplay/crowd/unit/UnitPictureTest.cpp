/*
 * Stages a battle between soldiers, a large knight, enemies and a boss, renders it to an image and
 * counts pixels near each side's colour. It guards against units that fight but cannot be seen.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "gameplay/PictureTrack.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "host/Window.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

constexpr int Width = 540, Height = 960;

class Picture : public testing::UnitWorld {
protected:
};

TEST_F(Picture, BlueAndRedUnitsFight) {
    View::SetSize({Width, Height});
    camera->clearColor = Color::Hex(0x9ED8F5);
    camera->fieldOfView = 50;
    camera->GetNode().SetLocalPosition({0, -4, -7});
    testing::BuildPictureTrack();
    // A fixed seed, set before the first draw, gives the same starting places on every run.
    Random::Seed(3);
    for (int i = 0; i < 40; ++i)
        Good({Random::Range(-2.4f, 2.4f), Random::Range(-1.f, 2.f), 0},
             i == 7 ? GoodGuyType::LargeKnight : GoodGuyType::GoodGuy);
    for (int i = 0; i < 30; ++i)
        Bad({Random::Range(-2.4f, 2.4f), Random::Range(3.5f, 6.f), 0});
    Boss({0, 7, 0});
    // Enemies hold their ground, so our soldiers need the time to reach them.
    RunFrames(200);

    EXPECT_FALSE(Scenes::Active().Root().AllInChildren<BloodSplat>().empty()) << "the fight has begun";
    const std::string file = "units-fighting.png";
    // The blood check comes before this point, so a machine that cannot render still tests the
    // fight and skips only the picture.
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    // Converted to a known byte order first, as the loaded image may have another pixel format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0x2F8CFF), 90), 500) << "our soldiers show";
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0xF0443A), 90), 500) << "and so do theirs";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

} // namespace
} // namespace fortsack
