#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "gameplay/level/sand/ClipShapes.h"
#include "gameplay/level/sand/SandFixture.h"
#include "host/Window.h"

#include <cmath>

namespace fortsack {
namespace {

using testing::SandTest;

constexpr int Width = 540, Height = 960;

/// The floor beneath the sand, as a section lays it.
void LayFloor() {
    auto floor = std::make_shared<Model>();
    Model::Part part;
    part.shape = ModelShape::Box;
    part.position = {0, 29, 0.05f};
    part.scale = {8, 66, 0.1f};
    part.color = Color::Hex(0xEBCB8B);
    floor->parts = {part};
    floor->Bake();
    Node& node = Node::Create("Floor");
    node.Add<MeshRenderer>().mesh = floor;
}

std::array<int, 3> PixelAt(const std::vector<std::uint8_t>& pixels, Vec2 screen) {
    const int x = static_cast<int>(screen.x), yFromTop = Height - 1 - static_cast<int>(screen.y);
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * Width + static_cast<std::size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

// Draws a stretch of dug sand as the player sees it and writes it to "sand.png" beside the tests, to be
// looked at. The channel's floor must show through where it was dug, and the sand's top where it wasn't.
TEST_F(SandTest, DugSandShowsItsFloorTopsAndWalls) {
    Window::PreferOffscreenWithoutDisplay();
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(
            Window::Options{.width = Width, .height = Height, .hidden = true, .setsViewSize = false});
    } catch (const std::exception&) {
        GTEST_SKIP() << "no GL ES 3 here";
    }
    View::SetSize({Width, Height});
    Camera& camera = GetCamera();
    camera.orthographic = false;
    camera.fieldOfView = 50;
    camera.clearColor = Color::Hex(0x9ED8F5);
    camera.GetNode().SetPosition({0, -4, -9});
    camera.GetNode().SetLocalRotation(Euler(-50, 0, 0));
    Node& sun = Node::Create("Sun");
    sun.SetLocalRotation(Euler(-15, 45, 0));
    sun.Add<Light>();
    LayFloor();

    // The start area and a pre-dug pocket, then a finger's curving stroke up the track and a branch.
    Node& start = Node::Create("Start");
    start.SetPosition({0, -1, 0});
    BoxClipper& box = start.Add<BoxClipper>();
    box.SetWidth(6);
    box.SetHeight(2);
    box.Init({});
    Node& pocket = Node::Create("Pocket");
    pocket.SetPosition({1.6f, 8, 0});
    CircleClipper& disc = pocket.Add<CircleClipper>();
    disc.SetRadius(0.9f);
    disc.Init({});
    Vec2 from{0, 0};
    for (float y = 0.3f; y <= 12; y += 0.3f) {
        const Vec2 to{1.2f * std::sin(y / 2.2f), y};
        cutter->CutRoundedLine(from, to, 0.6f);
        from = to;
    }
    from = {0.6f, 6.5f};
    for (float t = 0.3f; t <= 3; t += 0.3f) {
        const Vec2 to{0.6f - t * 0.8f, 6.5f + t};
        cutter->CutRoundedLine(from, to, 0.6f);
        from = to;
    }

    testing::RunFrames(1); // The sand draws its cuts at the end of the frame.
    DrawList list;
    for (const Quality quality : {Quality::Medium, Quality::High}) {
        Graphics::SetQuality(quality);
        Graphics::BuildDrawList(list);
        const std::vector<std::uint8_t> pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
        const auto floor = PixelAt(pixels, Vec2(camera.WorldToScreenPoint({0, 0.5f, 0})));
        const auto top = PixelAt(pixels, Vec2(camera.WorldToScreenPoint({-2.2f, 3, Poly::topZ})));
        EXPECT_GT(floor[0], floor[1] - 10) << "the floor's sand colour shows in the channel";
        EXPECT_GT(floor[0], floor[2] + 40);
        EXPECT_GT(top[1], top[0] + 40) << "the grass top shows beside it";
        EXPECT_GT(top[1], top[2] + 40);
        if (quality == Quality::High) {
            EXPECT_TRUE(window->SavePng(list, Width, Height, "sand.png"));
        }
    }
}

} // namespace
} // namespace fortsack
