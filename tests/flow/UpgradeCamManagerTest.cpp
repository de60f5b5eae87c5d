/*
 * Checks which nodes and cameras of the upgrade preview are on after each request to its manager.
 * Build instantiates the stage under an inactive world and then activates that world, so the stage
 * wakes the way it does in a run. The tests then call the manager's show, refresh and hide methods
 * and read the result from the node tree and the list of overlay cameras. The player's test group
 * comes from a settings file, which is written before the stage is built.
 */
#include "flow/upgrades/UpgradeCamManager.h"

#include "app/AppFixture.h"
#include "app/KvPlayerData.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "sdk/SdkSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fortsack {
namespace {

/// The authored preview stage, under a parent that is still inactive, as the run's world is while the home
/// shows.
class UpgradeCamManagerTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Content::AddRootsBesideProgram();
        KvPlayerData::Init();
    }

    void TearDown() override {
        // Any fault recorded during a test fails it here, even if its own expectations all held.
        EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
        AppTest::TearDown();
    }

    // Call it before Build, so that the group is already on disk when the stage wakes. The stream
    // is a temporary, so the file is flushed and closed when the statement ends.
    static void Cohort(const char* name) {
        SdkSettings settings;
        settings.cohort = name;
        std::ofstream(Device::Get().DataDirectory() + SdkSettings::FileName) << settings.Write();
    }

    UpgradeCamManager& Build() {
        Node::Create("Run camera").Add<Camera>();
        world = &Node::Create("World");
        world->SetActive(false);
        stage = &Template("UI/Upgrades/UpgradePreview").Instantiate(world);
        // Activated only after the stage hangs under it, so the whole stage wakes in this one
        // step.
        world->SetActive(true);
        UpgradeCamManager* manager = UpgradeCamManager::Instance();
        EXPECT_TRUE(manager);
        return *manager;
    }

    // Asks whether the node is really visible, with all its parents active too. A path that
    // doesn't exist fails the test, so a renamed node can't pass for a hidden one.
    bool Shows(std::string_view path) const {
        const Node* node = stage->FindChild(path);
        EXPECT_TRUE(node) << path;
        return node && node->IsActiveInHierarchy();
    }

    // Counts over Extra0 to Extra14, all of which must exist in the stage.
    int ExtrasShown() const {
        int shown = 0;
        for (int i = 0; i < 15; ++i)
            shown += Shows("Extra" + std::to_string(i)) ? 1 : 0;
        return shown;
    }

    Node* world = nullptr;
    Node* stage = nullptr;
};

TEST_F(UpgradeCamManagerTest, HidesUntilShownThenDrawsTheSoldierOverTheWorldThroughOneCamera) {
    UpgradeCamManager& preview = Build();
    EXPECT_FALSE(stage->IsActive()) << "it hides as it wakes";
    EXPECT_TRUE(Camera::Overlays().empty());

    // Four bought units make the zero extras below mean something: the group keeps them away, not
    // an empty count.
    KvPlayerData::addedGuys(4);
    preview.ShowGuys();
    EXPECT_TRUE(Shows("Hero"));
    EXPECT_TRUE(Shows("DefaultCamera"));
    EXPECT_FALSE(Shows("ThreeIncrementalCamera"));
    EXPECT_EQ(ExtrasShown(), 0) << "outside the added-units group, no extra soldiers";
    EXPECT_FALSE(Shows("Upgrades"));
    // The run camera made in Build is not an overlay, so the single entry has to be the preview's
    // own camera.
    ASSERT_EQ(Camera::Overlays().size(), 1u);
    EXPECT_EQ(&Camera::Overlays()[0]->GetNode(), stage->FindChild("DefaultCamera"));

    preview.ShowGlitter();
    EXPECT_TRUE(Shows("GlitterBurst"));
    EXPECT_TRUE(Shows("GlitterShimmer"));
    preview.Hide();
    EXPECT_FALSE(stage->IsActive());
    EXPECT_FALSE(stage->FindChild("GlitterBurst")->IsActive()) << "the next showing starts without glitter";
    EXPECT_TRUE(Camera::Overlays().empty());
}

// Waking normally hides the stage, as the test above shows. A request made before that has to win,
// or the offer would vanish as its world opens.
TEST_F(UpgradeCamManagerTest, APreviewShownBeforeItWokeStaysShown) {
    world = &Node::Create("World");
    world->SetActive(false);
    stage = &Template("UI/Upgrades/UpgradePreview").Instantiate(world);
    UpgradeCamManager* preview = UpgradeCamManager::Instance();
    ASSERT_TRUE(preview);
    // The offer's stage of one weapon or armour, alone, asked for before the world around it opens.
    preview->ShowUpgrades();
    world->SetActive(true);
    EXPECT_TRUE(stage->IsActive());
    EXPECT_TRUE(Shows("Upgrades"));
    EXPECT_FALSE(Shows("Hero"));
    EXPECT_TRUE(Shows("DefaultCamera"));
}

TEST_F(UpgradeCamManagerTest, InTheAddedUnitsGroupShowsOneExtraSoldierForEachBoughtAndTheWiderCamera) {
    Cohort("ThirdIncremental");
    UpgradeCamManager& preview = Build();
    // None, some and all of the fifteen extras. The wider camera belongs to the group, not to the
    // count, so it is expected even with none bought.
    for (const int bought : {0, 3, 15}) {
        KvPlayerData::addedGuys(bought);
        preview.ShowGuys();
        EXPECT_EQ(ExtrasShown(), bought);
        EXPECT_EQ(Shows("Extra0"), bought > 0);
        EXPECT_TRUE(Shows("ThreeIncrementalCamera"));
        EXPECT_FALSE(Shows("DefaultCamera"));
    }

    // Every soldier of the chosen body style is dressed by the levels.
    KvPlayerData::attack(1);
    // The stage is still showing the fifteen units of the last pass, so a refresh alone must dress
    // Extra14 as well as the hero.
    preview.RefreshGuys();
    for (const char* look : {"Hero/Turntable/CuteHero", "Extra14/Body14/Cute14"}) {
        const AppearanceScript* appearance = stage->FindChild(look)->Find<AppearanceScript>();
        ASSERT_TRUE(appearance) << look;
        ASSERT_TRUE(appearance->ActiveWeapon) << look;
        EXPECT_EQ(appearance->ActiveWeapon->GetNode().name, "Axe") << look;
    }
    EXPECT_FALSE(Shows("Hero/Turntable/BoxyHero")) << "the other body style stays off";
}

} // namespace
} // namespace fortsack
