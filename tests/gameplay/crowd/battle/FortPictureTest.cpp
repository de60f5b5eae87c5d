/*
 * Plays a whole fight at the fort and checks it by its pictures. A seeded crowd is placed before a
 * zone of 12 enemies, photographed, and then left to run until the level's end is entered and the
 * staircase climbed. The second picture is read back from disk, and pixels near two expected
 * colours are counted in it. Where no screenshot can be taken, the test is skipped.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "gameplay/PictureTrack.h"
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
};

// Draws the army before the fort to "fort-battle.png", and the crowd on the staircase behind the conquered
// fort to "fort-staircase.png", beside the tests.
TEST_F(FortPicture, TheCrowdClimbsTheRainbowStairsBehindTheFort) {
    View::SetSize({Width, Height});
    camera->clearColor = Color::Hex(0x9ED8F5);
    camera->fieldOfView = 50;
    camera->GetNode().SetLocalPosition({0, 16, -10});
    camera->GetNode().SetLocalRotation(Euler(-42, 0, 0));
    testing::BuildPictureTrack(5, 20);
    BattleZone& zone = Zone();
    LevelEndManager::instance->Init();
    zone.Init(BattleZoneInfo{.EnemyCount = 12});
    // A fixed seed puts the 70 soldiers in the same places on each run.
    Random::Seed(5);
    for (int i = 0; i < 70; ++i)
        Good({Random::Range(-2.4f, 2.4f), Random::Range(9.f, 12.f), 0});
    // First the army in formation before the fort, as the crowd arrives.
    camera->GetNode().SetLocalPosition({0, 8, -10});
    RunFrames(50);
    if (!SaveScreenshot("fort-battle.png", Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    camera->GetNode().SetLocalPosition({0, 16, -10});
    // Waits for the level's end, but for no more than 3600 frames, a minute of play, so a stuck
    // crowd fails the check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 60 && !LevelEndManager::instance->levelEndEntered; ++frame)
        RunFrames(1);
    RunFrames(240);
    ASSERT_TRUE(zone.Conquered());

    const std::string file = "fort-staircase.png";
    if (!SaveScreenshot(file, Width, Height))
        GTEST_SKIP() << "no OpenGL ES 3 here";
    SDL_Surface* image = IMG_Load(file.c_str());
    ASSERT_NE(image, nullptr);
    // CountPixelsNear steps four bytes per pixel, so the loaded image is first brought into a
    // 32-bit format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0x2F8CFF), 60), 500)
        << "our soldiers and the top step show";
    EXPECT_GT(testing::CountPixelsNear(*rgba, Color::Hex(0xFFD23F), 60), 500)
        << "and the yellow step of the rainbow";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

} // namespace
} // namespace fortsack
