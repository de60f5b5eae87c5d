#include "ads/AdsManager.h"
#include "app/KvGameGlobals.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Scene.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/crowd/zones/ArcherZone.h"
#include "gameplay/crowd/zones/ArrowScript.h"
#include "gameplay/crowd/zones/GoodArcherZone.h"
#include "gameplay/crowd/zones/MidBattleZone.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fortsack {
namespace {

using testing::RunFrames;

class Zones : public testing::UnitWorld {
protected:
    template <class Zone>
    Zone& MakeZone(const std::string& json) {
        Content::AddFile("Test/Zone.json", json);
        return Content::LoadTemplate("Test/Zone").Clone().template Get<Zone>();
    }

    /// An arrow from the shipped template, placed as a bow facing `degrees` (0 is up the track) would.
    ArrowScript& Shoot(Vec3 from, float degrees, GuyController& target) {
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

    ASSERT_EQ(zone.ZoneBadGuys().size(), 6u) << "the seventh can't fill a row";
    std::vector<Vec2> places;
    for (const auto& held : zone.ZoneBadGuys()) {
        ASSERT_NE(held.Get(), nullptr);
        EXPECT_TRUE(held->isArcher);
        EXPECT_EQ(held->inMidBattleZone.Get(), &zone) << "its removal tells the zone";
        places.push_back(Vec2(held->GetNode().Position()));
    }
    const std::vector<Vec2> expected = {{0.5f, 7.75f}, {1, 7.75f}, {1.5f, 7.75f},
                                        {0.5f, 8.25f}, {1, 8.25f}, {1.5f, 8.25f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(places[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(places[i].y, expected[i].y, 1e-4f) << i;
    }

    // An archer that leaves play is forgotten by the zone.
    GuyController& first = *zone.ZoneBadGuys().front();
    first.RemoveGuy();
    EXPECT_EQ(zone.ZoneBadGuys().size(), 5u);
}

TEST_F(Zones, AGridArcherStandsOnTheTrackAndInsideTheEngageTrigger) {
    // Ten archers a unit apart are wider than the track; the trigger also stops short of the row.
    struct Case {
        const char* name;
        const char* trigger;
        float left, right, bottom, top;
    };
    const float side = ArcherZone::TrackHalfWidth - ArcherZone::EdgeMargin;
    const Case cases[] = {
        {"no trigger", "", -side, side, 10, 10},
        {"a trigger below the row",
         R"(, "children": [{"name": "Engage", "position": [0, -4, 0], "BoxCollider": {"size": [4, 6],
             "trigger": true}, "EngageZoneTrigger": {}}])",
         -2 + ArcherZone::EdgeMargin, 2 - ArcherZone::EdgeMargin, 10 - 1 - ArcherZone::EdgeMargin,
         10 - 1 - ArcherZone::EdgeMargin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Test/Row") + (c.trigger[0] ? "Engaged" : "");
        Content::AddFile(path + ".json", std::string(R"({"position": [0, 10, 0], "ArcherZone": {
            "enemiesCount": 10, "enemyRows": 1, "stepX": 1})") +
                                             c.trigger + "}");
        ArcherZone& zone = Content::LoadTemplate(path).Clone().Get<ArcherZone>();
        zone.Init();
        ASSERT_EQ(zone.ZoneBadGuys().size(), 10u);
        float last = -100;
        for (const auto& held : zone.ZoneBadGuys()) {
            const Vec3 at = held->GetNode().Position();
            EXPECT_GE(at.x, c.left - 1e-4f);
            EXPECT_LE(at.x, c.right + 1e-4f);
            EXPECT_NEAR(at.y, c.bottom, 1e-4f);
            EXPECT_GT(at.x, last + 0.3f) << "the row closes up in its order, nobody on top of another";
            last = at.x;
        }
        EXPECT_NEAR(zone.ZoneBadGuys().front()->GetNode().Position().x, c.left, 1e-4f) << "and its width";
        while (!zone.ZoneBadGuys().empty())
            zone.ZoneBadGuys().front()->RemoveGuy();
    }
}

TEST_F(Zones, AnArcherOutOfReachLetsTheCrowdGoOnceNoneHasFallenForAWhile) {
    ArcherZone& zone = MakeZone<ArcherZone>(R"({"position": [0, 6, 0],
        "ArcherZone": {"enemiesCount": 2, "enemyRows": 1, "stepX": 2, "giveUpSeconds": 1}})");
    zone.Init();
    GuyController& guy = Good({0, 2, 0});
    // Held where it is, as one walled off from the archers by sand would be.
    guy.GetRigidbody()->SetKind(BodyKind::Kinematic);
    zone.OnZoneEnter(guy);
    RunFrames(30);
    EXPECT_EQ(guy.state, GuyState::RunningToTargetGuy) << "it goes for an archer";
    EXPECT_FALSE(zone.GaveUp());

    RunFrames(40);
    ASSERT_TRUE(zone.GaveUp());
    EXPECT_EQ(guy.state, GuyState::Running) << "it is called off and runs on up the track";
    guy.SetHealth(guy.scaledMaxHealth * 0.5f);
    RunFrames(5);
    EXPECT_EQ(guy.state, GuyState::Running) << "and isn't sent again";
    EXPECT_LT(guy.Health(), guy.scaledMaxHealth) << "nor kept whole";

    // An archer falling shows the fight is going somewhere: the zone sends its units again.
    zone.ZoneBadGuys().front()->Die(false, false);
    RunFrames(1);
    EXPECT_FALSE(zone.GaveUp());
    EXPECT_EQ(guy.state, GuyState::RunningToTargetGuy);
    EXPECT_FLOAT_EQ(guy.Health(), guy.scaledMaxHealth);
}

TEST_F(Zones, AZoneEnemyWhoseLifeEndedCountsAsKilledWhenThePoolHandsItOutAgain) {
    MidBattleZone& zone = MakeZone<MidBattleZone>(
        R"({"position": [0, 12, 0], "MidBattleZone": {"enemiesCount": 1, "spawnRadius": 0}})");
    zone.Init();
    GuyController& guy = Good({0, 9, 0});
    zone.OnZoneEnter(guy);
    GuyController& enemy = *zone.ZoneBadGuys().front();
    enemy.Die(false, false);
    // The pool gives the same object a new life elsewhere: the zone must not take it for its own enemy.
    GuyController& again = Bad({2, 20, 0});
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
    EXPECT_FLOAT_EQ(hero.scaledMaxHealth, heroMaximum);
    EXPECT_FLOAT_EQ(hero.Health(), heroMaximum);

    // Once the last archer is gone, nobody is refilled any more.
    zone.ZoneBadGuys().front()->Die(false, false);
    wounded.SetHealth(wounded.scaledMaxHealth * 0.1f);
    RunFrames(1);
    EXPECT_LT(wounded.Health(), wounded.scaledMaxHealth);
}

TEST_F(Zones, AMidZoneScattersItsEnemiesInItsDiscAndPairsTheSidesOnceEntered) {
    MidBattleZone& zone = MakeZone<MidBattleZone>(
        R"({"position": [0, 12, 0], "MidBattleZone": {"enemiesCount": 9, "spawnRadius": 1.5}})");
    zone.Init();
    ASSERT_EQ(zone.ZoneBadGuys().size(), 9u);
    for (const auto& held : zone.ZoneBadGuys())
        EXPECT_LE(glm::distance(Vec2(held->GetNode().Position()), Vec2(0, 12)), 1.5f + 1e-4f);

    RunFrames(1);
    for (const auto& held : zone.ZoneBadGuys())
        EXPECT_EQ(held->state, GuyState::Running) << "nobody has entered yet";

    GuyController& guy = Good({0, 9, 0});
    zone.OnZoneEnter(guy);
    zone.OnZoneEnter(guy);
    EXPECT_EQ(zone.ZoneGoodGuys().size(), 1u) << "a unit counts once";
    RunFrames(1);
    EXPECT_EQ(guy.state, GuyState::RunningToTargetGuy);
    EXPECT_EQ(zone.RemainingBadGuys(), 9);
    EXPECT_FALSE(zone.Conquered());
}

TEST_F(Zones, AnEngageTriggerPassesOnOurUnitsAndIgnoresEnemies) {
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
    GoodArcherZone& zone = MakeZone<GoodArcherZone>(R"({"position": [0, 2, 0],
        "BoxCollider": {"size": [6, 3], "trigger": true}, "GoodArcherZone": {}})");
    GuyController& archer = Good({1, 2, 0}, GoodGuyType::GoodArcher);
    GuyController& soldier = Good({-1, 2, 0});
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
    EXPECT_EQ(arrows.front()->faction, Faction::Bad) << "it strikes enemies only";
    EXPECT_NE(soldier.state, GuyState::Aiming);
}

TEST_F(Zones, AnArrowShotCloseStillFliesTheLeastLengthTheWayTheShooterFaces) {
    GuyController& target = Bad({0.5f, 1, 0});
    target.GetRigidbody()->SetKind(BodyKind::Kinematic);
    KvGameGlobals::arrowMissRadius = 0;
    // Facing a quarter turn left of up the track: the arrow flies towards −x, whatever the target's side.
    ArrowScript& arrow = Shoot({0, 0, -0.5f}, 90, target);

    EXPECT_EQ(arrow.faction, Faction::Bad);
    EXPECT_NEAR(arrow.endPos.x, -KvGameGlobals::archerMinDistance, 1e-4f);
    EXPECT_NEAR(arrow.endPos.y, 0, 1e-4f);
    EXPECT_NEAR(arrow.midPos.z, -KvGameGlobals::archerMinDistance * KvGameGlobals::arrowHeightFactor, 1e-4f);
    EXPECT_EQ(arrow.GetNode().Parent(), world->bushParentNode.Get()) << "it lies with the bushes";
}

TEST_F(Zones, AnArrowStrikesOnlyLowOnItsDescentAndLiesHarmlessOnceLanded) {
    GuyController& target = Good({0, 10, 0});
    target.GetRigidbody()->SetKind(BodyKind::Kinematic);
    KvGameGlobals::arrowMissRadius = 0;
    ArrowScript& arrow = Shoot({0, 0, -0.5f}, 0, target);
    const CircleCollider& collider = arrow.GetNode().Get<CircleCollider>();
    ASSERT_NEAR(arrow.duration, 10 * 0.25f / KvGameGlobals::arrowSpeed, 1e-4f);

    bool solidHigh = false, solidClimbing = false, wasActivated = false;
    for (int frame = 0; frame < 200 && !arrow.landed; ++frame) {
        const float progress = (arrow.GetNode().Position().y - arrow.startPos.y) / 10;
        RunFrames(1);
        const Vec3 position = arrow.GetNode().Position();
        if (!collider.IsTrigger()) {
            wasActivated = true;
            solidClimbing |= progress < 0.5f;
            solidHigh |= position.z <= -ArrowScript::StrikeHeight;
        }
    }
    EXPECT_TRUE(wasActivated);
    EXPECT_FALSE(solidClimbing);
    EXPECT_FALSE(solidHigh);
    ASSERT_TRUE(arrow.landed);
    EXPECT_TRUE(collider.IsTrigger());
    EXPECT_NEAR(arrow.GetNode().Position().y, 10, 1e-4f);
    EXPECT_NEAR(arrow.GetNode().Position().z, 0, 1e-4f);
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
