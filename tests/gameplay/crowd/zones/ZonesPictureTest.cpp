/*
 * Draws shipped zone sections with a crowd running into them, saves the frame as a picture and
 * judges it by how many pixels come near one colour. Each test places a section, scatters
 * soldiers, runs frames until something is going on, and then hands the frame to SaveAndCount.
 * Where no screenshot can be taken the pixel check is skipped, but the checks on the scene before
 * it have already run.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "framework/scene/Extensions.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/crowd/zones/ArrowScript.h"
#include "gameplay/level/sections/Section.h"
#include "host/Window.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

constexpr int Width = 540, Height = 960;

/// The shipped zone sections, drawn with a crowd running into them.
constexpr unsigned CrowdSeed = 7;

class ZonesPicture : public testing::UnitWorld {
protected:
    ZonesPicture() {
        View::SetSize({Width, Height});
        camera->clearColor = Color::Hex(0x9ED8F5);
        camera->fieldOfView = 50;
        Node& sun = Node::Create("Sun");
        sun.SetLocalRotation(Euler(-15, 45, 0));
        sun.Add<Light>();
        Random::Seed(5);
    }

    /// A section of the game's own content, set up where the level would stack it.
    Section& PlaceSection(const std::string& path, float y) {
        Node& node = Content::LoadTemplate(path).Clone();
        node.SetPosition({0, y, 0});
        Section& section = node.Get<Section>();
        section.InitializeInitializable();
        return section;
    }

    /// Soldiers scattered over a band of the track, the same each run.
    void Crowd(int count, float fromY, float toY) {
        // Seeding here, not just in the constructor, keeps the places independent of how many
        // random numbers were drawn before the call, such as while the section was set up.
        Random::Seed(CrowdSeed);
        ListExtensions::ClockSeeded() = RandomGenerator(CrowdSeed);
        for (int i = 0; i < count; ++i)
            Good({Random::Range(-2.4f, 2.4f), Random::Range(fromY, toY), 0});
    }

    /// Saves the frame and gives how many pixels are near the colour; -1 without OpenGL ES 3.
    static int SaveAndCount(const std::string& file, Color color) {
        // The two failures differ on purpose: -1 makes the caller skip, while a saved file that
        // can't be read back gives 0 and fails the test.
        if (!SaveScreenshot(file, Width, Height))
            return -1;
        SDL_Surface* image = IMG_Load(file.c_str());
        if (!image)
            return 0;
        // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which the
        // indices p[0] to p[2] rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
        int count = 0;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                // Rows are stepped by pitch, because a surface may pad its rows beyond four bytes
                // a pixel.
                const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
                // The differences of the three channels are summed: 20 + 22 + 12 = 54 counts as
                // near, while 30 off in each makes 90 and doesn't. Alpha is ignored.
                if (std::abs(p[0] - color.r * 255) + std::abs(p[1] - color.g * 255) +
                        std::abs(p[2] - color.b * 255) <
                    90)
                    ++count;
            }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(image);
        return count;
    }
};

TEST_F(ZonesPicture, ACrowdFightsTheMidZone) {
    PlaceSection("Level/Sections/Zones/MidBattle1", 10);
    camera->GetNode().SetLocalPosition({0, 2, -7});
    Crowd(35, 2, 6);
    RunFrames(200);

    EXPECT_FALSE(Scenes::Active().Root().AllInChildren<BloodSplat>().empty()) << "the fight has begun";
    const int red = SaveAndCount("zones-mid-battle.png", Color::Hex(0xF0443A));
    if (red < 0)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    EXPECT_GT(red, 300) << "the zone's enemies show";
}

TEST_F(ZonesPicture, ArchersShootAtTheCrowd) {
    PlaceSection("Level/Sections/Zones/Archers1", 10);
    camera->GetNode().SetLocalPosition({0, 8, -7});
    Crowd(30, 3, 7);
    // Until a volley is in the air.
    int inFlight = 0;
    // The count starts again each frame and leaves out landed arrows, so three must be in the air
    // at the same moment; after 300 frames the loop gives up and the assertion below fails.
    for (int frame = 0; frame < 300 && inFlight < 3; ++frame) {
        RunFrames(1);
        inFlight = 0;
        for (const ArrowScript* arrow : Scenes::Active().Root().AllInChildren<ArrowScript>())
            inFlight += !arrow->landed;
    }
    ASSERT_GE(inFlight, 3) << "the archers shoot";
    RunFrames(25);
    const int shafts = SaveAndCount("zones-archers.png", Color::Hex(0xD9B27A));
    if (shafts < 0)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    EXPECT_GT(shafts, 0) << "arrows show";
}

} // namespace
} // namespace fortsack
