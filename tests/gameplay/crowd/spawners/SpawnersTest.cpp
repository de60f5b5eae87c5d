/*
 * Checks the ways units join the crowd: an area that places a whole crowd over several frames, a
 * pickup that adds one soldier, and a knight who waits to be woken. Each test puts a spawner in
 * the unit world, triggers it by a call or by a soldier running into it, and counts the level's
 * good units afterwards. Some results are read from captured log lines, so the capture has to
 * exist before the event it should see.
 */
#include "engine/content/Content.h"
#include "engine/physics/CircleCollider.h"
#include "engine/storage/Preferences.h"
#include "framework/LogCapture.h"
#include "gameplay/crowd/spawners/AreaSpawner.h"
#include "gameplay/crowd/spawners/SpawnZone.h"
#include "gameplay/crowd/spawners/Spawner.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/Power.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace fortsack {
namespace {

using testing::RunFrames;

class Spawners : public testing::UnitWorld {
protected:
    // Writes a small template into the content and clones it, so each test can choose count and
    // grouping. Doubled braces are literal ones for fmt: 20 and true give {"AreaSpawner":
    // {"radius": 0.5, "count": 20, "twoGroups": true}}.
    AreaSpawner& Area(Vec3 at, int count, bool twoGroups) {
        Content::AddFile("Test/Area.json", fmt::format(R"({{"AreaSpawner": {{"radius": 0.5, "count": {},
                                                          "twoGroups": {}}}}})",
                                                       count, twoGroups ? "true" : "false"));
        return Content::LoadTemplate("Test/Area").Clone(nullptr, at).Get<AreaSpawner>();
    }
};

TEST_F(Spawners, TheStartCrowdComesOneByOneInTwoGroupsWhenSplit) {
    AreaSpawner& spawner = Area({0, 0, 0}, 20, true);
    spawner.Spawn();
    RunFrames(6);
    EXPECT_LT(level->goodGuys.size(), 20u) << "one at a time";
    RunFrames(40);
    ASSERT_EQ(level->goodGuys.size(), 20u);
    for (std::size_t i = 0; i < level->goodGuys.size(); ++i) {
        const float x = level->goodGuys[i]->GetNode().Position().x;
        // The sign flips for odd indexes, so unit 3 must have x below -0.4. This relies on the
        // list keeping the order of placement.
        EXPECT_GT(i % 2 == 0 ? x : -x, 0.4f) << "even to the right, odd to the left: " << i;
    }
    spawner.Spawn();
    RunFrames(10);
    const std::size_t interrupted = level->goodGuys.size();
    EXPECT_GT(interrupted, 20u);
    // Restarted in the middle of a placement. If 5 of the second crowd stand by then, interrupted
    // is 25 and the end is 45; letting the old placement run on as well would give 60.
    spawner.Spawn();
    RunFrames(60);
    EXPECT_EQ(level->goodGuys.size(), interrupted + 20)
        << "a restart stops the running placement, keeps who is placed and places a full crowd again";
}

TEST_F(Spawners, APickupAddsOneSoldierOfItsTypeAndItsZoneRearmsIt) {
    Node& zoneNode = Node::Create("Zone");
    SpawnZone& zone = zoneNode.Add<SpawnZone>();
    // The pickup is cloned under the zone's node, which makes it one of the spawners the zone
    // counts and resets.
    Node& pickup = Content::LoadTemplate("Level/Pickups/UnitPickup").Clone(&zoneNode, {0, 1.5f, 0});
    int spawned = 0;
    Spawner::OnSpawn.Add(&zone, [&] { ++spawned; });
    Good({0, 0, 0});
    RunFrames(60);
    EXPECT_EQ(level->goodGuys.size(), 2u);
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(pickup.IsActive()) << "spent";
    EXPECT_EQ(zone.SpawnsCount(), 1);
    zone.ResetSpawners();
    EXPECT_TRUE(pickup.IsActive());
    // The event is static and the handler writes to a local of this test, so it must be gone
    // before the test returns.
    Spawner::OnSpawn.Remove(&zone);
}

TEST_F(Spawners, WithTheMagnetAPickupReachesFurtherAndFliesToTheSoldierFirst) {
    Preferences::SetInt("PowerType", static_cast<int>(PowerType::magnet));
    Node::Create("Powers").Add<PowerManager>();
    // Off to the side of what earlier tests left on the track.
    const auto here = [&] {
        return std::ranges::count_if(level->goodGuys,
                                     [](const auto& guy) { return guy->GetNode().Position().x > 5; });
    };
    Node& pickup = Content::LoadTemplate("Level/Pickups/UnitPickup").Clone(nullptr, {10, 4, 0});
    Spawner& spawner = pickup.Get<Spawner>();
    GuyController& soldier = Good({10, 0, 0});
    testing::LogCapture log;
    // The spawner takes up the magnet during its first frame; flag and radius are read after that.
    RunFrames(1);
    EXPECT_TRUE(spawner.magnet);
    EXPECT_FLOAT_EQ(pickup.Get<CircleCollider>().Radius(), 2.9f) << "the magnet's reach for soldiers";
    int frames = 0;
    while (!spawner.sucking && frames++ < 120)
        RunFrames(1);
    ASSERT_TRUE(spawner.sucking) << "the soldier came within reach";
    // Measured at the moment of the catch, as the flight time is this distance times the seconds
    // per unit.
    const float reach = Length(pickup.Position() - soldier.GetNode().Position());
    EXPECT_GT(reach, 2.5f) << "caught from afar, not at the ring's own size";
    // Stops 3 frames short of the expected landing; the 6 frames further down then end 3 past it.
    // The arrival is thus pinned to a narrow window.
    RunFrames(static_cast<int>(Spawner::SuckSecondsPerUnit * reach * 60) - 3);
    // The one counted is the soldier who came for the pickup; the new one joins only on landing.
    EXPECT_EQ(here(), 1) << "still flying";
    EXPECT_LT(Length(pickup.Position() - soldier.GetNode().Position()), reach / 2) << "towards the soldier";
    RunFrames(6);
    EXPECT_EQ(here(), 2);
    EXPECT_FALSE(pickup.IsActive());
    EXPECT_THAT(log.lines, ::testing::Contains("info: suck spawn"));
    Preferences::SetInt("PowerType", 0);
}

TEST_F(Spawners, AWaitingKnightJoinsOnceFacingAwayFromHisPost) {
    // Above the checkpoint height, where his joining is logged as the checkpoint is called.
    testing::LogCapture log;
    Node& post = Node::Create("Knight");
    post.SetPosition({0, 6.5f, 0});
    post.SetLocalRotation(Euler(0, 0, 30));
    post.Add<CircleCollider>().SetTrigger(true);
    LargeKnightSpawner& spawner = post.Add<LargeKnightSpawner>();
    Node& stone = Node::Create("Stone");
    Collider& notAUnit = stone.Add<CircleCollider>();
    // Called by hand with a collider that is not a unit's, which must neither wake the knight nor
    // use up his post.
    spawner.TriggerEnter(notAUnit);
    EXPECT_EQ(level->goodGuys.size(), 0u) << "only a soldier wakes him";
    Good({0, 5, 0});
    // Two soldiers start 1.5 and 2 below the post and both run into it, so a post that could fire
    // twice would give two knights.
    Good({0.3f, 4.5f, 0});
    RunFrames(60);
    const long knights = std::ranges::count_if(
        level->goodGuys, [](const auto& guy) { return guy->GuyType() == GoodGuyType::LargeKnight; });
    EXPECT_EQ(knights, 1);
    EXPECT_TRUE(spawner.guyDidEnter);
    EXPECT_FALSE(post.IsActive());
    // Matches the whole line and must find it exactly once, which shows that the second soldier
    // did not set off the joining again.
    EXPECT_EQ(std::ranges::count(log.lines, std::string("info: guyDidEnter")), 1);
}

} // namespace
} // namespace fortsack
