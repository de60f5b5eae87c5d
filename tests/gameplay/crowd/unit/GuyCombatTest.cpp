/*
 * Checks how units hurt, kill and shove each other and how they die. Most tests call the contact,
 * death or shove methods directly, without running frames, so that each call has an exact effect
 * on health or velocity; the hole and the last fight run through real physics. A contact is
 * reported to the bad unit alone, and its handler settles the damage for both sides.
 */
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"
#include "gameplay/crowd/obstacles/HoleObstacle.h"
#include "gameplay/crowd/unit/Blood.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gmock/gmock.h>

#include <cmath>

namespace fortsack {
namespace {

using testing::RunFrames;

/// A hole of the track, as its obstacle will be.
class TestHole : public HoleObstacle {
public:
    // Half a second is 30 frames: the hole test looks after 20, when the unit is sinking, and
    // again after 40, when it must be dead.
    float DeathDelay() const override { return 0.5f; }
    ParticleSystem* Splash() const override { return nullptr; }
};

class Combat : public testing::UnitWorld {
protected:
    /// One fixed step of contact, as physics reports it to the bad unit.
    static void Touch(GuyController& bad, GuyController& good) {
        Collision contact;
        contact.collider = &good.GetNode().Get<CircleCollider>();
        contact.rigidbody = good.GetRigidbody();
        bad.CollisionStay(contact);
    }

    // Counts the splats in the whole active scene, so a test that needs only its own takes the
    // difference from an earlier count.
    static int Splats() {
        return static_cast<int>(Scenes::Active().Root().AllInChildren<BloodSplat>().size());
    }
};

TEST_F(Combat, ContactDrainsBothSidesOncePerStep) {
    const float step = Time::FixedDelta();
    GuyController& good = Good({0, 0, 0});
    GuyController& bad = Bad({0, 3, 0});
    good.attack = 2;
    bad.attack = 1;
    const float goodBefore = good.Health(), badBefore = bad.Health();
    Touch(bad, good);
    // Each side loses the other's attack times the step. With a step of 0.02, the bad unit would
    // lose 0.04 and the good one 0.02.
    EXPECT_NEAR(badBefore - bad.Health(), step * 2, 1e-6f);
    EXPECT_NEAR(goodBefore - good.Health(), step * 1, 1e-6f);
    EXPECT_EQ(bad.state, GuyState::RunningToTargetGuy) << "it charges what it touches";

    // A frozen enemy takes damage but deals none.
    bad.Freeze();
    bad.DidFreeze();
    const float goodFrozen = good.Health(), badFrozen = bad.Health();
    Touch(bad, good);
    EXPECT_FLOAT_EQ(good.Health(), goodFrozen);
    EXPECT_NEAR(badFrozen - bad.Health(), step * 2, 1e-6f);
}

TEST_F(Combat, ABossHurtsItsAttackerByTheAttackersOwnStrength) {
    const float step = Time::FixedDelta();
    GuyController& boss = Boss({0, 5, 0}, 40);
    GuyController& good = Good({0, 0, 0});
    good.attack = 4;
    good.SetHealth(1);
    const float bossBefore = boss.Health();
    Touch(boss, good);
    EXPECT_NEAR(bossBefore - boss.Health(), step * 4, 1e-6f);
    // The loss has two parts: the boss's own attack, and the attacker's strength scaled by
    // bossDamage. Doubling the attacker's attack doubles only the second part.
    EXPECT_NEAR(1 - good.Health(), step * boss.attack + step * 4 * KvGameGlobals::bossDamage, 1e-6f);
}

TEST_F(Combat, ABossBleedsAtTheFirstHitAndAtEachTenthItLoses) {
    GuyController& boss = Boss({0, 5, 0}, 10);
    GuyController& good = Good({0, 0, 0});
    // The good unit has to outlast 100 contacts with a boss.
    good.SetIsInvincible(true);
    // Chosen so that 100 contacts take 35 % of the boss's health together, 0.35 % each. It first
    // bleeds at contact 1, then passes 90 % at contact 29, 80 % at 58 and 70 % at 86, which makes
    // four splats.
    good.attack = boss.scaledMaxHealth * 0.35f / (Time::FixedDelta() * 100);
    const int before = Splats();
    for (int i = 0; i < 100; ++i)
        Touch(boss, good);
    EXPECT_NEAR(boss.Health() / boss.scaledMaxHealth, 0.65f, 1e-3f);
    EXPECT_EQ(Splats() - before, 4) << "at the first damage, and below 90, 80 and 70 %";
}

TEST_F(Combat, ADeadUnitDiesOnlyOnce) {
    GuyController& bad = Bad({0, 5, 0});
    int deaths = 0;
    GuyController::OnCharacterDie.Add([&](GuyController&) { ++deaths; });
    const int kills = KvPlayerData::badGuysKilled();
    // Health at zero marks the unit dead but does not yet report a death. A check on IsDead alone
    // in Die would therefore swallow the first death too.
    bad.SetHealth(0);
    ASSERT_TRUE(bad.IsDead()) << "health marks it dead before it dies";
    bad.Die(true, false);
    bad.Die(true, false);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(KvPlayerData::badGuysKilled(), kills + 1);
    EXPECT_TRUE(level->badGuys.empty());
}

TEST_F(Combat, AHeroShrugsOffUnforcedDeathsWhileItHasHealth) {
    GuyController& hero = Good({0, 0, 0}, GoodGuyType::GoodHero);
    hero.maxHealth = 1;
    hero.scaledMaxHealth = 5;
    hero.SetHealth(5);
    hero.Die(true, false);
    // The unforced death costs the hero 1 of his 5 health and leaves him running; the forced one
    // further down kills him although 4 are left.
    EXPECT_FLOAT_EQ(hero.Health(), 4);
    EXPECT_EQ(hero.state, GuyState::Running);
    hero.Die(false, true);
    EXPECT_EQ(hero.state, GuyState::Dead);
}

TEST_F(Combat, TheBossShoveSkipsAUnitRightOnTopOfIt) {
    GuyController& boss = Boss({0, 5, 0});
    // At the very same place there is no direction to push in, and normalizing a zero vector would
    // give a velocity that is not a number.
    GuyController& onTop = Good({0, 5, 0});
    GuyController& near = Good({0.5f, 5, 0});
    near.SetTargetGuy(&boss);
    ASSERT_EQ(near.state, GuyState::RunningToTargetGuy);
    // A shove reaches a unit only by chance, so it is repeated until a miss on the near unit is
    // very unlikely.
    for (int i = 0; i < 20; ++i)
        boss.Push();
    const Vec2 velocity = onTop.GetRigidbody()->Velocity();
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
    EXPECT_EQ(near.state, GuyState::Running) << "a shove ends a charge";
    // One frame carries the velocity into the position, where a value that is not a number would
    // show up as well.
    RunFrames(1);
    EXPECT_TRUE(std::isfinite(onTop.GetNode().Position().x));
    EXPECT_GT(Length(near.GetRigidbody()->Velocity()), 1) << "the unit beside it flies";
}

TEST_F(Combat, TheBossShoveFlingsNearUnitsHardestButNeverOutOfTheField) {
    GuyController& boss = Boss({0, 5, 0});
    // Each shove reaches a unit only by chance: its speed after the first that reaches it is one push.
    const auto firstPush = [&boss](GuyController& unit) {
        // Stops at the first shove that changes the velocity. No frame runs in between, so neither
        // drag nor the running force alters it, and velocity times mass is the push itself.
        for (int i = 0; i < 200 && Length(unit.GetRigidbody()->Velocity()) == 0; ++i)
            boss.Push();
        return Length(unit.GetRigidbody()->Velocity()) * unit.GetRigidbody()->Mass();
    };
    const float pushAtOne = firstPush(Good({1, 5, 0}));
    const float pushAtHalf = firstPush(Good({0.5f, 5, 0}));
    const float pushAlmostOnTop = firstPush(Good({0.05f, 5, 0}));
    EXPECT_GT(pushAtOne, 0);
    EXPECT_GT(pushAtHalf, pushAtOne) << "closer flies further";
    // The last unit is ten times closer than the one at 0.5 and gets the same push, so the growth
    // must already have stopped at that distance.
    EXPECT_NEAR(pushAlmostOnTop, pushAtHalf, 1e-3f) << "but not beyond what the walls hold";
}

TEST_F(Combat, AUnitInAHoleFallsAndDiesWithoutBleeding) {
    Node& hole = Node::Create("Hole");
    hole.tag = "Hole";
    hole.SetLocalPosition({0, 2, 0});
    hole.Add<TestHole>();
    // A trigger lets the unit run into the hole instead of stopping at its rim.
    hole.Add<CircleCollider>().SetTrigger(true);
    GuyController& hero = Good({0, 0, 0}, GoodGuyType::GoodHero);
    int deaths = 0;
    GuyController::OnCharacterDie.Add([&](GuyController&) { ++deaths; });
    for (int frame = 0; !hero.InHole && frame < 300; ++frame)
        RunFrames(1);
    ASSERT_TRUE(hero.InHole);
    RunFrames(20);
    // Up is negative z, so a growing z means going down.
    EXPECT_GT(hero.GetNode().Position().z, 0.5f) << "it sinks";
    RunFrames(20);
    EXPECT_EQ(deaths, 1) << "even a hero: the fall is forced";
    EXPECT_EQ(Splats(), 0);
}

TEST_F(Combat, RealContactsStartAFight) {
    GuyController& good = Good({0, 0, 0});
    GuyController& bad = Bad({0, 1.5f, 0});
    RunFrames(120);
    // Accepts each way the fight may stand after two seconds, since a death can end it and clear
    // the targets before then.
    EXPECT_TRUE(good.TargetGuy() == &bad || bad.TargetGuy() == &good || good.IsDead() || bad.IsDead());
    EXPECT_LT(bad.Health(), bad.scaledMaxHealth);
}

} // namespace
} // namespace fortsack
