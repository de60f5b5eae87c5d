/*
 * Builds small scenes and checks the draw list that Graphics makes of them, without looking at
 * drawn pixels. Renderers, blob shadows and submitted instances are culled for a camera and
 * gathered into batches; a batch names a run in the list's one shared instance array by its first
 * index and count, and overlays and texture views point into that same array. Most checks
 * therefore go from a batch to its instances and read the position from the fourth column of the
 * matrix. Quality is set on Graphics, not on the list, and takes effect at the next build.
 */
#include "engine/render/Graphics.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

/// A cube of side 1 around its origin, enough for bounds and batching.
std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    // Bits 0, 1 and 2 of the index choose the side on x, y and z: corner 5 is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        mesh->positions.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Only the face at z = -0.5 has triangles, two of them. The triangle counts expected in the
    // tests rest on this, so adding faces here changes them.
    mesh->indices = {0, 1, 2, 1, 3, 2};
    mesh->MarkChanged();
    return mesh;
}

/// A camera 10 above the ground (up is -z), looking straight down at the origin.
Camera& TopCamera() {
    View::SetSize({540, 960});
    Node& node = Node::Create("camera");
    node.SetLocalPosition({0, 0, -10});
    return node.Add<Camera>();
}

// Makes a node with a renderer and hands the renderer back for further changes. Mesh and material
// are shared, so calls given the same pointers can end up in one batch.
MeshRenderer& Place(const char* name, Vec3 position, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material) {
    Node& node = Node::Create(name);
    node.SetLocalPosition(position);
    MeshRenderer& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

TEST(Graphics, BatchesByMeshAndMaterialAndCullsWhatIsOutOfView) {
    TopCamera();
    // The two meshes have equal contents but are separate objects, and a batch goes by the object:
    // "d" must not join the batch of "a" and "c".
    const auto cube = Cube(), other = Cube();
    const auto red = std::make_shared<Material>(), blue = std::make_shared<Material>();
    Place("a", {0, 0, 0}, cube, red).color = Color::Hex(0x2F8CFF);
    Place("b", {1, 1, 0}, cube, blue);
    Place("c", {-1, 2, 0}, cube, red);
    Place("d", {0, -1, 0}, other, red);
    Place("far away", {500, 0, 0}, cube, red);
    Place("behind", {0, 0, -20}, cube, red);

    DrawList list;
    Graphics::BuildDrawList(list);

    ASSERT_TRUE(list.view.enabled);
    // Four of the six are in view: "far away" is off to the side, and "behind" at z = -20 is at
    // the back of the camera at -10. "c" joins the batch of "a" although "b" was placed between
    // them, and the colour of "a" doesn't split it, being kept per instance.
    ASSERT_EQ(list.opaque.size(), 3u);
    EXPECT_EQ(list.opaque[0].mesh, cube.get());
    EXPECT_EQ(list.opaque[0].material, red.get());
    EXPECT_EQ(list.opaque[0].instanceCount, 2u);
    EXPECT_EQ(list.opaque[1].material, blue.get());
    EXPECT_EQ(list.opaque[2].mesh, other.get());
    EXPECT_EQ(list.instances.size(), 4u);
    const MeshInstance& first = list.instances[list.opaque[0].firstInstance];
    EXPECT_EQ(first.color, Color::Hex(0x2F8CFF));
    EXPECT_EQ(Vec3(list.instances[list.opaque[0].firstInstance + 1].matrix[3]), Vec3(-1, 2, 0));
    // Four instances of two triangles each.
    EXPECT_EQ(list.TriangleCount(), 8);
}

TEST(Graphics, DropsRenderersThatGoInactiveOrAreDestroyedAndKeepsTheOrder) {
    TopCamera();
    const auto cube = Cube();
    // A material for each renderer keeps them in separate batches, so the order of the batches
    // shows the order of the renderers.
    const auto first = std::make_shared<Material>(), second = std::make_shared<Material>(),
               third = std::make_shared<Material>();
    MeshRenderer& a = Place("a", {0, 0, 0}, cube, first);
    Place("b", {0, 0, 0}, cube, second);
    MeshRenderer& c = Place("c", {0, 0, 0}, cube, third);

    // Two ways out of the scene: through the whole node, and through the renderer alone.
    a.GetNode().SetActive(false);
    c.SetEnabled(false);
    DrawList list;
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].material, second.get());

    c.SetEnabled(true);
    a.GetNode().SetActive(true);
    // The same list is filled again and holds 3 batches, not 1 + 3: a build replaces what was
    // there. A renderer that comes back goes to the end, so "c", enabled first, now stands before
    // "a".
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.opaque.size(), 3u);
    EXPECT_EQ(list.opaque[0].material, second.get()) << "batches keep the order their first instance came in";
    EXPECT_EQ(list.opaque[1].material, third.get());
    EXPECT_EQ(list.opaque[2].material, first.get());
}

TEST(Graphics, SortsTransparentInstancesFromFarToNearAndMergesNeighbours) {
    TopCamera();
    const auto cube = Cube(), other = Cube();
    auto glass = std::make_shared<Material>();
    glass->transparent = true;
    // Up is -z, so the camera at z = -10 sees z = 2 as farthest.
    Place("near", {0, 0, -4}, cube, glass);
    Place("far", {0, 0, 2}, cube, glass);
    Place("middle", {0, 0, -1}, other, glass);
    Place("farther", {0, 0, 3}, cube, glass);

    DrawList list;
    Graphics::BuildDrawList(list);
    EXPECT_TRUE(list.opaque.empty());
    // From far to near, z is 3, 2, -1, -4. The first two share mesh and material and merge; the
    // cube at -4 can't join them, because the other mesh at -1 has to be drawn in between.
    ASSERT_EQ(list.transparent.size(), 3u);
    EXPECT_EQ(list.transparent[0].mesh, cube.get());
    EXPECT_EQ(list.transparent[0].instanceCount, 2u);
    EXPECT_EQ(list.instances[list.transparent[0].firstInstance].matrix[3].z, 3);
    EXPECT_EQ(list.instances[list.transparent[0].firstInstance + 1].matrix[3].z, 2);
    EXPECT_EQ(list.transparent[1].mesh, other.get());
    EXPECT_EQ(list.instances[list.transparent[2].firstInstance].matrix[3].z, -4);
}

TEST(Graphics, KeepsTransparentInstancesAtOneDepthInTheOrderTheyCame) {
    TopCamera();
    const auto cube = Cube();
    auto glass = std::make_shared<Material>();
    glass->transparent = true;
    // Depth here is measured along the view, not as the straight distance to the camera. By
    // distance the cubes at x = 2 and -2 would count as farther than the one at 0 and change
    // places with it.
    for (const float x : {-1.f, 2.f, 0.f, -2.f, 1.f})
        Place("level", {x, 0, 0}, cube, glass);

    DrawList list;
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.transparent.size(), 1u);
    ASSERT_EQ(list.transparent[0].instanceCount, 5u);
    std::vector<float> order;
    for (std::uint32_t i = 0; i < 5; ++i)
        order.push_back(list.instances[list.transparent[0].firstInstance + i].matrix[3].x);
    EXPECT_EQ(order, (std::vector<float>{-1, 2, 0, -2, 1}));
}

TEST(Graphics, CullsTurnedAndScaledMeshesAsTheirWorldBoundsSay) {
    Camera& camera = TopCamera();
    const auto cube = Cube();
    const auto material = std::make_shared<Material>();
    // Swept across the edges of the view, turned and stretched so that the box's reach differs from the
    // mesh's own.
    std::vector<MeshRenderer*> renderers;
    // 193 boxes from corner to corner, with y running from -20.4 to 20.4 and the turn changing
    // from box to box, so that the view's edges are met at many angles.
    for (float x = -12; x <= 12; x += 0.125f) {
        MeshRenderer& renderer = Place("swept", {x, x * 1.7f, x * 0.3f}, cube, material);
        renderer.GetNode().SetLocalRotation(Euler({10, 20, 45 + x}));
        renderer.GetNode().SetLocalScale({2, 0.5f, 1});
        renderers.push_back(&renderer);
    }

    DrawList list;
    Graphics::BuildDrawList(list);
    std::size_t seen = 0;
    for (const MeshRenderer* renderer : renderers)
        seen += renderer->IsVisibleTo(camera) ? 1 : 0;
    // If all or none were seen, equal counts would say nothing about culling at the edges.
    ASSERT_GT(seen, 0u);
    ASSERT_LT(seen, renderers.size()) << "the sweep should cross the view's edges";
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].instanceCount, seen);
}

TEST(Graphics, BlobShadowsStandInForTheShadowMapBelowHighQuality) {
    TopCamera();
    Node& sun = Node::Create("sun");
    sun.SetLocalRotation(Euler(40, 20, 0));
    sun.Add<Light>();
    Node& unit = Node::Create("unit");
    unit.SetLocalPosition({1, 2, 0});
    unit.SetLocalScale(2);
    BlobShadow& blob = unit.Add<BlobShadow>();
    blob.radius = 0.25f;

    DrawList list;
    for (const Quality quality : {Quality::Medium, Quality::High}) {
        Graphics::SetQuality(quality);
        Graphics::BuildDrawList(list);
        EXPECT_EQ(list.light.shadows, quality == Quality::High);
        EXPECT_EQ(list.transparent.size(), quality == Quality::High ? 0u : 1u);
    }
    // The loop ended on High, where the list has no blob to look at.
    Graphics::SetQuality(Quality::Medium);
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.transparent.size(), 1u);
    const MeshInstance& disc = list.instances[list.transparent[0].firstInstance];
    EXPECT_EQ(list.transparent[0].mesh, &Graphics::BlobMesh());
    // Radius 0.25 times scale 2 gives 0.5 in the matrix's first column.
    EXPECT_FLOAT_EQ(disc.matrix[0].x, 0.5f) << "the radius follows the node's scale";
    EXPECT_EQ(Vec2(disc.matrix[3]), Vec2(1, 2));
    EXPECT_FLOAT_EQ(disc.color.a, blob.opacity);
    EXPECT_GT(list.samples, 1);

    Graphics::SetQuality(Quality::Low);
    Graphics::BuildDrawList(list);
    EXPECT_EQ(list.samples, 1);
}

TEST(Graphics, KeepsCastersJustOutOfViewForTheShadowMap) {
    TopCamera();
    Node::Create("sun").Add<Light>();
    const auto cube = Cube();
    const auto stone = std::make_shared<Material>(), ghost = std::make_shared<Material>();
    ghost->castsShadow = false;
    Place("in view", {0, 0, 0}, cube, stone);
    Place("beside the view", {6, 0, 0}, cube, stone);
    Place("beside, casting nothing", {6, 1, 0}, cube, ghost);
    Place("far away", {500, 0, 0}, cube, stone);

    DrawList list;
    Graphics::SetQuality(Quality::High);
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].instanceCount, 1u);
    // This list holds just the casters that the view itself leaves out: the cube in view is
    // missing from it, the ghost is kept out by its material, and the cube at 500 is beyond the
    // reach of the shadow map.
    ASSERT_EQ(list.shadowCasters.size(), 1u);
    EXPECT_EQ(list.shadowCasters[0].instanceCount, 1u);
    EXPECT_EQ(list.instances[list.shadowCasters[0].firstInstance].matrix[3].x, 6);

    Graphics::SetQuality(Quality::Medium);
    Graphics::BuildDrawList(list);
    EXPECT_TRUE(list.shadowCasters.empty()) << "without a shadow map, nothing is drawn out of view";
}

TEST(Graphics, TakesTheFirstLiveCameraLightAndFog) {
    Camera& first = TopCamera();
    first.clearColor = Color::Hex(0x112233);
    Node::Create("second").Add<Camera>().clearColor = Color::Hex(0x445566);
    Node& fogNode = Node::Create("fog");
    Fog& fog = fogNode.Add<Fog>();
    fog.start = 5;
    fog.end = 9;
    Light& light = Node::Create("sun").Add<Light>();
    light.intensity = 0.5f;
    light.color = {1, 0.5f, 0, 1};

    DrawList list;
    Graphics::BuildDrawList(list);
    EXPECT_EQ(list.view.clearColor, Color::Hex(0x112233));
    EXPECT_TRUE(list.fog.enabled);
    EXPECT_EQ(list.fog.end, 9);
    // The intensity of 0.5 is multiplied into red, green and blue, while alpha stays 1. The
    // direction is the node's forward, +z for a node that isn't turned.
    EXPECT_EQ(list.light.color, (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(list.light.direction, Vec3(0, 0, 1));

    first.GetNode().SetActive(false);
    fogNode.SetActive(false);
    Graphics::BuildDrawList(list);
    EXPECT_EQ(list.view.clearColor, Color::Hex(0x445566));
    EXPECT_FALSE(list.fog.enabled);

    // The main camera is now the second one, as the first is inactive. Once it is destroyed and a
    // frame has run, no live camera is left and the view is off.
    Camera::Main()->GetNode().Destroy();
    Engine::RunFrame(0.01f);
    Graphics::BuildDrawList(list);
    EXPECT_FALSE(list.view.enabled);
}

TEST(Graphics, GivesEachDeeperCameraWhatItSeesOfTheSceneAndOfWhatWasSubmitted) {
    TopCamera();
    // A stage far from the world, seen close from the side by a camera in the top quarter of the view.
    Node& eye = Node::Create("preview camera");
    eye.SetLocalPosition({0, -305, -1});
    // Turned to look along +y, the camera has the stage 5 ahead of it and the world's cube 305
    // ahead.
    eye.SetLocalRotation(Euler(-90, 0, 0));
    Camera& preview = eye.Add<Camera>();
    preview.depth = 1;
    // Short-sighted, so that the world up the track lies beyond it.
    preview.farPlane = 20;
    preview.viewport = {0, 0.75f, 1, 0.25f};
    Node::Create("sun").Add<Light>();

    const auto cube = Cube(), spark = Cube();
    const auto stone = std::make_shared<Material>();
    Place("in the world", {0, 0, 0}, cube, stone);
    Node& soldier = Place("on the stage", {0, -300, -1}, cube, stone).GetNode();
    soldier.Add<BlobShadow>().radius = 0.5f;
    // The handler runs within each build, the one place where Submit is allowed. Its spark is then
    // culled for each camera like a placed mesh: the preview sees it, the main camera doesn't.
    Graphics::collecting.Add([&](DrawList&) {
        Graphics::Submit(*spark, Material::Default(), Compose({0.5f, -300, -1.5f}, {}, Vec3(0.2f)), {});
    });

    DrawList list;
    Graphics::SetQuality(Quality::High);
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.opaque.size(), 1u) << "the main camera sees nothing of the stage";
    EXPECT_EQ(list.instances[list.opaque[0].firstInstance].matrix[3].y, 0);

    ASSERT_EQ(list.overlays.size(), 1u);
    const DrawList::Overlay& overlay = list.overlays[0];
    // The viewport gives a corner and a size, the area two corners: 0.75 + 0.25 = 1 at the top.
    EXPECT_EQ(overlay.area, (Rect{{0, 0.75f}, {1, 1}}));
    EXPECT_EQ(overlay.view.position, Vec3(0, -305, -1));
    ASSERT_EQ(overlay.opaque.size(), 2u);
    EXPECT_EQ(overlay.opaque[0].mesh, cube.get());
    EXPECT_EQ(list.instances[overlay.opaque[0].firstInstance].matrix[3].y, -300);
    EXPECT_EQ(overlay.opaque[1].mesh, spark.get());
    ASSERT_EQ(overlay.transparent.size(), 1u) << "with no shadow map of its own, the stage has blob shadows";
    EXPECT_EQ(overlay.transparent[0].mesh, &Graphics::BlobMesh());
    // The world's cube, the soldier and the spark with two triangles each, and the soldier's blob:
    // overlays count towards the total.
    EXPECT_EQ(list.TriangleCount(), 2 + 2 + 2 + Graphics::BlobMesh().TriangleCount());

    eye.SetActive(false);
    Graphics::BuildDrawList(list);
    EXPECT_TRUE(list.overlays.empty());
    Graphics::SetQuality(Quality::Medium);
}

TEST(Graphics, DrawsACameraWithATargetIntoItAloneEvenWithoutAMainCamera) {
    // A stage far from the world, seen by a camera that draws into a texture of its own shape.
    Node& eye = Node::Create("viewer camera");
    eye.SetLocalPosition({0, -605, -1});
    eye.SetLocalRotation(Euler(-90, 0, 0));
    Camera& viewer = eye.Add<Camera>();
    // The aspect comes from the texture, 256 / 512 = 0.5, and not from the size of the view.
    viewer.targetTexture = Texture::MakeRendered(256, 512);
    viewer.farPlane = 20;
    viewer.clearColor = {0, 0, 0, 0};
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera that draws into a texture is never the view's";
    EXPECT_FLOAT_EQ(viewer.Aspect(), 0.5f);
    const auto cube = Cube();
    const auto stone = std::make_shared<Material>();
    Place("in the world", {0, 0, 0}, cube, stone);
    Place("on the stage", {0, -600, -1}, cube, stone);

    DrawList list;
    Graphics::BuildDrawList(list);
    // The view is off for want of a main camera, yet the texture's view is still built, with only
    // the cube 5 ahead of its camera.
    EXPECT_FALSE(list.view.enabled);
    ASSERT_EQ(list.textureViews.size(), 1u);
    const DrawList::Overlay& view = list.textureViews[0];
    EXPECT_EQ(view.target, viewer.targetTexture.get());
    EXPECT_EQ(view.area, (Rect{{0, 0}, {1, 1}}));
    ASSERT_EQ(view.opaque.size(), 1u);
    EXPECT_EQ(list.instances[view.opaque[0].firstInstance].matrix[3].y, -600);

    // With the world's camera live, the world is drawn as before and the texture's view stays apart.
    TopCamera();
    EXPECT_NE(Camera::Main(), &viewer);
    Graphics::BuildDrawList(list);
    EXPECT_TRUE(list.view.enabled);
    EXPECT_EQ(list.textureViews.size(), 1u);
    EXPECT_TRUE(list.overlays.empty());
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.instances[list.opaque[0].firstInstance].matrix[3].y, 0);
}

TEST(Graphics, SubmitsInstancesOnlyWhileCollecting) {
    TopCamera();
    const auto cube = Cube();
    const Material& material = Material::Default();
    Graphics::collecting.Add([&](DrawList& list) {
        Graphics::Submit(*cube, material, Compose({0, 0, 0}, {}, Vec3(1)), {});
        // Submitted instances are culled too: this one at x = 900 is dropped, which leaves a count
        // of 1 below.
        Graphics::Submit(*cube, material, Compose({900, 0, 0}, {}, Vec3(1)), {});
        list.ui.indices.push_back(0);
    });
    DrawList list;
    Graphics::BuildDrawList(list);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].instanceCount, 1u);
    EXPECT_EQ(list.ui.indices.size(), 1u);
    // The build is over, so there is no list to submit to and the call throws.
    EXPECT_THROW(Graphics::Submit(*cube, material, Mat4(1), {}), std::logic_error);
}

} // namespace
} // namespace fortsack
