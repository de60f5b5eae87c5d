#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/sand/Poly.h"
#include "host/VirtualDevice.h"
#include "host/Window.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

constexpr int Width = 540, Height = 960;

std::array<int, 3> PixelAt(const std::vector<std::uint8_t>& pixels, Vec3 screen) {
    const int x = static_cast<int>(screen.x), yFromTop = Height - 1 - static_cast<int>(screen.y);
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * Width + static_cast<std::size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

const Node* FindNamed(const Node& node, std::string_view name) {
    if (node.name == name)
        return &node;
    for (const Node* child : node.Children())
        if (const Node* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

class LevelPicture : public testing::LevelFixture {};

// Draws the first level's start, its end and the view of its ending as the player sees them, into
// "level-start.png", "level-end.png" and "level-ending.png" beside the tests, to be looked at: the dug start
// area shows the floor, the sand its top, the track ends at the fort and the staircase, and the land goes on
// behind them.
TEST_F(LevelPicture, TheFirstLevelShowsItsStartAndItsEnd) {
    Window::PreferOffscreenWithoutDisplay();
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(
            Window::Options{.width = Width, .height = Height, .hidden = true, .setsViewSize = false});
    } catch (const std::exception&) {
        GTEST_SKIP() << "no GL ES 3 here";
    }
    Content::AddRootsBesideProgram();
    // The fort's labels are set in the device's fonts.
    Device::Install(std::make_unique<VirtualDevice>(::testing::TempDir()));
    Scenes::LoadNow("LevelTest");
    View::SetSize({Width, Height});
    Node& rig = Content::LoadTemplate("Level/LevelRig").Clone();
    rig.Get<ThemeManager>().SetTheme(0);
    rig.Get<LevelManager>().BuildLevel(0);

    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.fieldOfView = 50;
    camera.clearColor = Color::Hex(0x9ED8F5);
    camera.GetNode().SetLocalRotation(Euler(-50, 0, 0));
    Node& sun = Node::Create("Sun");
    sun.SetLocalRotation(Euler(-15, 45, 0));
    sun.Add<Light>();
    testing::RunFrames(1);

    DrawList list;
    camera.GetNode().SetPosition({0, -8, -9});
    Graphics::BuildDrawList(list);
    const std::vector<std::uint8_t> start = window->GetRenderer().DrawToPixels(list, Width, Height);
    const auto floor = PixelAt(start, camera.WorldToScreenPoint({0, -1, 0}));
    const auto top = PixelAt(start, camera.WorldToScreenPoint({0, 4, Poly::topZ}));
    EXPECT_GT(floor[0], floor[2] + 40) << "the floor's sand colour shows in the start area";
    EXPECT_GT(top[1], top[0] + 40) << "the grass top covers the track";
    EXPECT_TRUE(window->SavePng(list, Width, Height, "level-start.png"));

    camera.GetNode().SetPosition({0, 38, -9});
    Graphics::BuildDrawList(list);
    const std::vector<std::uint8_t> end = window->GetRenderer().DrawToPixels(list, Width, Height);
    const auto field = PixelAt(end, camera.WorldToScreenPoint({0, 48, 0}));
    EXPECT_GT(field[0], field[2] + 40) << "the battle field is dug to the floor";
    EXPECT_TRUE(window->SavePng(list, Width, Height, "level-end.png"));

    // The view of the ending once the fort has fallen, looking down over the staircase from ten behind its
    // marker and seven above it: the land reaches the top of the frame, with no bare sky over the stairs.
    const Node* marker = FindNamed(rig, "EndMarker");
    ASSERT_TRUE(marker);
    camera.GetNode().SetPosition(marker->Position() + Vec3(0, -10, -7));
    camera.GetNode().SetLocalRotation(Euler(-52, 0, 0));
    Graphics::BuildDrawList(list);
    const std::vector<std::uint8_t> ending = window->GetRenderer().DrawToPixels(list, Width, Height);
    int sky = 0;
    for (int y = Height - 48; y < Height; ++y)
        for (int x = 0; x < Width; x += 4) {
            const auto pixel = PixelAt(ending, Vec3(x, y, 0));
            sky += std::abs(pixel[0] - 0x9E) + std::abs(pixel[1] - 0xD8) + std::abs(pixel[2] - 0xF5) < 12;
        }
    EXPECT_EQ(sky, 0) << "pixels of bare sky along the top of the ending's view";
    EXPECT_TRUE(window->SavePng(list, Width, Height, "level-ending.png"));
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

} // namespace
} // namespace fortsack
