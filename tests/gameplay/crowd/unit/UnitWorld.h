#pragma once

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "gameplay/level/LevelManager.h"
#include "host/VirtualDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fortsack::testing {

/// A bare run scene with the game's own unit content: the world's parents, the template cache, the level's
/// unit lists and a camera over the start of the track.
class UnitWorld : public ::testing::Test {
protected:
    UnitWorld() {
        // The player's progress lives in preferences, on a device of the test's own.
        char pattern[] = "/tmp/units-XXXXXX";
        if (mkdtemp(pattern))
            _directory = pattern;
        Device::Install(std::make_unique<VirtualDevice>(_directory + "/"));
        Content::AddRootsBesideProgram();
        Node& worldNode = Node::Create("World");
        world = &worldNode.Add<WorldObject>();
        world->guysParentNode = &Node::Create("Guys", &worldNode);
        world->bushParentNode = &Node::Create("Bushes", &worldNode);
        Node::Create("Prefabs").Add<PrefabManager>();
        level = &Node::Create("Level").Add<LevelManager>();
        Node& eye = Node::Create("Camera");
        eye.SetLocalPosition({0, -6, -8});
        eye.SetLocalRotation(Euler(-50, 0, 0));
        camera = &eye.Add<Camera>();
    }

    GuyController& Good(Vec3 position, GoodGuyType type = GoodGuyType::GoodGuy) {
        GuyController* guy = level->AddGoodGuy(position, type);
        EXPECT_NE(guy, nullptr);
        return *guy;
    }

    /// An enemy, levelled as a zone does it.
    GuyController& Bad(Vec3 position) {
        GuyController* guy = level->AddBadGuy(position);
        EXPECT_NE(guy, nullptr);
        guy->SetLevels();
        return *guy;
    }

    GuyController& Boss(Vec3 position, int multiplier = 10) {
        GuyController* guy = GuyPoolManager::Instance().Get("Units/Basic/BadBoss");
        EXPECT_NE(guy, nullptr);
        guy->GetNode().SetPosition(position);
        guy->GetRigidbody()->SetPosition({position.x, position.y});
        guy->ResetGuy();
        level->badGuys.emplace_back(guy);
        guy->bossMultiplier = multiplier;
        guy->SetLevels();
        return *guy;
    }

    ~UnitWorld() override {
        // The preference writer may still be finishing a file in there.
        Preferences::Flush();
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }

    WorldObject* world;
    LevelManager* level;
    Camera* camera;

private:
    std::string _directory;
};

} // namespace fortsack::testing
