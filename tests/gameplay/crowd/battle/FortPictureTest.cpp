#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "gameplay/crowd/battle/BattleWorld.h"
#include "gameplay/crowd/ending/CoinMultiplier.h"
#include "gameplay/crowd/ending/LevelEndManager.h"
#include "host/Window.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

constexpr int Width = 540, Height = 960;

class FortPicture : public testing::BattleWorld {
protected:
    /// Meadow banks either side of a sand floor; the track itself is another part of the game.
    static void Track() {
        auto ground = std::make_shared<Model>();
        Model::Part floor;
        // Up to the zone; the zone lays its own field and the meadow beyond it.
        floor.position = {0, 5, 0.25f};
        floor.scale = {6, 20, 0.5f};
        floor.color = Color::Hex(0xEBCB8B);
        Model::Part bank = floor;
        bank.position = {-7, 5, -0.05f};
        bank.scale = {8, 20, 0.7f};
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
                const std::uint8_t* p = pixels + y * image.pitch + x * 4;
                if (std::abs(p[0] - color.r * 255) + std::abs(p[1] - color.g * 255) +
                        std::abs(p[2] - color.b * 255) <
                    60)
                    ++count;
            }
        return count;
    }
};

// Draws the army before the fort to "fort-battle.png", and the crowd on the staircase behind the conquered
// fort to "fort-staircase.png", beside the tests.
TEST_F(FortPicture, TheCrowdClimbsTheRainbowStairsBehindTheFort) {
    View::SetSize({Width, Height});
    camera->clearColor = Color::Hex(0x9ED8F5);
    camera->fieldOfView = 50;
    camera->GetNode().SetLocalPosition({0, 16, -10});
    camera->GetNode().SetLocalRotation(Euler(-42, 0, 0));
    Track();
    BattleZone& zone = Zone();
    LevelEndManager::instance->Init();
    zone.Init(BattleZoneInfo{.EnemyCount = 12});
    Random::Seed(5);
    for (int i = 0; i < 70; ++i)
        Good({Random::Range(-2.4f, 2.4f), Random::Range(9.f, 12.f), 0});
    // First the army in formation before the fort, as the crowd arrives.
    camera->GetNode().SetLocalPosition({0, 8, -10});
    RunFrames(50);
    if (!SaveScreenshot("fort-battle.png", Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    camera->GetNode().SetLocalPosition({0, 16, -10});
    for (int frame = 0; frame < 60 * 60 && !LevelEndManager::instance->levelEndEntered; ++frame)
        RunFrames(1);
    RunFrames(240);
    ASSERT_TRUE(zone.Conquered());

    const std::string file = "fort-staircase.png";
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_GT(Count(*rgba, Color::Hex(0x2F8CFF)), 500) << "our soldiers and the top step show";
    EXPECT_GT(Count(*rgba, Color::Hex(0xFFD23F)), 500) << "and the yellow step of the rainbow";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

} // namespace
} // namespace fortsack
