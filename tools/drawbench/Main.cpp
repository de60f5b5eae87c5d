// drawbench [--count N] [--frames N] [--size WxH] [--window SECONDS [--low]] [OUTPUT_DIR]
//
// Builds a busy stretch of track in code (soldiers of both sides as physics bodies pushing at each other,
// trees, rocks, posts, a gate, and a UI panel with Chinese text over it), lets the crowds run for a second,
// draws it offscreen at each quality, writes one PNG a quality into OUTPUT_DIR (default: the current folder)
// and prints the triangles drawn a second. With --window it shows the same scene running in a real window
// for that long instead. Runs under a display or on SDL's offscreen driver.

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "host/DesktopDevice.h"
#include "host/Window.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

using namespace fortsack;

namespace {

// Up is negative z in this scene, so a part that stands on the ground has its centre at minus half
// its height: a post 1.4 tall is placed at -0.7 and spans 0 to -1.4. Callers set the rarer fields
// (rotation, profile, top, round) on the returned copy before it is baked.
Model::Part Part(ModelShape shape, Vec3 position, Vec3 scale, std::uint32_t color, int segments = 8) {
    Model::Part part;
    part.shape = shape;
    part.position = position;
    part.scale = scale;
    part.color = Color::Hex(color);
    part.segments = segments;
    return part;
}

// The parts have to be in the model before its own Bake runs, as that call takes nothing else to
// build from. Changing a part afterwards needs another bake.
std::shared_ptr<Model> Bake(std::vector<Model::Part> parts) {
    auto model = std::make_shared<Model>();
    model->parts = std::move(parts);
    model->Bake();
    return model;
}

/// A soldier of one side: big head, small body, a sword. About 150 triangles.
std::shared_ptr<Model> Soldier(std::uint32_t side) {
    // Only the body and the helmet take the side's colour; skin, legs and blade are the same on
    // both sides.
    Model::Part body = Part(ModelShape::Box, {0, 0, -0.22f}, {0.26f, 0.2f, 0.3f}, side);
    Model::Part blade = Part(ModelShape::Box, {0.2f, 0.08f, -0.42f}, {0.04f, 0.04f, 0.34f}, 0xE8ECF2);
    blade.rotation = {-30, 0, 0};
    Model::Part helmet = Part(ModelShape::Cone, {0, 0, -0.72f}, {0.3f, 0.3f, 0.16f}, side, 6);
    helmet.top = 0.55f;
    return Bake({body, Part(ModelShape::Sphere, {0, 0, -0.55f}, Vec3(0.34f), 0xFFE0BD, 8),
                 Part(ModelShape::Capsule, {-0.08f, 0, -0.05f}, {0.09f, 0.09f, 0.16f}, 0x55607A, 6),
                 Part(ModelShape::Capsule, {0.08f, 0, -0.05f}, {0.09f, 0.09f, 0.16f}, 0x55607A, 6), blade,
                 helmet});
}

std::shared_ptr<Model> Tree() {
    Model::Part trunk = Part(ModelShape::Lathe, {}, Vec3(1), 0x8A5A34, 6);
    // The profile's pairs run from the foot up. The last one repeats the height 0.6 with a zero
    // first value, which closes the trunk's top.
    trunk.profile = {{0.12f, 0}, {0.09f, 0.6f}, {0, 0.6f}};
    Model::Part crown = Part(ModelShape::Cone, {0, 0, -1.1f}, {1, 1, 1.1f}, 0x3E9E3A, 7);
    Model::Part top = Part(ModelShape::Cone, {0, 0, -1.6f}, {0.7f, 0.7f, 0.8f}, 0x52B848, 7);
    return Bake({trunk, crown, top});
}

std::shared_ptr<Model> Rock() {
    Model::Part rock = Part(ModelShape::Sphere, {0, 0, -0.15f}, {0.7f, 0.55f, 0.45f}, 0xA7AFBA, 6);
    rock.rotation = {10, 0, 25};
    return Bake({rock});
}

/// The track: a sand floor between two raised grass banks, with cut walls.
std::shared_ptr<Model> Ground() {
    // The floor's top lies at z = 0.25 - 0.5 / 2 = 0, where the soldiers stand. The banks' tops
    // lie at -0.05 - 0.7 / 2 = -0.4, the height at which BuildScene plants trees and rocks, so the
    // two must change together.
    Model::Part floor = Part(ModelShape::Box, {0, 30, 0.25f}, {6, 70, 0.5f}, 0xEBCB8B);
    Model::Part leftTop = Part(ModelShape::Box, {-7, 30, -0.05f}, {8, 70, 0.7f}, 0x6FCF4B);
    Model::Part rightTop = leftTop;
    rightTop.position.x = 7;
    Model::Part leftWall = Part(ModelShape::Box, {-3.02f, 30, 0.1f}, {0.04f, 70, 0.4f}, 0x3E8E35);
    Model::Part rightWall = leftWall;
    rightWall.position.x = 3.02f;
    return Bake({floor, leftTop, rightTop, leftWall, rightWall});
}

std::shared_ptr<Model> GateBar() {
    Model::Part bar = Part(ModelShape::Box, {0, 0, -0.6f}, {2.6f, 0.12f, 1.2f}, 0xFFFFFF);
    bar.round = 0.05f;
    return Bake({bar});
}

std::shared_ptr<Model> Post() {
    Model::Part post = Part(ModelShape::Box, {0, 0, -0.7f}, {0.22f, 0.22f, 1.4f}, 0xF2F2F2);
    post.round = 0.05f;
    return Bake({post, Part(ModelShape::Sphere, {0, 0, -1.5f}, Vec3(0.3f), 0xF7B928, 8)});
}

// Puts a mesh into the scene on a node of its own, turned by `turn` degrees about the vertical
// axis. Callers may pass the same mesh and material for many nodes, and use the returned renderer
// to reach the node and add a shadow or a body.
MeshRenderer& Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position,
                    float turn = 0, float scale = 1) {
    Node& node = Node::Create("thing");
    node.SetLocalPosition(position);
    node.SetLocalRotation(Euler(0, 0, turn));
    node.SetLocalScale(scale);
    MeshRenderer& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

// Soldiers are bodies that run at the other side, as a level's crowds do.
constexpr float SoldierRadius = 0.22f;
// The push is constant, so without drag a soldier with free track ahead would go on gaining speed;
// the drag makes it level off.
constexpr float RunForce = 6;
constexpr float RunDrag = 4;

// Bodies move in the ground plane only: the push has x and y, and the height stays as Place set
// it.
void MakeBody(Node& node, Vec2 push) {
    Rigidbody& body = node.Add<Rigidbody>();
    body.SetLinearDrag(RunDrag);
    // Soldiers shove each other off centre all the time; unfrozen, those contacts would spin them
    // away from the direction they face.
    body.SetFreezeRotation(true);
    body.SetInterpolate(true);
    node.Add<CircleCollider>().SetRadius(SoldierRadius);
    node.Add<ConstantForce>().force = push;
}

// An unseen barrier, with no renderer. At x = 3.2 and 0.4 wide, its inner face is at 3.0, the edge
// of the 6-wide floor, and it runs from y = -10 to 50.
void MakeWall(float x) {
    Node& wall = Node::Create("wall");
    wall.SetLocalPosition({x, 20, 0});
    Rigidbody& body = wall.Add<Rigidbody>();
    // Static, so that the crowd's pressure can't push the wall aside.
    body.SetKind(BodyKind::Static);
    wall.Add<BoxCollider>().SetSize({0.4f, 60});
}

// The panel is content like any screen: written here, loaded and cloned through the same path.
constexpr const char* PanelScreen = R"json({
    "name": "Panel",
    "Canvas": {"match": 0},
    "children": [
        {"name": "Card", "UiRect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                    "position": [0, -90], "size": [900, 330]},
         "UiImage": {"sprite": "Sprites/Panel", "imageType": "Sliced", "color": "#FFFFFFEE"},
         "children": [
            {"name": "Title", "UiRect": {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "position": [0, -10],
                                         "size": [-60, -20]},
             "Text": {"text": "第一关：挖出一条路！", "size": 78, "bold": true, "color": "#FFFFFF",
                      "outlineColor": "#1E3A5F", "outlineWidth": 0.35}},
            {"name": "Hint", "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "position": [0, 15],
                                        "size": [-60, -30]},
             "Text": {"text": "在沙地上划出通道，带士兵冲向城堡", "size": 44, "color": "#4A3A2A"}}
         ]}
    ]
})json";

// The text is registered under its name with the extension and loaded without it, and registering
// has to come first. The clone is what appears in the scene, so its reference isn't kept.
void BuildPanel() {
    Content::AddFile("Showcase/Panel.json", PanelScreen);
    Content::LoadTemplate("Showcase/Panel").Clone();
}

void BuildScene(int soldiers) {
    // The fixed seed repeats the same layout on each run of a build. Trees and rocks draw from the
    // same sequence after the soldiers, so another soldier count moves them too.
    RandomGenerator random(7);
    Node& cameraNode = Node::Create("camera");
    cameraNode.SetLocalPosition({0, -7, -9});
    cameraNode.SetLocalRotation(Euler(-50, 0, 0));
    Camera& camera = cameraNode.Add<Camera>();
    camera.fieldOfView = 50;
    camera.clearColor = Color::Hex(0x9ED8F5);

    Node& sun = Node::Create("sun");
    sun.SetLocalRotation(Euler(-15, 45, 0));
    sun.Add<Light>();

    // The fog has the colour the camera clears to, so the track fades into the sky. It is complete
    // at 45, well before the floor's far end at y = 65 can show as an edge.
    Fog& fog = Node::Create("fog").Add<Fog>();
    fog.color = Color::Hex(0x9ED8F5);
    fog.start = 25;
    fog.end = 45;

    const auto lit = std::make_shared<Material>();
    Place(Ground(), lit, {0, 0, 0});

    const auto ours = Soldier(0x2F8CFF), theirs = Soldier(0xF0443A);
    for (int i = 0; i < soldiers; ++i) {
        // One in three is an enemy, starting with the first: 300 soldiers make 200 of ours and 100
        // of theirs.
        const bool good = i % 3 != 0;
        const float x = random.Range(-2.6f, 2.6f);
        // The sides start on either side of the gate at y = 7 and run towards it, ours up the
        // track and theirs down. With x within 2.6 and a radius of 0.22, a body reaches 2.82 at
        // most and starts clear of the walls.
        const float y = good ? random.Range(-1.f, 6.f) : random.Range(8.f, 13.f);
        MeshRenderer& unit =
            Place(good ? ours : theirs, lit, {x, y, 0}, good ? random.Range(-20.f, 20.f) : 180);
        unit.GetNode().Add<BlobShadow>().radius = 0.4f;
        MakeBody(unit.GetNode(), {0, good ? RunForce : -RunForce});
    }
    MakeWall(-3.2f);
    MakeWall(3.2f);

    const auto tree = Tree(), rock = Rock();
    // Odd indices go to the right bank and even ones to the left, while every third is a rock: 14
    // rocks and 26 trees. The shadow's radius below repeats the `i % 3` test and must stay in step
    // with it.
    for (int i = 0; i < 40; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        const Vec3 place(side * random.Range(3.6f, 7.f), random.Range(-3.f, 40.f), -0.4f);
        MeshRenderer& renderer =
            Place(i % 3 ? tree : rock, lit, place, random.Range(0.f, 360.f), random.Range(0.8f, 1.3f));
        renderer.GetNode().Add<BlobShadow>().radius = i % 3 ? 0.8f : 0.5f;
    }

    // The bar's mesh is baked white and the colour comes from the material, so each half of the
    // gate needs a material of its own.
    const auto glass = std::make_shared<Material>();
    glass->transparent = true;
    glass->castsShadow = false;
    glass->color = Color::Hex(0x47C6FF).WithAlpha(0.55f);
    const auto post = Post();
    // Posts and bars get no collider, so the crowds run straight through the gate.
    for (const float x : {-2.9f, 0.f, 2.9f})
        Place(post, lit, {x, 7, 0}).GetNode().Add<BlobShadow>();
    // A bar 2.6 wide centred at -1.45 spans -2.75 to -0.15, which fits between the posts at -2.9
    // and 0, each 0.22 wide. The red one mirrors it.
    Place(GateBar(), glass, {-1.45f, 7, 0});
    const auto red = std::make_shared<Material>();
    red->transparent = true;
    red->castsShadow = false;
    red->color = Color::Hex(0xF0443A).WithAlpha(0.55f);
    Place(GateBar(), red, {1.45f, 7, 0});
}

} // namespace

int main(int argc, char** argv) {
    int soldiers = 300, frames = 30, width = 540, height = 960;
    float windowSeconds = 0;
    std::string output = ".";
    // An argument that matches no option is taken as the output folder, and the last such one
    // wins. `--low` matters only with `--window`, since the offscreen loop sets each quality
    // itself.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--count") && i + 1 < argc)
            soldiers = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--low"))
            Graphics::SetQuality(Quality::Low);
        else if (!std::strcmp(argv[i], "--window") && i + 1 < argc)
            windowSeconds = static_cast<float>(std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else
            output = argv[i];
    }
    try {
        Window window({.title = "drawbench", .width = width, .height = height, .hidden = windowSeconds <= 0});
        View::SetSize({static_cast<float>(width), static_cast<float>(height)});
        Device::Install(std::make_unique<DesktopDevice>());
        // Added before the panel is built, because the panel names a sprite that isn't registered
        // in this program.
        Content::AddRootsBesideProgram();
        BuildScene(soldiers);
        BuildPanel();
        DrawList list;
        if (windowSeconds > 0) {
            // Counts measured frame time, not frames, so the scene stays up for the seconds asked
            // for at any frame rate, or until PumpEvents returns false.
            for (float shown = 0; shown < windowSeconds && window.PumpEvents();) {
                const float delta = window.TakeFrameTime();
                shown += delta;
                Engine::RunFrame(delta);
                Graphics::BuildDrawList(list);
                window.Present(list);
            }
            return 0;
        }
        // A second of running, so the crowds meet at the gate.
        for (int frame = 0; frame < 60; ++frame)
            Engine::RunFrame(1 / 60.f);
        // No engine frame runs from here on, so the three pictures show the same moment and differ
        // only by quality.
        for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
            Graphics::SetQuality(quality);
            // Built again after the quality is set. This build and the picture's drawing also come
            // before the timed loop, which keeps work done only on first use out of the figures.
            Graphics::BuildDrawList(list);
            const char* name = quality == Quality::Low      ? "low"
                               : quality == Quality::Medium ? "medium"
                                                            : "high";
            const std::string file = output + "/drawbench-" + name + ".png";
            // A picture that can't be saved ends the run, and the remaining qualities are not
            // measured.
            if (!window.SavePng(list, width, height, file))
                return 1;
            using Clock = std::chrono::steady_clock;
            // Building the list and drawing it are timed apart, and both sums start afresh for
            // each quality.
            double building = 0, drawing = 0;
            long long triangles = 0;
            for (int frame = 0; frame < frames; ++frame) {
                const auto begun = Clock::now();
                Graphics::BuildDrawList(list);
                const auto built = Clock::now();
                window.GetRenderer().DrawToPixels(list, width, height);
                building += std::chrono::duration<double>(built - begun).count();
                drawing += std::chrono::duration<double>(Clock::now() - built).count();
                triangles += window.GetRenderer().LastTriangleCount();
            }
            // Times are averages: 0.6 s over 30 frames prints as 20 ms. The rate divides by
            // drawing time alone: 3,000,000 triangles drawn in 1.5 s give 2.00 million a second,
            // however long the lists took to build.
            std::printf(
                "%-6s %s: %zu batches, %d triangles a frame; building %.2f ms, drawing %.1f ms a frame: "
                "%.2f million triangles/s\n",
                name, file.c_str(), list.opaque.size() + list.transparent.size(),
                window.GetRenderer().LastTriangleCount(), building * 1000 / frames, drawing * 1000 / frames,
                static_cast<double>(triangles) / drawing / 1e6);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drawbench: %s\n", error.what());
        return 1;
    }
    return 0;
}
