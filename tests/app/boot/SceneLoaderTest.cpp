/*
 * Drives a SceneLoader as a routine on a host component and records the progress and completion it
 * reports. Added scenes load but stay unactivated until ActivateScenes is called, and completion
 * is reported once they are up. Scenes are added both before and after that release.
 */
#include "app/boot/SceneLoader.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// Runs the loader as the boot does, on a component of a scene that is up already.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Run", "Home", "Castle"})
            Content::AddFile(std::string("Scenes/") + name + ".json",
                             std::string(R"({"name": ")") + name + "\"}");
        Content::AddFile("Scenes/First.json", R"({"name": "First"})");
        Scenes::LoadNow("First");
        // The callbacks go on before the routine starts: the first test expects a progress report
        // of 0 before it has run a frame.
        loader.OnProgressChanged.Add([this](float progress) { reported.push_back(progress); });
        loader.OnDone.Add([this] { ++done; });
        host = &Node::Create("Host").Add<Host>();
        host->StartRoutine(loader.Run());
    }

    struct Host : Component {};

    // The scene named here ends up as the active one, even when another, such as Run, is added
    // ahead of it.
    SceneLoader loader{"Home"};
    Host* host = nullptr;
    std::vector<float> reported;
    int done = 0;
};

TEST_F(SceneLoaderTest, ScenesWaitForActivationAndCompleteOnce) {
    ASSERT_EQ(reported, std::vector{0.f}) << "nothing to load yet shows no progress";
    const std::string always[] = {"Run", "Home"};
    loader.AddScenes(always);
    RunFrames(5);
    EXPECT_FALSE(Scenes::Find("Run")->IsActivated());
    EXPECT_FLOAT_EQ(reported.back(), Scene::BuiltProgress) << "held scenes stop short of 1";
    // Castle is added late, when Run and Home are already built and held, and must still come up
    // with them under a single completion.
    loader.AddScene("Castle");
    loader.ActivateScenes();
    RunFrames(3);
    EXPECT_TRUE(Scenes::Find("Run")->IsActivated());
    EXPECT_TRUE(Scenes::Find("Castle")->IsActivated());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(&Scenes::Active(), Scenes::Find("Home"));
    RunFrames(3);
    EXPECT_EQ(done, 1) << "the routine has ended";
    EXPECT_FALSE(loader.Step());
}

TEST_F(SceneLoaderTest, ASceneAddedAfterActivationIsWaitedFor) {
    loader.ActivateScenes();
    // No frame runs between the release and this call, and completion must still wait for Run to
    // be activated.
    loader.AddScene("Run");
    EXPECT_EQ(done, 0);
    RunFrames(3);
    EXPECT_TRUE(Scenes::Find("Run")->IsActivated());
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(reported.back(), 1);
}

} // namespace
} // namespace fortsack
