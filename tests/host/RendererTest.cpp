/*
 * Draws small scenes with the OpenGL ES renderer and compares single pixels with the colours
 * expected. The drawing tests open a hidden window through OpenHidden, which also brings the GL
 * context, and skip themselves when there is none. A DrawList is then built from the scene's nodes
 * by Graphics::BuildDrawList or filled by hand, and the renderer turns it into pixels or draws it
 * into a framebuffer. The view size is shared state, so the tests with cameras set it before
 * building their list.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "host/Window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

// A 9 to 16 portrait view. Pixel takes Width as its row length, so it can read only pictures of
// this width.
constexpr int Width = 90, Height = 160;

TEST(Window, LetterboxesWideWindowsAndFillsTallOnes) {
    struct Case {
        int width, height;
        Renderer::Viewport expected;
    };
    // For 1920 by 1080 the width is 1080 * 9 / 16 = 607.5, rounded to 608, and (1920 - 608) / 2 =
    // 656 centres it. A window of no size still gets a view of 1 by 1.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exactly the portrait shape
        {1920, 1080, {656, 0, 608, 1080}}, // a landscape screen
        {540, 1260, {0, 0, 540, 1260}},    // taller phones keep the whole window
        {0, 0, {0, 0, 1, 1}},              // a minimised window
    };
    for (const Case& each : cases) {
        const Renderer::Viewport view = Window::Letterbox(each.width, each.height);
        EXPECT_EQ(view.x, each.expected.x) << each.width << "x" << each.height;
        EXPECT_EQ(view.width, each.expected.width) << each.width << "x" << each.height;
        EXPECT_EQ(view.height, each.expected.height) << each.width << "x" << each.height;
    }
}

/// A hidden window on SDL's offscreen driver, unless a display was chosen; null where GL ES 3 isn't there.
std::unique_ptr<Window> OpenHidden() {
    // Has to come before the window is made, because SDL picks its video driver when its video
    // part starts.
    Window::PreferOffscreenWithoutDisplay();
    // A failure to create the window becomes null, which the tests turn into a skip and not a
    // failure.
    try {
        return std::make_unique<Window>(
            Window::Options{.width = Width, .height = Height, .hidden = true, .setsViewSize = false});
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Drops the alpha of a four-byte pixel. For x 10 and row 80 the index is (80 * 90 + 10) * 4 =
// 28840. Nothing checks the range, so the position must lie inside the picture.
std::array<int, 3> Pixel(const std::vector<std::uint8_t>& pixels, int x, int yFromTop) {
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * Width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

/// A square of side 1 in the ground plane, facing up (-z).
std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->normals.assign(4, Vec3(0, 0, -1));
    // Clockwise as seen from above, which is the front.
    mesh->indices = {0, 3, 2, 0, 2, 1};
    // Follows the last edit of the arrays, as it is the sign by which the renderer learns that its
    // copy of the mesh is out of date.
    mesh->MarkChanged();
    return mesh;
}

TEST(Renderer, DrawsInstancesInTheirColoursAndCullsBackFaces) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    View::SetSize({Width, Height});
    Node& eye = Node::Create("camera");
    // Ten units out on the side the squares face. The unrotated camera looks along +z, towards
    // them.
    eye.SetLocalPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.clearColor = {0, 0, 0, 1};

    const auto square = Square();
    auto unlit = std::make_shared<Material>();
    // With no lighting in the sum, the colours come out exactly as set and can be compared for
    // equality.
    unlit->unlit = true;
    // The squares share one mesh and one material and differ in place, turn and colour, which lets
    // them be drawn as instances of a single batch.
    const auto place = [&](Vec3 position, Color color, float flip) {
        Node& node = Node::Create("square");
        node.SetLocalPosition(position);
        node.SetLocalRotation(Euler(flip, 0, 0));
        MeshRenderer& renderer = node.Add<MeshRenderer>();
        renderer.mesh = square;
        renderer.material = unlit;
        renderer.color = color;
    };
    place({-1.5f, 0, 0}, {1, 0, 0, 1}, 0);
    place({1.5f, 0, 0}, {0, 1, 0, 1}, 0);
    place({0, 3, 0}, {0, 0, 1, 1}, 180); // turned away: culled

    DrawList list;
    Graphics::BuildDrawList(list);
    // One opaque batch with three instances. The square turned away is counted too, since back
    // faces are dropped while drawing and not while the list is built.
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.opaque[0].instanceCount, 3u);
    const std::vector<std::uint8_t> pixels = window->GetRenderer().DrawToPixels(list, Width, Height);

    // 10 world units of height over 160 pixels: 16 pixels a unit, with the origin in the middle.
    const auto at = [&](float x, float y) {
        return Pixel(pixels, static_cast<int>(Width / 2 + x * 16), static_cast<int>(Height / 2 - y * 16));
    };
    EXPECT_EQ(at(-1.5f, 0), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(1.5f, 0), (std::array<int, 3>{0, 255, 0}));
    // Black both here and at the mirrored place below shows that the turned square is really gone,
    // and not just drawn on the wrong side of the centre.
    EXPECT_EQ(at(0, 3), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at(0, -3), (std::array<int, 3>{0, 0, 0}));

    // Fog that is whole at the squares' distance hides their colours, and only theirs.
    Fog& fog = Node::Create("fog").Add<Fog>();
    fog.color = {1, 1, 1, 1};
    // The squares are 10 units from the camera, so fog running from 0 to 10 covers them fully.
    fog.start = 0;
    fog.end = 10;
    Graphics::BuildDrawList(list);
    const std::vector<std::uint8_t> fogged = window->GetRenderer().DrawToPixels(list, Width, Height);
    // Column 21 belongs to the red square. The other point, row 128, is empty ground at world y
    // -3, where the clear colour must stay free of fog.
    EXPECT_EQ(Pixel(fogged, Width / 2 - 24, Height / 2), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(Pixel(fogged, Width / 2, Height / 2 + 48), (std::array<int, 3>{0, 0, 0}));
}

TEST(Renderer, DrawsTheUiClippedAndUploadsATextureAgainWhenItChanges) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    // The batch below keeps only the address of this texture, so it has to outlive the draws.
    Texture sprite;
    sprite.width = sprite.height = 1;
    sprite.pixels = {255, 0, 0, 255};
    sprite.revision = 1;

    DrawList list;
    list.view.clearColor = {0, 0, 0, 1};
    FlatGeometry& ui = list.ui;
    // A quad over the whole view, clipped to its left half.
    const float w = Width, h = Height;
    // White leaves the texel's colour as it is. The zeros fill the outline colour and the glyph
    // edges, which a plain sprite doesn't need. With a single texel, one texture coordinate serves
    // all four corners.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)})
        ui.vertices.push_back({Vec3(corner, 0), Vec2(0.5f), 0xFFFFFFFF, 0, Vec2(0)});
    ui.indices = {0, 1, 2, 0, 2, 3};
    // The clip ends at x 45, so x 10 shows the sprite and x 80 the clear colour. The last two
    // numbers are the first index and the count of indices.
    ui.batches.push_back({&sprite, nullptr, Rect{{0, 0}, {w / 2, h}}, 0, 6});

    std::vector<std::uint8_t> pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
    EXPECT_EQ(Pixel(pixels, 10, 80), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(pixels, 80, 80), (std::array<int, 3>{0, 0, 0}));

    // Changed without a new revision. The renderer goes by the revision and not by the pixels, so
    // the next draw still shows red.
    sprite.pixels = {0, 0, 255, 255};
    pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
    EXPECT_EQ(Pixel(pixels, 10, 80), (std::array<int, 3>{255, 0, 0}))
        << "the same revision keeps the old copy";
    // Raising the revision makes the next draw upload the blue texel.
    ++sprite.revision;
    pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
    EXPECT_EQ(Pixel(pixels, 10, 80), (std::array<int, 3>{0, 0, 255}));
}

TEST(Renderer, DrawsGlyphFacesAndOutlinesFromTheDistanceAtlas) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    // Two texels: deep inside a glyph, and in its outline ring.
    Texture glyphs;
    glyphs.format = Texture::Format::Distance;
    glyphs.width = 2;
    glyphs.height = 1;
    // This format has one byte a texel, here a distance and not a colour.
    glyphs.pixels = {250, 100};
    glyphs.revision = 1;

    DrawList list;
    const float w = Width, h = Height;
    const std::uint32_t white = 0xFFFFFFFF, red = Color{1, 0, 0, 1}.Packed();
    // The limits of the face and of the outline, as fractions of 255. The texel 250 is about 0.98
    // and passes both, so it takes the face colour; 100 is about 0.39, between the two, and takes
    // the outline colour.
    const Vec2 edges(0.5f, 0.3f);
    // Left half samples the inside texel, the right half the outline texel.
    for (const float u : {0.25f, 0.75f}) {
        const float left = u < 0.5f ? 0 : w / 2;
        // Indices count from the start of the shared vertex array. The second quad begins at
        // vertex 4 and gets 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(list.ui.vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(w / 2, 0), Vec2(w / 2, h), Vec2(0, h)})
            list.ui.vertices.push_back({Vec3(corner + Vec2(left, 0), 0), Vec2(u, 0.5f), white, red, edges});
        list.ui.indices.insert(list.ui.indices.end(),
                               {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The glyph atlas goes in the second slot, where the sprite test passes null. The default
    // rectangle leaves the batch unclipped, and the 12 indices cover both quads.
    list.ui.batches.push_back({nullptr, &glyphs, Rect{}, 0, 12});

    const std::vector<std::uint8_t> pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
    EXPECT_EQ(Pixel(pixels, 20, 80), (std::array<int, 3>{255, 255, 255})) << "the face";
    EXPECT_EQ(Pixel(pixels, 70, 80), (std::array<int, 3>{255, 0, 0})) << "the outline";
}

TEST(Renderer, UploadsAMeshAgainWhenItChanges) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    View::SetSize({Width, Height});
    Node& eye = Node::Create("camera");
    eye.SetLocalPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.clearColor = {0, 0, 0, 1};
    auto unlit = std::make_shared<Material>();
    unlit->unlit = true;
    MeshRenderer& renderer = Node::Create("square").Add<MeshRenderer>();
    renderer.mesh = Square();
    renderer.material = unlit;

    DrawList list;
    Graphics::BuildDrawList(list);
    // Column 45 in row 80 is the centre of the view, inside the square. With neither a renderer
    // colour nor vertex colours set, it is drawn white.
    EXPECT_EQ(Pixel(window->GetRenderer().DrawToPixels(list, Width, Height), 45, 80),
              (std::array<int, 3>{255, 255, 255}));
    // One packed colour for each of the four vertices. The positions stay the same, so only a
    // fresh upload can turn the centre green.
    renderer.mesh->colors.assign(4, Color{0, 1, 0, 1}.Packed());
    renderer.mesh->MarkChanged();
    Graphics::BuildDrawList(list);
    EXPECT_EQ(Pixel(window->GetRenderer().DrawToPixels(list, Width, Height), 45, 80),
              (std::array<int, 3>{0, 255, 0}));
}

TEST(Renderer, DrawsADeeperCameraOverTheWorldInItsOwnPartOnly) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    View::SetSize({Width, Height});
    auto unlit = std::make_shared<Material>();
    unlit->unlit = true;
    const auto place = [&](Vec3 position, float scale, Color color) {
        Node& node = Node::Create("square");
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        MeshRenderer& renderer = node.Add<MeshRenderer>();
        renderer.mesh = Square();
        renderer.material = unlit;
        renderer.color = color;
    };
    // The reference stays valid after the lambda returns, because the camera belongs to its node
    // and not to this scope.
    const auto camera = [](Vec3 position, float depth) -> Camera& {
        Node& eye = Node::Create("camera");
        eye.SetLocalPosition(position);
        Camera& seeing = eye.Add<Camera>();
        seeing.orthographic = true;
        seeing.farPlane = 10;
        seeing.depth = depth;
        return seeing;
    };
    // The world: a red ground right under its camera, nearer than anything of the stage is to its own.
    camera({0, 0, -10}, 0);
    // The ground is 1 unit from its camera, the stage's square 9 from its own. If both were tested
    // against the same depth values, the ground would hide the square, so the overlay needs depth
    // of its own. At a scale of 20 the red fills the whole view.
    place({0, 0, -9}, 20, {1, 0, 0, 1});
    // The stage, far to the side, seen by a camera in the top half of the view.
    camera({100, 0, -10}, 1).viewport = {0, 0.5f, 1, 0.5f};
    // At x 100 the square lies far outside the world camera's view, which is less than 6 units
    // wide, so green can come only from the second camera.
    place({100, 0, -1}, 1, {0, 1, 0, 1});

    DrawList list;
    Graphics::BuildDrawList(list);
    // The camera with the lower depth gives the main view, and the one with depth 1 becomes an
    // overlay on it.
    ASSERT_EQ(list.overlays.size(), 1u);
    const std::vector<std::uint8_t> pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
    const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0};
    // Viewports count from the bottom, so {0, 0.5, 1, 0.5} is the top half, rows 0 to 79 here,
    // with its centre at column 45, row 40.
    EXPECT_EQ(Pixel(pixels, 45, 40), green) << "the stage, though deeper than the world, over it";
    EXPECT_EQ(Pixel(pixels, 5, 40), red) << "the world shows where the stage has nothing";
    EXPECT_EQ(Pixel(pixels, 45, 120), red) << "below the overlay's part";
}

TEST(Renderer, DrawsACamerasViewIntoATextureThatTheUiShows) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    View::SetSize({Width, Height});
    auto unlit = std::make_shared<Material>();
    unlit->unlit = true;
    // A green square filling the left half of what the camera sees, on a stage with no world camera at all.
    Node& square = Node::Create("square");
    // The square target sees 10 by 10 units. A square 5 wide centred on -2.5 reaches from -5 to 0,
    // which is exactly the left half.
    square.SetLocalPosition({-2.5f, 0, -1});
    square.SetLocalScale({5, 10, 1});
    MeshRenderer& renderer = square.Add<MeshRenderer>();
    renderer.mesh = Square();
    renderer.material = unlit;
    renderer.color = {0, 1, 0, 1};
    Node& eye = Node::Create("camera");
    eye.SetLocalPosition({0, 0, -10});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.farPlane = 20;
    camera.targetTexture = Texture::MakeRendered(64, 64);
    camera.clearColor = {0, 0, 1, 1};

    DrawList list;
    Graphics::BuildDrawList(list);
    // A camera with a target texture is listed apart from the main view. Its picture has to be
    // drawn before the UI that samples it.
    ASSERT_EQ(list.textureViews.size(), 1u);
    // The UI shows the texture over the whole view, clear of black.
    const float w = Width, h = Height;
    const std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)};
    const std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    for (std::size_t i = 0; i < 4; ++i)
        list.ui.vertices.push_back({Vec3(corners[i], 0), uvs[i], 0xFFFFFFFF, 0, Vec2(0)});
    list.ui.indices = {0, 1, 2, 0, 2, 3};
    // The batch holds a plain pointer, and the camera's targetTexture keeps the texture alive
    // through the draw.
    list.ui.batches.push_back({camera.targetTexture.get(), nullptr, Rect{}, 0, 6});

    const std::vector<std::uint8_t> pixels = window->GetRenderer().DrawToPixels(list, Width, Height);
    // Column 10 samples the texture at about 0.11 and column 80 at about 0.89, so a picture
    // mirrored left to right would fail both checks.
    EXPECT_EQ(Pixel(pixels, 10, 80), (std::array<int, 3>{0, 255, 0})) << "the square, on the left";
    EXPECT_EQ(Pixel(pixels, 80, 80), (std::array<int, 3>{0, 0, 255})) << "the camera's clear colour";
}

TEST(Renderer, ShowsTheViewCentredInAWiderTarget) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    constexpr int wide = 320, high = 160;
    GLuint framebuffer = 0, color = 0;
    // A framebuffer of the test's own lets Draw aim at a target wider than the view it shows.
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wide, high);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);

    // A height of 160 gives a width of 90, and (320 - 90) / 2 = 115 is the left edge of the view.
    const Renderer::Viewport view = Window::Letterbox(wide, high);
    ASSERT_EQ(view.width, 90);
    // A UI square in the view's bottom left corner, 20 pixels wide, over a grey view.
    DrawList list;
    list.view.clearColor = {0.5f, 0.5f, 0.5f, 1};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(20, 0), Vec2(20, 20), Vec2(0, 20)})
        list.ui.vertices.push_back({Vec3(corner, 0), Vec2(0.5f), Color{0, 0, 1, 1}.Packed(), 0, Vec2(0)});
    list.ui.indices = {0, 1, 2, 0, 2, 3};
    // Without a texture or an atlas the quad shows its plain vertex colour.
    list.ui.batches.push_back({nullptr, nullptr, Rect{}, 0, 6});
    window->GetRenderer().Draw(list, framebuffer, wide, high, view);

    std::vector<std::uint8_t> pixels(wide * high * 4);
    // glReadPixels reads from whatever is bound here, so the framebuffer is bound again after the
    // draw.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, wide, high, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
    // Rows from the bottom, as GL reads them.
    const auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * wide + x) * 4;
        return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(view.x - 5, 80), (std::array<int, 3>{0, 0, 0})) << "the bar left of the view";
    EXPECT_EQ(at(view.x + view.width + 5, 80), (std::array<int, 3>{0, 0, 0})) << "the bar right of it";
    // 0.5 of 255 is 127.5, stored as 128.
    EXPECT_EQ(at(view.x + 60, 80), (std::array<int, 3>{128, 128, 128}));
    EXPECT_EQ(at(view.x + 10, 10), (std::array<int, 3>{0, 0, 255})) << "the UI starts at the view's corner";
    // The UI square is 20 wide, so 10 past the view's edge is inside it and 30 is beyond. Had the
    // UI been placed from the target's corner, neither check on the square would see blue.
    EXPECT_EQ(at(view.x + 30, 10), (std::array<int, 3>{128, 128, 128}));
}

TEST(Renderer, ResolvesAntiAliasingIntoATargetWithoutAlpha) {
    const auto window = OpenHidden();
    if (!window)
        GTEST_SKIP() << "no OpenGL ES 3 here";
    // A window on a 24-bit display has no alpha, unlike the multisampled picture.
    GLuint framebuffer = 0, color = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // In OpenGL ES 3 a multisampled picture can be blitted only into a target of the same format.
    // A direct resolve from a picture with alpha into GL_RGB8 is an error and would leave the
    // target without the picture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, Width, Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);

    DrawList list;
    list.samples = 4;
    list.view.clearColor = {0, 1, 0, 1};
    window->GetRenderer().Draw(list, framebuffer, Width, Height, {0, 0, Width, Height});
    // Starts as black, so a read that fails can't pass for the expected green.
    std::uint8_t pixel[4] = {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(Width / 2, Height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color);
    glDeleteFramebuffers(1, &framebuffer);
    EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), (std::array<int, 3>{0, 255, 0}));
}

} // namespace
} // namespace fortsack
