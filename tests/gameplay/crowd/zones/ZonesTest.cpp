/*
 * Checks how battle zones place, track and direct their units, and how arrows fly, strike and
 * land. Most tests build one zone from a few lines of JSON, call Init and OnZoneEnter themselves
 * or let physics triggers report the units, run a few frames and then read the zone's lists and
 * the units' states. Two tests use shipped sections instead, to check that the authored content
 * can be played. Some tests set static values such as KvGameGlobals::arrowMissRadius, and do so
 * before the arrow is shot.
 */
#include "ads/AdsManager.h"
#include "app/KvGameGlobals.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Scene.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/crowd/zones/ArcherZone.h"
#include "gameplay/crowd/zones/ArrowScript.h"
#include "gameplay/crowd/zones/GoodArcherZone.h"
#include "gameplay/crowd/zones/MidBattleZone.h"
#include "gameplay/level/sand/ClipShapes.h"
#include "gameplay/level/sections/Section.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fortsack {
namespace {

using testing::RunFrames;

class Zones : public testing::UnitWorld {
protected:
    // The JSON goes to one fixed path, which suits tests that make a single zone each. Init is
    // left to the test.
    template <class Zone>
    Zone& MakeZone(const std::string& json) {
        Content::AddFile("Test/Zone.json", json);
        return Content::LoadTemplate("Test/Zone").Clone().template Get<Zone>();
    }

    /// An arrow from the shipped template, placed as a bow facing `degrees` (0 is up the track) would.
    ArrowScript& Shoot(Vec3 from, float degrees, GuyController& target) {
        // Place and facing are set before Init, because the end of the flight follows from them
        // and tests read it straight after this call.
        Node& node = Content::LoadTemplate("Arrow").Clone();
        node.SetPosition(from);
        node.SetRotation(Euler(0, 0, degrees));
        ArrowScript& arrow = node.Get<ArrowScript>();
        arrow.Init(target);
        return arrow;
    }
};

TEST_F(Zones, SevenArchersInTwoRowsStandInAThreeByTwoGridOnTheZone) {
    ArcherZone& zone =
        MakeZone<ArcherZone>(R"({"position": [1, 8, 0], "ArcherZone": {"enemiesCount": 7, "enemyRows": 2}})");
    zone.Init();

    // Seven over two rows is 7 / 2 = 3 in whole numbers, so two rows of three are filled and one
    // archer is left out.
    ASSERT_EQ(zone.ZoneBadGuys().size(), 6u) << "the seventh can't fill a row";
    std::vector<Vec2> places;
    for (const auto& held : zone.ZoneBadGuys()) {
        ASSERT_NE(held.Get(), nullptr);
        EXPECT_TRUE(held->isArcher);
        EXPECT_EQ(held->inMidBattleZone.Get(), &zone) << "its removal tells the zone";
        places.push_back(Vec2(held->GetNode().Position()));
    }
    // The places run left to right, lower row first, half a unit apart and centred on the zone at
    // (1, 8): x is 1 - 0.5, 1 and 1 + 0.5, and y is 8 - 0.25 and 8 + 0.25.
    const std::vector<Vec2> expected = {{0.5f, 7.75f}, {1, 7.75f}, {1.5f, 7.75f},
                                        {0.5f, 8.25f}, {1, 8.25f}, {1.5f, 8.25f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(places[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(places[i].y, expected[i].y, 1e-4f) << i;
    }

    // An archer that leaves play is forgotten by the zone.
    GuyController& first = *zone.ZoneBadGuys().front();
    // The removal shortens the zone's list, so the guy is held by reference beforehand rather than
    // reached through the list again.
    first.RemoveGuy();
    EXPECT_EQ(zone.ZoneBadGuys().size(), 5u);
}

TEST_F(Zones, AGridStandsWhereItIsAuthoredEvenBeyondTheTrack) {
    // Ten archers a unit apart are wider than the track: the zone places them as authored all the same.
    ArcherZone& zone = MakeZone<ArcherZone>(R"({"position": [0, 10, 0], "rotation": [0, 0, 90],
        "ArcherZone": {"enemiesCount": 10, "enemyRows": 1, "stepX": 1}})");
    zone.Init();
    ASSERT_EQ(zone.ZoneBadGuys().size(), 10u);
    // Turned a quarter, the row runs along the track.
    EXPECT_NEAR(zone.ZoneBadGuys().front()->GetNode().Position().y, 10 - 4.5f, 1e-4f);
    // Ten places a unit apart span 9 units, so the ends lie 4.5 either side of the centre: the
    // first archer at y 5.5 and the last at 14.5.
    EXPECT_NEAR(zone.ZoneBadGuys().back()->GetNode().Position().y, 10 + 4.5f, 1e-4f);
    EXPECT_NEAR(zone.ZoneBadGuys().back()->GetNode().Position().x, 0, 1e-4f);
}

/// Whether a point lies in a box collider, shrunk by `margin` on every side.
bool InBox(const BoxCollider& box, Vec3 point, float margin) {
    const Vec3 local = box.GetNode().ToLocal(point);
    // The size is in the box's local units but the margin is in world units, so the margin is
    // divided by the scale. With size 6, scale 2 and margin 0.15 the local half is 3 - 0.075 =
    // 2.925, which is 5.85 in the world, 0.15 short of the edge at 6.
    const Vec2 half = box.Size() * 0.5f - margin / Vec2(box.GetNode().WorldScale());
    return std::abs(local.x - box.Offset().x) <= half.x && std::abs(local.y - box.Offset().y) <= half.y;
}

/// Whether a point lies on the ground that one of a section's pre-dig shapes digs, `margin` within its edge.
bool Dug(const Section& section, Vec3 point, float margin) {
    for (const BoxClipper* box : section.GetNode().AllInChildren<BoxClipper>()) {
        const Vec3 at = box->GetNode().Position();
        const float angle = glm::radians(box->Rotation());
        const Vec2 d(point.x - at.x, point.y - at.y);
        // The offset is turned back by the box's angle, so that it can be compared with the plain
        // width and height. For a box turned 90 degrees, a point one unit above the centre, d =
        // (0, 1), becomes (1, 0) and is measured along the width.
        const Vec2 local(d.x * std::cos(angle) + d.y * std::sin(angle),
                         -d.x * std::sin(angle) + d.y * std::cos(angle));
        if (std::abs(local.x) <= box->Width() / 2 - margin && std::abs(local.y) <= box->Height() / 2 - margin)
            return true;
    }
    // Shapes are tested one at a time. A point near the seam of two adjoining shapes, closer than
    // the margin to the edge of both, therefore counts as not dug.
    for (const CircleClipper* circle : section.GetNode().AllInChildren<CircleClipper>())
        if (glm::distance(Vec2(point), Vec2(circle->GetNode().Position())) <= circle->GetRadius() - margin)
            return true;
    return false;
}

TEST_F(Zones, EveryShippedArcherStandsWhereTheCrowdCanReachHim) {
    // Our units in an archer zone charge the archers until none is left, so an archer buried in the sand,
    // in a wall or out of the engage triggers' reach would hold the level for ever.
    constexpr float SoldierRadius = 0.15f;
    int zones = 0;
    for (const std::string& file : Content::ListFiles("Level/Sections")) {
        // The raw text is searched before anything is loaded, so sections without archers cost
        // little. The quotes are part of the search and keep "GoodArcherZone" from matching.
        if (!file.ends_with(".json") || Content::ReadFile(file)->find("\"ArcherZone\"") == std::string::npos)
            continue;
        SCOPED_TRACE(file);
        Node& node = Content::LoadTemplate(file.substr(0, file.size() - 5)).Clone();
        // The section stands at y 20, which is why the trace below takes 20 off again: it names
        // the archer's height as the section's own file would have it.
        node.SetPosition({0, 20, 0});
        Section& section = node.Get<Section>();
        section.InitializeInitializable();
        for (ArcherZone* zone : node.AllInChildren<ArcherZone>()) {
            ++zones;
            // Each box collider below the zone is taken for an engage trigger, and an archer needs
            // to be inside just one of them.
            const std::vector<BoxCollider*> triggers = zone->GetNode().AllInChildren<BoxCollider>();
            ASSERT_FALSE(zone->ZoneBadGuys().empty());
            for (const auto& held : zone->ZoneBadGuys()) {
                const Vec3 at = held->GetNode().Position();
                SCOPED_TRACE(::testing::Message() << "archer at " << at.x << ", " << at.y - 20);
                // The limit is 3 - 2 * 0.15 = 2.7 units either side of the middle.
                EXPECT_LE(std::abs(at.x), 3 - 2 * SoldierRadius) << "on the track";
                EXPECT_TRUE(Dug(section, at, SoldierRadius)) << "on dug ground";
                EXPECT_TRUE(std::any_of(triggers.begin(), triggers.end(), [&](const BoxCollider* box) {
                    return InBox(*box, at, SoldierRadius);
                })) << "inside an engage trigger";
            }
            // RemoveGuy takes the guy out of this very list, so the front is fetched afresh until
            // none is left; a range loop would walk a list that changes under it.
            while (!zone->ZoneBadGuys().empty())
                zone->ZoneBadGuys().front()->RemoveGuy();
        }
        node.Destroy();
        // A frame passes so that the destroyed section is gone before the next one is set up in
        // the same place.
        RunFrames(1);
    }
    // Without a least count, a wrong folder or a renamed key would let the test pass without
    // having looked at a single archer.
    EXPECT_GE(zones, 3) << "the sections with archers were found";
}

TEST_F(Zones, AZoneEnemyWhoseLifeEndedCountsAsKilledWhenThePoolHandsItOutAgain) {
    MidBattleZone& zone = MakeZone<MidBattleZone>(
        R"({"position": [0, 12, 0], "MidBattleZone": {"enemiesCount": 1, "spawnRadius": 0}})");
    zone.Init();
    GuyController& guy = Good({0, 9, 0});
    // This zone has no trigger of its own, so the entry that starts the fight is reported by hand.
    zone.OnZoneEnter(guy);
    GuyController& enemy = *zone.ZoneBadGuys().front();
    enemy.Die(false, false);
    // The pool gives the same object a new life elsewhere: the zone must not take it for its own enemy.
    GuyController& again = Bad({2, 20, 0});
    // The rest rests on this: with a different object the zone would pass without having to tell
    // one life from the next.
    ASSERT_EQ(&again, &enemy) << "the pool reuses the object";
    RunFrames(1);
    EXPECT_TRUE(zone.Conquered());
    EXPECT_EQ(zone.RemainingBadGuys(), 0);
    EXPECT_NE(guy.TargetGuy(), &again) << "nobody is sent at its new life";
}

TEST_F(Zones, ArchersOnlyAimAtOurUnitsWithinRange) {
    ArcherZone& zone = MakeZone<ArcherZone>(
        R"({"position": [0, 10, 0], "ArcherZone": {"enemiesCount": 2, "enemyRows": 1}})");
    zone.Init();
    // The two stand 9.5 and 10.5 units below the zone's centre, so the test pins the end of the
    // archers' range between those distances.
    GuyController& near = Good({0, 10 - 9.5f, 0});
    GuyController& far = Good({0, 10 - 10.5f, 0});
    // Hold them still, so that they stay where the range is tested.
    near.GetRigidbody()->SetKind(BodyKind::Kinematic);
    far.GetRigidbody()->SetKind(BodyKind::Kinematic);
    RunFrames(2);

    ASSERT_EQ(zone.AllGoodGuys().size(), 1u);
    EXPECT_EQ(zone.AllGoodGuys().front(), &near);
    for (const auto& held : zone.ZoneBadGuys())
        EXPECT_EQ(held->state, GuyState::Aiming) << "an archer with a target in range aims";
}

TEST_F(Zones, TheArcherZoneRefillsHealthWithoutPullingAUnitOutOfItsHole) {
    ArcherZone& zone = MakeZone<ArcherZone>(
        R"({"position": [0, 20, 0], "ArcherZone": {"enemiesCount": 1, "enemyRows": 1}})");
    zone.Init();
    GuyController& wounded = Good({-2, 2, 0});
    GuyController& falling = Good({2, 2, 0});
    GuyController& hero = Good({0, 2, 0});
    for (GuyController* guy : {&wounded, &falling, &hero})
        zone.OnZoneEnter(*guy);
    wounded.SetHealth(wounded.scaledMaxHealth * 0.1f);
    falling.InHole = true;
    // A power's hero carries a multiplied maximum that levelling would take away.
    const float heroMaximum = hero.scaledMaxHealth * 6;
    hero.scaledMaxHealth = heroMaximum;
    hero.SetHealth(1);
    RunFrames(1);

    EXPECT_FLOAT_EQ(wounded.Health(), wounded.scaledMaxHealth) << "melee can't wear it down here";
    EXPECT_TRUE(falling.InHole) << "the refill leaves a falling unit falling";
    // Maximum and health are checked apart, because a refill that recomputed the maximum would
    // leave the hero full by its own measure and yet weaker.
    EXPECT_FLOAT_EQ(hero.scaledMaxHealth, heroMaximum);
    EXPECT_FLOAT_EQ(hero.Health(), heroMaximum);

    // Once the last archer is gone, nobody is refilled any more.
    zone.ZoneBadGuys().front()->Die(false, false);
    // The same wound as before now stays, and Die alone is enough for that: the archer needn't be
    // removed first.
    wounded.SetHealth(wounded.scaledMaxHealth * 0.1f);
    RunFrames(1);
    EXPECT_LT(wounded.Health(), wounded.scaledMaxHealth);
}

TEST_F(Zones, AMidZoneScattersItsEnemiesInItsDiscAndPairsTheSidesOnceEntered) {
    MidBattleZone& zone = MakeZone<MidBattleZone>(
        R"({"position": [0, 12, 0], "MidBattleZone": {"enemiesCount": 9, "spawnRadius": 1.5}})");
    zone.Init();
    ASSERT_EQ(zone.ZoneBadGuys().size(), 9u);
    // The small allowance covers rounding for an enemy placed right on the rim.
    for (const auto& held : zone.ZoneBadGuys())
        EXPECT_LE(glm::distance(Vec2(held->GetNode().Position()), Vec2(0, 12)), 1.5f + 1e-4f);

    RunFrames(1);
    for (const auto& held : zone.ZoneBadGuys())
        EXPECT_EQ(held->state, GuyState::Running) << "nobody has entered yet";

    GuyController& guy = Good({0, 9, 0});
    zone.OnZoneEnter(guy);
    // The second entry is deliberate: a zone can have several triggers, so the same unit may be
    // reported more than once, and a double entry would spoil the pairing and the counts.
    zone.OnZoneEnter(guy);
    EXPECT_EQ(zone.ZoneGoodGuys().size(), 1u) << "a unit counts once";
    RunFrames(1);
    EXPECT_EQ(guy.state, GuyState::RunningToTargetGuy);
    EXPECT_EQ(zone.RemainingBadGuys(), 9);
    EXPECT_FALSE(zone.Conquered());
}

TEST_F(Zones, AnEngageTriggerPassesOnOurUnitsAndIgnoresEnemies) {
    // The trigger is a child of the zone, 6 wide and 2 high around (0, 3). Both units start inside
    // it, at x -1 and 1, so nothing but their side can decide who is passed on.
    MidBattleZone& zone = MakeZone<MidBattleZone>(R"({"position": [0, 3, 0], "MidBattleZone": {},
        "children": [{"name": "Engage", "BoxCollider": {"size": [6, 2], "trigger": true},
                      "EngageZoneTrigger": {}}]})");
    zone.Init();
    GuyController& ours = Good({-1, 3, 0});
    Bad({1, 3, 0});
    RunFrames(3);
    ASSERT_EQ(zone.ZoneGoodGuys().size(), 1u);
    EXPECT_EQ(zone.ZoneGoodGuys().front().Get(), &ours);
}

TEST_F(Zones, OurArchersInTheirZoneAimAtEnemiesWithinRange) {
    // Here the collider sits on the zone's own node, and the units are found through physics: no
    // Init and no OnZoneEnter is called.
    GoodArcherZone& zone = MakeZone<GoodArcherZone>(R"({"position": [0, 2, 0],
        "BoxCollider": {"size": [6, 3], "trigger": true}, "GoodArcherZone": {}})");
    GuyController& archer = Good({1, 2, 0}, GoodGuyType::GoodArcher);
    GuyController& soldier = Good({-1, 2, 0});
    // From the archer at (1, 2) this enemy is about 9.55 units away and the other about 12.04, so
    // the range must end between the two.
    GuyController& enemy = Bad({0, 2 + 9.5f, 0});
    GuyController& distant = Bad({0, 2 + 14, 0});
    enemy.GetRigidbody()->SetKind(BodyKind::Kinematic);
    distant.GetRigidbody()->SetKind(BodyKind::Kinematic);
    RunFrames(3);

    ASSERT_EQ(zone.ZoneGoodGuys().size(), 1u) << "only archers hold the zone";
    EXPECT_EQ(zone.ZoneGoodGuys().front().Get(), &archer);
    ASSERT_EQ(zone.AllBadGuys().size(), 1u);
    EXPECT_EQ(zone.AllBadGuys().front(), &enemy);
    // A good archer's first shot comes at once.
    const auto arrows = world->bushParentNode->AllInChildren<ArrowScript>();
    ASSERT_EQ(arrows.size(), 1u) << "the archer shot, and the soldier didn't";
    // An arrow's faction names the side it strikes, not the side that shot it, so a good archer's
    // arrow carries Bad.
    EXPECT_EQ(arrows.front()->faction, Faction::Bad) << "it strikes enemies only";
    EXPECT_NE(soldier.state, GuyState::Aiming);
}

TEST_F(Zones, ArchersBroughtToTheGuardedClearingsPostThinTheBandBeforeTheCrowdArrives) {
    // The shipped section, with its two archers at the post below the clearing and nobody else about.
    Node& node = Content::LoadTemplate("Level/Sections/Random/R5").Clone();
    node.SetPosition({0, 23, 0});
    node.Get<Section>().InitializeInitializable();
    const GoodArcherZone& post = *node.FindInChildren<GoodArcherZone>();
    const MidBattleZone& band = *node.FindInChildren<MidBattleZone>();
    const Vec3 at = post.GetNode().Position();
    // They run up into the post from just below it.
    Good(at + Vec3(-0.4f, -1, 0), GoodGuyType::GoodArcher);
    Good(at + Vec3(0.4f, -1, 0), GoodGuyType::GoodArcher);
    // The guards are counted before any frame runs, since the list may shrink as they fall.
    const size_t guards = band.ZoneBadGuys().size();
    ASSERT_GT(guards, 0u);
    RunFrames(60 * 12);

    EXPECT_EQ(post.ZoneGoodGuys().size(), 2u) << "both archers hold the post";
    size_t alive = 0;
    // An entry can have become null or still hold a dead guy, and neither counts as alive.
    for (const auto& held : band.ZoneBadGuys())
        alive += held && !held->IsDead();
    EXPECT_LT(alive, guards) << "the archers' arrows fell some of the band";
}

TEST_F(Zones, AnArrowShotCloseStillFliesTheLeastLengthTheWayTheShooterFaces) {
    // The target is about 1.1 units away and to the right, which is too close and on the wrong
    // side, so neither its distance nor its direction can explain where the arrow ends.
    GuyController& target = Bad({0.5f, 1, 0});
    target.GetRigidbody()->SetKind(BodyKind::Kinematic);
    // Without a miss radius the end of the flight isn't scattered and can be compared exactly.
    KvGameGlobals::arrowMissRadius = 0;
    // Facing a quarter turn left of up the track: the arrow flies towards −x, whatever the target's side.
    ArrowScript& arrow = Shoot({0, 0, -0.5f}, 90, target);

    EXPECT_EQ(arrow.faction, Faction::Bad);
    EXPECT_NEAR(arrow.endPos.x, -KvGameGlobals::archerMinDistance, 1e-4f);
    EXPECT_NEAR(arrow.endPos.y, 0, 1e-4f);
    // Height is negative z, and the top of the arc grows with the length of the flight.
    EXPECT_NEAR(arrow.midPos.z, -KvGameGlobals::archerMinDistance * KvGameGlobals::arrowHeightFactor, 1e-4f);
    EXPECT_EQ(arrow.GetNode().Parent(), world->bushParentNode.Get()) << "it lies with the bushes";
}

TEST_F(Zones, AnArrowStrikesOnlyLowOnItsDescentAndLiesHarmlessOnceLanded) {
    GuyController& target = Good({0, 10, 0});
    target.GetRigidbody()->SetKind(BodyKind::Kinematic);
    KvGameGlobals::arrowMissRadius = 0;
    ArrowScript& arrow = Shoot({0, 0, -0.5f}, 0, target);
    const CircleCollider& collider = arrow.GetNode().Get<CircleCollider>();
    // The flight time is proportional to the distance: 10 units take 2.5 divided by the arrow
    // speed.
    ASSERT_NEAR(arrow.duration, 10 * 0.25f / KvGameGlobals::arrowSpeed, 1e-4f);

    bool solidHigh = false, solidClimbing = false, wasActivated = false;
    for (int frame = 0; frame < 200 && !arrow.landed; ++frame) {
        // Progress is read before the frame and the collider after it, which makes the check
        // strict: a collider that turned solid in the very frame that crosses the middle would
        // count as climbing.
        const float progress = (arrow.GetNode().Position().y - arrow.startPos.y) / 10;
        RunFrames(1);
        const Vec3 position = arrow.GetNode().Position();
        if (!collider.IsTrigger()) {
            wasActivated = true;
            solidClimbing |= progress < 0.5f;
            // With height as negative z, a position at or below -StrikeHeight is at or above the
            // strike height.
            solidHigh |= position.z <= -ArrowScript::StrikeHeight;
        }
    }
    // This comes first because a collider that never turned solid would pass the next two checks
    // without proving anything.
    EXPECT_TRUE(wasActivated);
    EXPECT_FALSE(solidClimbing);
    EXPECT_FALSE(solidHigh);
    ASSERT_TRUE(arrow.landed);
    EXPECT_TRUE(collider.IsTrigger());
    EXPECT_NEAR(arrow.GetNode().Position().y, 10, 1e-4f);
    EXPECT_NEAR(arrow.GetNode().Position().z, 0, 1e-4f);
    // Further frames after the landing show that neither the flight nor physics moves the arrow
    // on.
    RunFrames(20);
    EXPECT_NEAR(arrow.GetNode().Position().y, 10, 1e-4f) << "it stays where it fell";
}

TEST_F(Zones, AnArrowAtItsTargetKillsAndAOneClipListPlaysAgain) {
    Node::Create("Settings").Add<SettingsView>();
    GuyController& target = Good({0, 3, 0});
    // Units stand still while an ad shows, so this one waits where it was aimed at.
    AdsManager::IsGamePausedForAds = true;
    KvGameGlobals::arrowMissRadius = 0;
    ArrowScript& arrow = Shoot({0, 0, -0.5f}, 0, target);
    AudioSource& source = arrow.GetNode().Get<AudioSource>();
    ASSERT_NE(source.clip, nullptr) << "the shot sounds";
    RunFrames(150);
    EXPECT_TRUE(arrow.landed);
    EXPECT_TRUE(target.IsDead()) << "arrows are deadly by default";
    // The landing list holds one clip; landing again with it already loaded must not search forever.
    const auto clip = source.clip;
    ArrowScript& second = Shoot({2, 0, -0.5f}, 0, target);
    RunFrames(150);
    EXPECT_TRUE(second.landed);
    EXPECT_EQ(second.GetNode().Get<AudioSource>().clip, clip);
}

} // namespace
} // namespace fortsack
