/*
 * Tests the final battle zone from the choice of a formation to its conquest. The formation tests
 * read slot positions straight from BattleFormations; the others clone a zone, call Init with an
 * enemy count, and follow the enemies through the level's badGuys and the zone's own counters. The
 * formation is drawn from KvRandom, so a test that needs a certain one seeds the generator just
 * before Init. Conquest takes both the loss of the enemies and a soldier of ours at the zone,
 * after which the bridge lowers and the gate opens.
 */
#include "commons/random/KvRandom.h"
#include "engine/Frames.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "gameplay/crowd/battle/BattleWorld.h"
#include "gameplay/crowd/battle/BattleZoneBridge.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fortsack {
namespace {

using testing::RunFrames;

/// A seed from which the level's generator draws that formation first.
std::uint32_t SeedFor(int formation) {
    for (std::uint32_t seed = 1; seed < 10000; ++seed) {
        KvRandom::SetSeed(seed);
        if (KvRandom::Range(0, BattleZone::FormationCount, false) == formation) {
            // The trial draw has moved the generator on, so it is seeded again: the caller's next
            // draw is then the one that gives the formation. When no seed fits, the failure is
            // recorded and the test goes on with seed 1.
            KvRandom::SetSeed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed draws formation " << formation;
    return 1;
}

TEST(BattleFormations, SlotCountsMatchTheDrawings) {
    const int expected[BattleFormations::Count] = {121, 84, 61, 68, 70, 70, 89, 50, 61, 59};
    for (int f = 0; f < BattleFormations::Count; ++f)
        EXPECT_EQ(BattleFormations::Slots(f, 0, 1).size(), static_cast<std::size_t>(expected[f]))
            << "formation " << f;
}

TEST(BattleFormations, FillRankByRankNearestRowFirstFromTheCentreLeftBeforeRight) {
    const float d = 0.5f, top = 30;
    // Formation 0 has 11 slots in a row. With a spacing of 0.5 its nearest row is at 30 - 10 * 0.5
    // = 25, and slot 11 opens the row behind it, at 25.5.
    const std::vector<Vec2> full = BattleFormations::Slots(0, top, d);
    EXPECT_EQ(full[0], Vec2(0, top - 10 * d));
    EXPECT_EQ(full[1], Vec2(-d, top - 10 * d));
    EXPECT_EQ(full[2], Vec2(d, top - 10 * d));
    EXPECT_EQ(full[11], Vec2(0, top - 9 * d)) << "the next row once one is full";
    // Formation 1 starts with the "1"s of its two nearest rows, at the outer columns.
    const std::vector<Vec2> wings = BattleFormations::Slots(1, top, d);
    const Vec2 first[] = {{-4 * d, top - 10 * d},
                          {4 * d, top - 10 * d},
                          {-5 * d, top - 10 * d},
                          {5 * d, top - 10 * d},
                          {-4 * d, top - 9 * d}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(wings[static_cast<std::size_t>(i)], first[i]) << "slot " << i;
}

class FinalZone : public testing::BattleWorld {};

TEST_F(FinalZone, FieldsAsManyAsTheFormationAllows) {
    struct Case {
        int formation, count, placed;
    };
    const Case cases[] = {
        {1, 80, 84},   // within 4 of the drawing: the whole drawing
        {1, 88, 84},   //
        {1, 4, 4},     // the fourth slot ends a row
        {1, 5, 6},     // the fifth has its mirror beside it, which comes too
        {7, 100, 100}, // too small: the full formation's first hundred
        {7, 117, 121}, // and from 117 on all of it
        {7, 300, 121}, //
        {3, 0, 0},     // an empty zone
    };
    for (const Case& c : cases) {
        const std::uint32_t seed = SeedFor(c.formation);
        // Makes the very draw that Init will make, to learn where one draw leaves the generator,
        // and then goes back to the seed for the zone itself.
        KvRandom::Range(0, BattleZone::FormationCount, false);
        const std::uint32_t afterOneDraw = KvRandom::GetSeed();
        KvRandom::SetSeed(seed);
        BattleZone& zone = Zone();
        zone.Init(BattleZoneInfo{.EnemyCount = c.count});
        // Formation 1 has 84 slots, so 80 and 88 are both 4 away and get the whole drawing.
        // Formation 7 has only 50, too few for 100, so the 121 slots of formation 0 are used; 117
        // is within 4 of those and fills them all.
        EXPECT_EQ(zone.TotalBadGuys(), c.placed) << c.formation << " for " << c.count;
        EXPECT_EQ(zone.RemainingBadGuys(), c.placed);
        EXPECT_EQ(KvRandom::GetSeed(), afterOneDraw) << "the formation counts as one draw of the level";
        // The enemies belong to the level and not to the zone's node, so both are cleared before
        // the next case counts its own.
        level->ClearLevel();
        zone.GetNode().Destroy();
        RunFrames(1);
    }
}

TEST_F(FinalZone, ADrawOfExactlyOneTakesTheLastFormation) {
    // From this seed the level's generator draws exactly 1, which would index one past the last formation.
    constexpr std::uint32_t TopDraw = 3307052493u;
    KvRandom::SetSeed(TopDraw);
    ASSERT_EQ(KvRandom::NextDouble(), 1.f);
    // The check above used up the draw, so the seed is set once more. A draw of 1 times 10
    // formations gives index 10, which has to be held to 9; the 57 enemies asked for are within 4
    // of its 59 slots.
    KvRandom::SetSeed(TopDraw);
    BattleZone& zone = Zone();
    zone.Init(BattleZoneInfo{.EnemyCount = 57});
    EXPECT_EQ(zone.TotalBadGuys(), 59) << "the whole of the last formation, which has 59 slots";
}

TEST_F(FinalZone, BonusGemsShowOnlyForAZoneThatStartsEmpty) {
    BattleZone& zone = Zone();
    Node& bonus = *zone.GetNode().FindChild("Bonus");
    // This frame runs before any Init, so the hidden gems are the zone's own starting state.
    RunFrames(1);
    EXPECT_FALSE(bonus.IsActive()) << "hidden from the start";
    zone.Init(BattleZoneInfo{});
    EXPECT_TRUE(bonus.IsActive());
    zone.Init(BattleZoneInfo{.EnemyCount = 10});
    EXPECT_FALSE(bonus.IsActive());
}

TEST_F(FinalZone, BossLevelFieldsOneStrongBossBelowTheCentre) {
    BattleZone& zone = Zone();
    // A boss level does not field the four enemies asked for: a single boss stands in for them, at
    // the lowest multiplier.
    zone.Init(BattleZoneInfo{.EnemyCount = 4, .IsBossLevel = true});
    ASSERT_EQ(level->badGuys.size(), 1u);
    const GuyController& boss = *level->badGuys[0];
    EXPECT_TRUE(boss.IsBoss);
    EXPECT_EQ(boss.bossMultiplier, BattleZone::MinBossMultiplier);
    EXPECT_FLOAT_EQ(boss.GetNode().Position().y, 20 - BattleZone::BossOffset);
    EXPECT_EQ(zone.RemainingBadGuys(), 1);
}

TEST_F(FinalZone, EnemiesHoldTheirFormationAndOnlyASoldierInsideConquers) {
    BattleZone& zone = Zone();
    int conquests = 0;
    zone.OnConquered.Add([&] { ++conquests; });
    zone.Init(BattleZoneInfo{.EnemyCount = 12});
    const int placed = zone.TotalBadGuys();
    ASSERT_GT(placed, 0);
    const Vec3 before = level->badGuys[0]->GetNode().Position();
    RunFrames(60);
    EXPECT_LT(Length(level->badGuys[0]->GetNode().Position() - before), 0.01f) << "they wait in line";

    // The loop goes over a copy of the list, so that it stays valid even if a death takes a unit
    // out of badGuys.
    for (const Ref<GuyController>& enemy : std::vector(level->badGuys))
        enemy->Die(false, true);
    RunFrames(30);
    EXPECT_FALSE(zone.Conquered()) << "nobody of ours is there to see it";
    EXPECT_EQ(zone.RemainingBadGuys(), placed);

    Good({0, 14, 0});
    RunFrames(30);
    EXPECT_TRUE(zone.Conquered());
    EXPECT_EQ(zone.RemainingBadGuys(), 0);
    EXPECT_EQ(conquests, 1);
    EXPECT_TRUE(zone.GetNode().FindInChildren<BattleZoneBridge>()->Lowering());
    EXPECT_TRUE(zone.GetNode().FindChild("Castle/Counter/Cleared")->IsActive())
        << "the count turned into the sign";
}

TEST_F(FinalZone, AnEnemyBackFromThePoolIsNoLongerTheZones) {
    BattleZone& zone = Zone();
    zone.Init(BattleZoneInfo{.EnemyCount = 10});
    const int placed = zone.TotalBadGuys();
    // Units are reused, so a zone that knew its enemies by the object alone would take the
    // returning ones, now at y = -30 and beyond, for its own and would not fall.
    for (const Ref<GuyController>& enemy : std::vector(level->badGuys))
        level->RemoveGuy(*enemy);
    // The same units come back as enemies of another fight, far down the track.
    for (int i = 0; i < placed; ++i)
        Bad({0, -30.f - static_cast<float>(i), 0});
    Good({0, 14, 0});
    RunFrames(30);
    EXPECT_TRUE(zone.Conquered());
}

TEST_F(FinalZone, AnEmptyZoneFallsAtOnceAndItsBridgeOpensAFifthOfASecondIn) {
    BattleZone& zone = Zone();
    Node& awake = Content::LoadTemplate(Stairs).Clone(nullptr, {0, 60, 0});
    awake.Add<AwakeBattleZoneSpawner>();
    zone.Init(BattleZoneInfo{});
    EXPECT_EQ(zone.RemainingBadGuys(), 0);
    const auto* plain = zone.GetNode().FindChild("Ending")->Find<MeshRenderer>();
    EXPECT_TRUE(!plain || !plain->IsEnabled())
        << "the real staircase stands in for the plain one of the base";
    Collider& gate = zone.GetNode().FindChild("Castle/Gate")->Get<Collider>();
    EXPECT_TRUE(gate.IsEnabled());

    Good({0, 14, 0});
    // Steps one frame at a time, so that the bridge's delay is counted from the conquest itself
    // and not from the soldier's arrival on the track.
    while (!zone.Conquered())
        RunFrames(1);
    // A fifth of a second is 12 frames: after 6 the gate is still shut, and after 6 + 8 = 14 it
    // has to be open.
    RunFrames(6);
    EXPECT_TRUE(gate.IsEnabled()) << "still shut a tenth of a second in";
    RunFrames(8);
    EXPECT_FALSE(gate.IsEnabled());
    EXPECT_FALSE(zone.GetNode().FindChild("Castle/Counter/Cleared")->IsActive())
        << "a count that was never more than 0 never changes";
    RunFrames(1);
    EXPECT_EQ(awake.Get<BattleZone>().TotalBadGuys(), 0) << "a zone that fields itself is empty";
}

} // namespace
} // namespace fortsack
