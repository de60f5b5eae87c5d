/*
 * Checks what LevelManager::BuildLevel makes of a database: where the start, the sections and the
 * final zone land, how many enemies wait, which flags and ending apply, and what happens when
 * content is missing. The LevelBuild fixture registers a small rig, a start section and two final
 * zones as in-memory files; a test adds its own sections and database, then calls MakeRig and
 * BuildLevel in that order. Before a second build in the same test comes ClearLevel and one frame,
 * so that the old level's nodes are gone by then.
 */
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/core/EnumNames.h"
#include "flow/KvGameManager.h"
#include "framework/LogCapture.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/spawners/AreaSpawner.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/sections/Section.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::RunFrames;

// The parts of a level rig, without sand or looks.
constexpr const char* Rig = R"({
  "WorldObject": {"bushParentNode": "Bushes", "sectionParentNode": "Sections"},
  "PrefabManager": {},
  "LevelManager": {"levelDataSet": "Test/Set", "beginLevelPos": [0, 0, 0]},
  "children": [{"name": "Sections"}, {"name": "Bushes"}]})";

class LevelBuild : public testing::LevelFixture {
protected:
    LevelBuild() {
        ThemeManager::theme = ThemeType::Basic;
        Content::AddFile("Test/Rig.json", Rig);
        // The start is 10 high and centred on -5, so it ends at y 0, where the level proper
        // begins. The spawner at local y 4 therefore stands at -5 + 4 = -1 in the world.
        Content::AddFile("Level/Sections/Zoning/Basic/InitialSection20.json",
                         R"({"Section": {"sectionType": "Initial", "height": 10}, "position": [0, -5, 0],
                             "children": [{"name": "Spawn", "position": [0, 4, 0], "AreaSpawner": {"count": 12}}]})");
        // These are the two endings that the tests reach with the Basic theme. A test that leads
        // to another ending has to register its zone as well.
        Content::AddFile("Level/Sections/Zoning/Basic/FinalBattleZoneClimbStairs.json",
                         R"({"BattleZone": {}})");
        Content::AddFile("Level/Sections/Zoning/Basic/FinalBattleZoneNoMulti.json", R"({"BattleZone": {}})");
    }

    LevelManager& MakeRig() {
        // The scene is loaded first, so that the rig is cloned into it.
        Scenes::LoadNow("LevelTest");
        return Content::LoadTemplate("Test/Rig").Clone().Get<LevelManager>();
    }

    static float CentreOf(const Ref<Section>& section) { return section->GetNode().Position().y; }
    static float ZoneCentre(const LevelManager& manager) {
        return manager.BattleZones().at(0)->GetNode().Position().y;
    }
};

TEST_F(LevelBuild, SectionsStackEndToEndAndTheZoneFollows) {
    Content::AddFile("Test/Short.json", R"({"Section": {"height": 20}})");
    Content::AddFile("Test/Long.json", R"({"Section": {"height": 30}})");
    AddDatabase(R"({"levels": [{"resourcePath": "Test/Short"}, {"resourcePath": "Test/Long"}]})");
    LevelManager& manager = MakeRig();
    manager.BuildLevel(0);
    ASSERT_EQ(manager.Sections().size(), 2u);
    EXPECT_FLOAT_EQ(CentreOf(manager.Sections()[0]), -5) << "the start keeps its template's place";
    // The start ends at 0, so a section 20 high is centred on 10 and ends at 20. The zone's centre
    // at 27 lies half its height, 7, above that. The second level gives 15, 30 and 37 in the same
    // way.
    EXPECT_FLOAT_EQ(CentreOf(manager.Sections()[1]), 10);
    EXPECT_FLOAT_EQ(ZoneCentre(manager), 27);
    EXPECT_EQ(AreaSpawner::instance->GetNode().Position(), Vec3(0, -1, 0)) << "where the crowd starts";
    // The number comes from the count of the start section's spawner.
    EXPECT_EQ(manager.initialGoodGuysCount, 12);
    for (const Ref<Section>& section : manager.Sections())
        EXPECT_EQ(section->GetNode().Parent(), WorldObject::instance->sectionParentNode.Get());

    manager.ClearLevel();
    RunFrames(1);
    manager.BuildLevel(1);
    ASSERT_EQ(manager.Sections().size(), 2u);
    EXPECT_FLOAT_EQ(CentreOf(manager.Sections()[1]), 15);
    EXPECT_FLOAT_EQ(ZoneCentre(manager), 37);
    // The two are the start and one section; the final zone stands under another parent and isn't
    // among them.
    EXPECT_EQ(WorldObject::instance->sectionParentNode->ChildCount(), 2) << "the last level is gone";
}

TEST_F(LevelBuild, ASectionsTemplateGoesOnceALevelNoLongerUsesItAndIsBuiltAgainWhenNeeded) {
    Content::AddFile("Test/Short.json", R"({"Section": {"height": 20}})");
    Content::AddFile("Test/Long.json", R"({"Section": {"height": 30}})");
    AddDatabase(R"({"levels": [{"resourcePath": "Test/Short"}, {"resourcePath": "Test/Long"},
                               {"resourcePath": "Test/Short"}]})");
    LevelManager& manager = MakeRig();
    // This is the way from one level to the next, and with the same index it is a restart.
    const auto rebuild = [&manager](int level) {
        manager.ClearLevel();
        RunFrames(1);
        manager.BuildLevel(level);
    };
    manager.BuildLevel(0);
    // These references don't keep a template alive: they turn null once it is destroyed, which is
    // how the test sees what was let go.
    const Ref<const Node> section = Content::FindTemplate("Test/Short");
    const Ref<const Node> start = Content::FindTemplate("Level/Sections/Zoning/Basic/InitialSection20");
    const Ref<const Node> zone =
        Content::FindTemplate("Level/Sections/Zoning/Basic/" + EnumName(manager.endType));
    ASSERT_NE(zone.Get(), nullptr);
    rebuild(0);
    EXPECT_NE(section.Get(), nullptr) << "a restart keeps what its level uses";
    rebuild(1);
    EXPECT_EQ(section.Get(), nullptr) << "the next level doesn't use it";
    EXPECT_NE(start.Get(), nullptr) << "the start and the zone stay from level to level";
    EXPECT_NE(zone.Get(), nullptr);
    rebuild(2);
    ASSERT_EQ(manager.Sections().size(), 2u);
    EXPECT_FLOAT_EQ(CentreOf(manager.Sections()[1]), 10) << "built again from its file";
    // The prefab manager must give the new template and not hold on to the one destroyed in
    // between.
    EXPECT_EQ(PrefabManager::instance->GetPrefab("Test/Short"), Content::FindTemplate("Test/Short"));
}

TEST_F(LevelBuild, TheFinalBattleIsSizedByTheCrowdItsGatesAndItsSections) {
    Content::AddFile("Test/Plain.json", R"({"Section": {}})");
    // Just the first gate may count, for 12 * 3 = 36 enemies. The second takes units away, the
    // third is disabled, and the last is enabled itself but stands under an inactive parent.
    Content::AddFile("Test/Gates.json", R"({"Section": {}, "children": [
        {"GrowthEffector": {"operation": "Multiply", "value": 3}},
        {"GrowthEffector": {"operation": "Subtract", "value": 9}},
        {"GrowthEffector": {"operation": "Multiply", "value": 8, "enabled": false}},
        {"active": false, "children": [{"GrowthEffector": {"operation": "Multiply", "value": 7}}]}]})");
    Content::AddFile("Test/Asks.json", R"({"Section": {"finalBZEnemies": 200}})");
    Content::AddFile("Test/AsksFew.json", R"({"Section": {"finalBZEnemies": 3}})");
    AddDatabase(R"({"levels": [{"resourcePath": "Test/Plain"}, {"resourcePath": "Test/Gates"},
                               {"resourcePath": "Test/Asks"}, {"resourcePath": "Test/AsksFew"}]})");
    LevelManager& manager = MakeRig();
    // Each pair is a level index and its enemies. Without gates the crowd of 12 meets 12. A
    // section's own number replaces that figure but is held within limits: asking for 200 gives
    // 110, and asking for 3 gives 10.
    const std::pair<int, int> cases[] = {{0, 12}, {1, 36}, {2, 110}, {3, 10}};
    for (const auto& [level, enemies] : cases) {
        manager.BuildLevel(level);
        EXPECT_EQ(manager.zoneEnemies, enemies) << "level index " << level;
        EXPECT_EQ(manager.BattleZones().back()->Info().EnemyCount, enemies);
        manager.ClearLevel();
        RunFrames(1);
    }
}

TEST_F(LevelBuild, FlagsAndEndsFollowTheLevel) {
    Content::AddFile("Test/Plain.json", R"({"Section": {}})");
    AddDatabase(R"({"levels": [], "randomLevels": ["Test/Plain"]})");
    LevelManager& manager = MakeRig();
    // Indices count from zero, so 9 is the tenth level, a boss level, and 4 further down is the
    // fifth, a bonus level. The fixed list is empty, so both lie beyond it.
    manager.BuildLevel(9);
    EXPECT_TRUE(manager.bossLevel);
    EXPECT_FALSE(manager.bonusLevel);
    EXPECT_TRUE(manager.BattleZones().at(0)->Info().IsBossLevel);
    EXPECT_EQ(manager.endType, EndtType::FinalBattleZoneClimbStairs) << "outside the new-ending group";
    manager.ClearLevel();
    RunFrames(1);
    manager.BuildLevel(4);
    EXPECT_TRUE(manager.bonusLevel);
    EXPECT_FALSE(manager.bossLevel);
    manager.ClearLevel();
    RunFrames(1);
    KvGameManager::isSurvival = true;
    manager.BuildLevel(0);
    EXPECT_EQ(manager.endType, EndtType::FinalBattleZoneNoMulti);
    EXPECT_EQ(manager.BattleZones().size(), 1u);
}

TEST_F(LevelBuild, OnlyANewLevelResetsTheKillCounter) {
    Content::AddFile("Test/Plain.json", R"({"Section": {}})");
    AddDatabase(R"({"levels": [], "randomLevels": ["Test/Plain"]})");
    LevelManager& manager = MakeRig();
    manager.BuildLevel(3);
    // With an argument the call sets the counter; without one it reads it.
    KvPlayerData::badGuysKilled(7);
    manager.ClearLevel();
    RunFrames(1);
    // Building the same index again counts as a restart, while index 4 below is a new level.
    manager.BuildLevel(3);
    EXPECT_EQ(KvPlayerData::badGuysKilled(), 7) << "a restart keeps it";
    manager.ClearLevel();
    RunFrames(1);
    manager.BuildLevel(4);
    EXPECT_EQ(KvPlayerData::badGuysKilled(), 0);
}

TEST_F(LevelBuild, AMissingSectionIsLoggedAndSkipped) {
    Content::AddFile("Test/NoSection.json", R"({"name": "Rock"})");
    // The two levels fail in different ways: the first names a file that isn't there, the second a
    // file that loads but has no Section.
    AddDatabase(R"({"levels": [{"resourcePath": "Test/Missing"}, {"resourcePath": "Test/NoSection"}]})");
    LevelManager& manager = MakeRig();
    testing::LogCapture log;
    manager.BuildLevel(0);
    EXPECT_THAT(log.lines, Contains("error: Missing prefab:Test/Missing"));
    ASSERT_EQ(manager.Sections().size(), 1u);
    // With the bad section skipped, the zone begins at 0, so its centre is at half its height, 7.
    EXPECT_FLOAT_EQ(ZoneCentre(manager), 7) << "the zone starts where the start section ends";
    manager.ClearLevel();
    RunFrames(1);
    manager.BuildLevel(1);
    EXPECT_THAT(log.lines, Contains("error: object Test/NoSection has no Section component"));
    EXPECT_EQ(manager.Sections().size(), 1u);
    RunFrames(1);
    // The object is looked up by the name that its template gives it, and a frame after the build,
    // when its removal has taken effect.
    EXPECT_EQ(WorldObject::instance->sectionParentNode->FindChild("Rock"), nullptr)
        << "the stray object is removed";
}

TEST_F(LevelBuild, AThemeWithoutItsOwnZoneBorrowsTheBasicOne) {
    // Desert gets a start section but no final zone, so the zone alone has to be borrowed.
    Content::AddFile("Level/Sections/Zoning/Desert/InitialSection20.json",
                     R"({"Section": {"sectionType": "Initial", "height": 10}})");
    AddDatabase(R"({"levels": []})");
    LevelManager& manager = MakeRig();
    // The theme is read when the level is built, so it can be changed after the rig is made.
    ThemeManager::theme = ThemeType::Desert;
    testing::LogCapture log;
    manager.BuildLevel(0);
    EXPECT_THAT(
        log.lines,
        Contains("warning: Prefab did not exist for theme:Desert endType:FinalBattleZoneClimbStairs"));
    EXPECT_EQ(manager.BattleZones().size(), 1u);
}

// Derives from LevelFixture directly, so the start section and zones that LevelBuild registers
// don't exist here.
class BareLevel : public testing::LevelFixture {};

TEST_F(BareLevel, WithNothingToBuildTheTrackIsEmptyButSound) {
    AddDatabase(R"({"levels": []})");
    Scenes::LoadNow("LevelTest");
    Content::AddFile("Test/Bare.json",
                     R"({"WorldObject": {"sectionParentNode": "Sections"}, "PrefabManager": {},
        "LevelManager": {"levelDataSet": "Test/Set"}, "children": [{"name": "Sections"}]})");
    ThemeManager::theme = ThemeType::Viking;
    LevelManager& manager = Content::LoadTemplate("Test/Bare").Clone().Get<LevelManager>();
    testing::LogCapture log;
    manager.BuildLevel(0);
    EXPECT_TRUE(manager.Sections().empty());
    EXPECT_TRUE(manager.BattleZones().empty());
    EXPECT_THAT(log.lines, Contains("error: Empty sections!"));
    // Neither the Viking zone nor the Basic one that would be borrowed is there, so this is the
    // end of the fallback.
    EXPECT_THAT(log.lines, Contains("error: No final zone for endType:FinalBattleZoneClimbStairs"));
    // Clearing a level that holds nothing must work too.
    manager.ClearLevel();
}

} // namespace
} // namespace fortsack
