#include "engine/physics/PhysicsFixtures.h"
#include "engine/physics/PhysicsWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using namespace testing;

int Count(const std::string& line) {
    return static_cast<int>(std::count(heard.begin(), heard.end(), line));
}

TEST(Contacts, ReachBothSidesAfterTheStepWithTheNormalPointingAtEach) {
    Node& left = Ball("left", {-0.6f, 0});
    Node& right = Ball("right", {0.6f, 0});
    left.Add<Probe>();
    right.Add<Probe>();
    left.Get<Rigidbody>().SetVelocity({2, 0});
    right.Get<Rigidbody>().SetVelocity({-2, 0});
    // A disabled component still hears its contacts.
    right.Get<Probe>().SetEnabled(false);
    right.Get<Probe>().onEnter = [&](Collider&) {
        // The step is over: the world takes new bodies and the nodes show the new poses.
        EXPECT_GT(left.Position().x, -0.6f);
        Ball("spawned", {5, 5});
    };

    Physics::Step(0.02f);
    EXPECT_TRUE(heard.empty()); // Not yet touching: 0.2 apart, closing at 4 a second.
    for (int i = 0; i < 5 && heard.empty(); ++i)
        Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("left:CollisionEnter:right", "right:CollisionEnter:left"));

    const Collision& atRight = right.Get<Probe>().lastCollision;
    EXPECT_EQ(atRight.collider, &left.Get<CircleCollider>());
    EXPECT_EQ(atRight.ownCollider, &right.Get<CircleCollider>());
    EXPECT_EQ(atRight.rigidbody, &left.Get<Rigidbody>());
    EXPECT_NEAR(atRight.normal.x, 1, 1e-4f);           // From left towards right.
    EXPECT_NEAR(atRight.relativeVelocity.x, -4, 0.5f); // Right moves left, relative to left.
    EXPECT_NEAR(left.Get<Probe>().lastCollision.normal.x, -1, 1e-4f);
    EXPECT_EQ(Faults::Count(), 0);

    heard.clear();
    left.Get<Rigidbody>().SetPosition({-5, 0});
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("left:CollisionExit:right", "right:CollisionExit:left"));
    EXPECT_NEAR(right.Get<Probe>().lastCollision.normal.x, 1, 1e-4f); // As last seen.
}

TEST(Contacts, StayComesOncePerStepPerPairAndOnlyToComponentsThatAskForIt) {
    // A concave wall is several fixtures; a ball in its corner touches two of them but is one pair.
    Node& wall = Node::Create("wall");
    wall.Add<PolygonCollider>().SetPath(0, {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    wall.Add<Probe>();
    Node& ball = Ball("ball", {1.45f, 1.45f});
    ball.Add<EnterExitProbe>();
    ball.Get<CircleCollider>().SetTrigger(true);

    for (int i = 0; i < 4; ++i)
        Physics::Step(0.02f);
    EXPECT_EQ(Count("wall:TriggerEnter:ball"), 1);
    EXPECT_EQ(Count("ball:TriggerEnter:wall"), 1);
    EXPECT_EQ(Count("wall:TriggerStay:ball"), 3); // Every step after the one that began it.
    EXPECT_EQ(Count("ball:TriggerStay:wall"), 0);
    EXPECT_FALSE(ComponentType::Of<EnterExitProbe>().Wants(Callback::TriggerStay));
}

TEST(Contacts, AColliderThatHearsNoStayStillHearsEnterAndExitAndLeavesTheOtherSideItsStay) {
    // Triggers, so that the overlap holds without pushing: three of them on one spot, all probes.
    const auto trigger = [](std::string name, bool hearsStay) -> Node& {
        Node& node = Ball(std::move(name), {0, 0});
        node.Add<Probe>();
        node.Get<CircleCollider>().SetTrigger(true);
        node.Get<CircleCollider>().SetHearsStay(hearsStay);
        return node;
    };
    Node& deaf = trigger("deaf", false);
    trigger("mute", false);
    trigger("ear", true);
    Physics::Step(0.02f);
    Physics::Step(0.02f);
    EXPECT_EQ(Count("deaf:TriggerEnter:ear"), 1);
    EXPECT_EQ(Count("ear:TriggerStay:deaf"), 1);
    EXPECT_EQ(Count("ear:TriggerStay:mute"), 1);
    EXPECT_EQ(Count("deaf:TriggerStay:ear"), 0);
    EXPECT_EQ(Count("deaf:TriggerStay:mute"), 0);
    EXPECT_EQ(Count("mute:TriggerStay:deaf"), 0);

    // Turned back on, it hears the pairs that touch already.
    heard.clear();
    deaf.Get<CircleCollider>().SetHearsStay(true);
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("deaf:TriggerStay:mute", "deaf:TriggerStay:ear", "ear:TriggerStay:deaf",
                                   "ear:TriggerStay:mute"));
    heard.clear();
    deaf.Get<Rigidbody>().SetPosition({20, 0});
    Physics::Step(0.02f);
    EXPECT_EQ(Count("deaf:TriggerExit:mute"), 1);
}

TEST(Contacts, PairsThatMeetAfterOthersPartedAreToldAsNew) {
    // Triggers that overlap from the start, so that each pair meets in the first step it is in.
    const auto trigger = [](std::string name, Vec2 at) -> Node& {
        Node& node = Ball(std::move(name), at);
        node.Add<Probe>();
        node.Get<CircleCollider>().SetTrigger(true);
        return node;
    };
    Node& first = trigger("first", {0, 0});
    trigger("second", {0.5f, 0});
    Physics::Step(0.02f);
    first.Get<Rigidbody>().SetPosition({-20, 0});
    Physics::Step(0.02f);
    EXPECT_EQ(Count("first:TriggerExit:second"), 1);

    heard.clear();
    Node& third = trigger("third", {10, 0});
    trigger("fourth", {10.5f, 0});
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("third:TriggerEnter:fourth", "fourth:TriggerEnter:third"))
        << "a new pair is neither the parted one nor told to stay in the step it began";
    heard.clear();
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("third:TriggerStay:fourth", "fourth:TriggerStay:third"));
    heard.clear();
    third.Get<Rigidbody>().SetPosition({30, 0});
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("third:TriggerExit:fourth", "fourth:TriggerExit:third"));
}

TEST(Contacts, TheFrameLoopStepsAndDeliversAtItsFixedRate) {
    Node& zone = Wall("zone", {0, 0}, {1, 1});
    zone.Get<BoxCollider>().SetTrigger(true);
    zone.Add<Probe>();
    Node& ball = Ball("ball", {0, 0}, 0.2f);
    ball.Add<Rigidbody>(); // A second body on the node is ignored; the first one rules.

    RunFrames(30); // Half a second: 25 steps of 0.02.
    EXPECT_EQ(Count("zone:TriggerEnter:ball"), 1);
    EXPECT_EQ(Count("zone:TriggerStay:ball"), 24);
}

TEST(Contacts, HandlersMaySpawnParkAndDestroyBodies) {
    Node& zone = Wall("zone", {0, 0}, {4, 4});
    zone.Get<BoxCollider>().SetTrigger(true);
    Probe& probe = zone.Add<Probe>();
    Node& pool = Node::Create("pool");
    pool.SetActive(false);
    int spawned = 0;
    probe.onEnter = [&](Collider& other) {
        // Each unit that enters is parked at once and replaced by a new one, until there are five.
        other.GetNode().SetParent(&pool);
        if (++spawned < 5)
            Ball("unit" + std::to_string(spawned), {0.5f * spawned - 1, 0});
        if (spawned == 3)
            other.GetNode().Destroy();
    };
    for (int i = 0; i < 3; ++i)
        Ball("first" + std::to_string(i), {0, 0.5f * i - 0.5f});

    RunFrames(20);
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    EXPECT_EQ(spawned, 7); // Three first units, then four spawned ones.
    EXPECT_EQ(Count("zone:TriggerEnter:unit4"), 1);
    // Parked units left the world, so none stays, and their exits went only to the zone. The third unit in
    // was destroyed, and a destroyed collider tells nothing.
    EXPECT_EQ(heard[0], "zone:TriggerEnter:first0");
    EXPECT_EQ(Count("zone:TriggerStay:first0"), 0);
    EXPECT_EQ(Count("zone:TriggerExit:first0"), 1);
    EXPECT_EQ(Count("zone:TriggerExit:first2"), 0);
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 3, {.layers = LayerMask::All(), .triggers = false}), nullptr);
}

TEST(Contacts, ParkingLeavesNoContactsAndReturningRejoins) {
    Node& zone = Wall("zone", {0, 0}, {2, 2});
    zone.Get<BoxCollider>().SetTrigger(true);
    zone.Add<Probe>();
    Node& unit = Ball("unit", {0, 0});
    unit.Add<Probe>();
    Node& pool = Node::Create("pool");
    pool.SetActive(false);
    Physics::Step(0.02f);
    ASSERT_THAT(heard, ElementsAre("zone:TriggerEnter:unit", "unit:TriggerEnter:zone"));

    heard.clear();
    unit.SetParent(&pool);
    EXPECT_FALSE(unit.Get<CircleCollider>().IsInWorld());
    EXPECT_THAT(Names(Physics::OverlapPointAll({0, 0})), ElementsAre("zone"));
    Physics::Step(0.02f);
    // The parked side hears nothing; the zone hears it leave, and no more "stay".
    EXPECT_THAT(heard, ElementsAre("zone:TriggerExit:unit"));

    heard.clear();
    unit.SetParent(nullptr);
    EXPECT_THAT(Names(Physics::OverlapPointAll({0, 0})), ElementsAre("zone", "unit"));
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("zone:TriggerEnter:unit", "unit:TriggerEnter:zone"));
}

TEST(Contacts, ACallbackForANodeThatBeganANewLifeIsDropped) {
    Node& zone = Wall("zone", {0, 0}, {2, 2});
    zone.Get<BoxCollider>().SetTrigger(true);
    Node& unit = Ball("unit", {0, 0});
    unit.Add<Probe>();
    // The zone hears first and recycles the unit through the pool before the unit's own enter comes.
    zone.Add<Probe>().onEnter = [&](Collider& other) {
        other.GetNode().SetActive(false);
        other.GetNode().SetActive(true);
    };
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("zone:TriggerEnter:unit"));
}

TEST(Contacts, LayersFollowTheMatrixAndChangesAtRunTime) {
    constexpr int Guy = 10, Gem = 15;
    Node& gem = Ball("gem", {0, 0}, 0.5f, std::nullopt);
    gem.SetLayer(Gem);
    gem.Get<CircleCollider>().SetTrigger(true);
    gem.Add<Probe>();
    Node& guy = Ball("guy", {0, 0});
    guy.SetLayer(Guy);
    Physics::SetLayersCollide(Guy, Gem, false);
    EXPECT_FALSE(Physics::LayersCollide(Gem, Guy));
    Physics::Step(0.02f);
    EXPECT_TRUE(heard.empty());

    Physics::SetLayersCollide(Guy, Gem, true);
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("gem:TriggerEnter:guy"));

    heard.clear();
    guy.SetLayer(Gem + 1);
    Physics::SetLayersCollide(Gem + 1, Gem, false);
    Physics::Step(0.02f);
    EXPECT_THAT(heard, ElementsAre("gem:TriggerExit:guy"));
}

TEST(Contacts, SwitchingATriggerToSolidTurnsItsContactsIntoCollisions) {
    Node& arrow = Ball("arrow", {0, 0}, 0.3f, BodyKind::Kinematic);
    arrow.Get<CircleCollider>().SetTrigger(true);
    arrow.Add<Probe>();
    Ball("unit", {0.5f, 0});
    Physics::Step(0.02f);
    arrow.Get<CircleCollider>().SetTrigger(false);
    Physics::Step(0.02f);
    EXPECT_THAT(
        heard, ElementsAre("arrow:TriggerEnter:unit", "arrow:TriggerExit:unit", "arrow:CollisionEnter:unit"));
}

TEST(Contacts, PairsThatPartKeepBoundedRoomAndMeetAgainWithNews) {
    // A crowd bigger than the spare pairs kept leaves a field all at once, and walks back in.
    Node& field = Wall("field", {0, 0}, {2000, 4});
    field.Get<BoxCollider>().SetTrigger(true);
    field.Add<EnterExitProbe>();
    constexpr int Crowd = static_cast<int>(PhysicsWorld::KeptSparePairs) + 100;
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < Crowd; ++i)
        crowd.push_back(&Ball("unit", {i * 1.5f - 900, 0}).Get<Rigidbody>());
    const auto moveAll = [&](float y) {
        for (int i = 0; i < Crowd; ++i)
            crowd[i]->SetPosition({i * 1.5f - 900, y});
        Physics::Step(0.02f);
    };
    Physics::Step(0.02f);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Count("field:TriggerEnter:unit"), Crowd) << round;
        heard.clear();
        moveAll(100);
        EXPECT_EQ(Count("field:TriggerExit:unit"), Crowd) << round;
        EXPECT_LE(PhysicsWorld::Get().SparePairs(), PhysicsWorld::KeptSparePairs);
        moveAll(0);
    }
}

} // namespace
} // namespace fortsack

namespace fortsack {
namespace {

TEST(Contacts, ACollidersCurrentContactsCanBeAskedForAndFiltered) {
    // Touching on the left, overlapping a trigger above, and a ball on another layer below.
    Node& centre = Ball("centre", {0, 0});
    Node& left = Ball("left", {-0.9f, 0});
    Node& trigger = Ball("trigger", {0, 0.9f});
    trigger.Get<CircleCollider>().SetTrigger(true);
    Node& other = Ball("other", {0, -0.9f});
    other.SetLayer(3);
    Physics::Step(0.02f);

    std::vector<Collider*> touching;
    const CircleCollider& collider = centre.Get<CircleCollider>();
    collider.GetContacts(touching);
    EXPECT_EQ(touching, (std::vector<Collider*>{&left.Get<CircleCollider>(), &other.Get<CircleCollider>()}));
    collider.GetContacts(touching, {.layers = ~(1u << 3), .useTriggers = true});
    EXPECT_EQ(touching,
              (std::vector<Collider*>{&left.Get<CircleCollider>(), &trigger.Get<CircleCollider>()}));

    std::vector<ContactPoint> points;
    collider.GetContacts(points, {.layers = 1u << left.Layer()});
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].collider, &left.Get<CircleCollider>());
    EXPECT_NEAR(points[0].normal.x, 1, 0.01f); // From the left ball towards this one.

    left.SetActive(false);
    Physics::Step(0.02f);
    collider.GetContacts(touching, {.layers = 1u << left.Layer()});
    EXPECT_TRUE(touching.empty());
}

} // namespace
} // namespace fortsack
