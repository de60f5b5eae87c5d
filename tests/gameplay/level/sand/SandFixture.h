#pragma once

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/LayerNumber.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/level/sand/ClippableTerrain.h"
#include "gameplay/level/sand/DiggableSand.h"
#include "gameplay/level/sand/Poly.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include <gtest/gtest.h>

#include <vector>

namespace fortsack::testing {

/// The run scene's share of the sand, on the real content: pools, the world's parents, the terrain at the
/// sand's corner, a camera looking straight down, the cutter and a freshly laid grid.
class SandTest : public ::testing::Test {
protected:
    /// Pixels of the view, and the half height of the camera's view in world units.
    static constexpr Vec2 ViewSize{400, 800};
    static constexpr float ViewHalfHeight = 8;

    void SetUp() override {
        Content::AddRootsBesideProgram();
        View::SetSize(ViewSize);
        Node::Create("Pools").Add<PrefabManager>();
        Node& world = Node::Create("World");
        bushes = &Node::Create("Bushes", &world);
        world.Add<WorldObject>().bushParentNode = *bushes;
        Node::Create("Terrain").Add<ClippableTerrain>();
        ClippableTerrain::instance->GetNode().SetPosition({-3, -2, 0});
        LookAt({0, 5});
        sand = &Node::Create("Sand").Add<DiggableSand>();
        cutter = &Node::Create("Cutter").Add<RuntimeCircleClipper>();
        sand->BuildSand();
    }

    void TearDown() override { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

    /// Moves the camera over a point of the track.
    void LookAt(Vec2 point) {
        if (!_camera) {
            _camera = &Node::Create("Camera").Add<Camera>();
            _camera->orthographic = true;
            _camera->orthographicSize = ViewHalfHeight;
        }
        _camera->GetNode().SetPosition({point, -10});
    }

    /// The view pixel over a point of the sand's surface.
    Vec2 Pixel(Vec2 world) const { return Vec2(_camera->WorldToScreenPoint({world, Poly::topZ})); }

    /// Every live cell, split-off ones included.
    std::vector<Poly*> Cells() const {
        std::vector<Poly*> live;
        for (Poly* cell : bushes->AllInChildren<Poly>())
            live.push_back(cell);
        return live;
    }

    float SandArea() const {
        float total = 0;
        for (const Poly* cell : Cells())
            total += cell->area;
        return total;
    }

    /// Whether solid sand holds the point.
    static bool IsSand(Vec2 point) {
        QueryFilter grass;
        grass.layers = LayerMask::Of(LayerNumber::Grass);
        return Physics::OverlapPoint(point, grass) != nullptr;
    }

    Camera& GetCamera() const { return *_camera; }

    Node* bushes = nullptr;
    DiggableSand* sand = nullptr;
    RuntimeCircleClipper* cutter = nullptr;

private:
    Camera* _camera = nullptr;
};

} // namespace fortsack::testing
