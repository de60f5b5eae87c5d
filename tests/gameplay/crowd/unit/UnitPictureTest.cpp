#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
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
    /// A sand floor between grass banks, as the track looks; the test builds it, since the track is another
    /// part of the game.
    static void Track() {
        auto ground = std::make_shared<Model>();
        Model::Part floor;
        floor.position = {0, 20, 0.25f};
        floor.scale = {6, 50, 0.5f};
        floor.color = Color::Hex(0xEBCB8B);
        Model::Part bank = floor;
        bank.position = {-7, 20, -0.05f};
        bank.scale = {8, 50, 0.7f};
        bank.color = Color::Hex(0x6FCF4B);
        Model::Part otherBank = bank;
        otherBank.position.x = 7;
        ground->parts = {floor, bank, otherBank};
        ground->Bake();
        Node::Create("Ground").Add<MeshRenderer>().mesh = ground;
        Node& sun = Node::Create("Sun");
        sun.SetLocalRotation(Euler(-15, 45, 0));
        sun.Add<Light>();
    }

    /// How many pixels are close to the colour.
    static int Count(SDL_Surface& image, Color color) {
        int count = 0;
        const auto* pixels = static_cast<const std::uint8_t*>(image.pixels);
        for (int y = 0; y < image.h; ++y)
            for (int x = 0; x < image.w; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(*reinterpret_cast<const Uint32*>(pixels + y * image.pitch + x * 4), image.format,
                           &r, &g, &b);
                if (std::abs(r - color.r * 255) + std::abs(g - color.g * 255) + std::abs(b - color.b * 255) <
                    90)
                    ++count;
            }
        return count;
    }
};

TEST_F(Picture, BlueAndRedUnitsFight) {
    View::SetSize({Width, Height});
    camera->clearColor = Color::Hex(0x9ED8F5);
    camera->fieldOfView = 50;
    camera->GetNode().SetLocalPosition({0, -4, -7});
    Track();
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
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_GT(Count(*rgba, Color::Hex(0x2F8CFF)), 500) << "our soldiers show";
    EXPECT_GT(Count(*rgba, Color::Hex(0xF0443A)), 500) << "and so do theirs";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

} // namespace
} // namespace fortsack
