/*
 * Calls the units' powers directly on units spawned by the UnitWorld fixture, then reads health,
 * level lists and child nodes, stepping frames where time matters. Expected times take sixty
 * frames to a second. Units come from pools, so a reference taken early still names the same
 * object after the unit has died or been cleared away; the conversion tests lean on that.
 */
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class Powers : public testing::UnitWorld {
protected:
    /// Runs until the unit thaws, and gives the seconds that took.
    static float SecondsToThaw(GuyController& guy) {
        const float start = Time::Now();
        // Gives up after 1200 frames, so a unit that never thaws fails the caller's range check
        // instead of hanging the run. A unit that is not frozen gives 0.
        for (int frame = 0; guy.isFrozen && frame < 20 * 60; ++frame)
            RunFrames(1);
        return Time::Now() - start;
    }
};

TEST_F(Powers, FrozenUnitsThawOnTheirOwnClocks) {
    GuyController& boss = Boss({0, 8, 0});
    boss.Freeze();
    boss.DidFreeze();
    EXPECT_NEAR(SecondsToThaw(boss), 1.5f, 0.05f);

    GuyController& bad = Bad({0, 5, 0});
    bad.Freeze();
    bad.DidFreeze();
    // Measured once and kept, since a second call would find the unit thawed and give 0. The upper
    // bound leaves 0.05 seconds, three frames, for overshoot.
    const float thaw = SecondsToThaw(bad);
    EXPECT_GE(thaw, 4);
    EXPECT_LE(thaw, 9.05f);

    GuyController& stuck = Bad({1, 5, 0});
    stuck.Freeze();
    EXPECT_NEAR(SecondsToThaw(stuck), 8, 0.05f) << "never told the freeze was set up";
}

TEST_F(Powers, TheFrozenWearIceThatABossBreaksAndTheBurntGoUpInFlames) {
    const auto wears = [](const GuyController& guy, const char* mesh) {
        for (const MeshRenderer* renderer : guy.GetNode().AllInChildren<MeshRenderer>(Search::Active))
            if (renderer->mesh == Content::Load<Mesh>(mesh))
                return true;
        return false;
    };
    // Finds an effect by node name under the bushes' parent, so one left earlier in the test
    // counts too; hence the flames are checked for absence before the burn.
    const auto left = [this](const char* effect) {
        return world->bushParentNode->FindChild(effect) != nullptr;
    };

    GuyController& bad = Bad({0, 5, 0});
    bad.Freeze();
    EXPECT_TRUE(wears(bad, "Models/Units/IceBlock"));
    bad.UnFreeze();
    RunFrames(1);
    EXPECT_FALSE(wears(bad, "Models/Units/IceBlock")) << "the ice goes as it thaws";

    GuyController& boss = Boss({0, 8, 0});
    boss.Freeze();
    boss.UnFreeze();
    EXPECT_TRUE(left("FreezeExplode")) << "a thawing boss bursts out of its ice";

    GuyController& burnt = Bad({1, 5, 0});
    EXPECT_FALSE(left("FireDeath"));
    burnt.Burn(1);
    EXPECT_TRUE(left("FireDeath")) << "and a unit burnt to death leaves flames";
}

TEST_F(Powers, BurnAndHealWorkInSharesOfHealth) {
    GuyController& boss = Boss({0, 8, 0});
    boss.Burn(20);
    EXPECT_NEAR(boss.Health(), boss.scaledMaxHealth * 0.8f, 1e-4f) << "a boss burns by percent";
    GuyController& bad = Bad({0, 5, 0});
    bad.Burn(0.5f);
    EXPECT_NEAR(bad.Health(), bad.scaledMaxHealth * 0.5f, 1e-4f);

    GuyController& good = Good({0, 0, 0});
    // Half of full health on top of 80% would make 130%, so this shows that healing stops at the
    // maximum.
    good.SetHealth(good.scaledMaxHealth * 0.8f);
    good.Heal(0.5f);
    EXPECT_FLOAT_EQ(good.Health(), good.scaledMaxHealth);
}

TEST_F(Powers, ConversionTurnsAnEnemyIntoASoldierAtItsPlace) {
    GuyController& bad = Bad({1, 5, 0});
    bad.Convert();
    EXPECT_TRUE(level->badGuys.empty()) << "it stops counting as an enemy at once";
    RunFrames(30);
    EXPECT_TRUE(level->goodGuys.empty());
    RunFrames(30);
    ASSERT_EQ(level->goodGuys.size(), 1u);
    const GuyController& convert = *level->goodGuys[0];
    const Vec3 there = bad.GetNode().Position();
    EXPECT_NEAR(Length(convert.birthPosition - there), 0, 1e-3f) << "where the enemy was";
    EXPECT_EQ(convert.Force()->force, Vec2(0, 10)) << "running straight up the track";
    EXPECT_TRUE(bad.IsDead());
}

TEST_F(Powers, ClearingTheLevelTakesBackAUnitInMidConversion) {
    GuyController& bad = Bad({1, 5, 0});
    bad.Convert();
    // Ten frames fall well short of the conversion's end, which the test above puts between 30 and
    // 60 frames.
    RunFrames(10);
    level->ClearLevel();
    EXPECT_FALSE(bad.GetNode().IsActiveInHierarchy()) << "back in its pool";
    RunFrames(60);
    EXPECT_TRUE(level->goodGuys.empty()) << "and its conversion ended with the level";
    EXPECT_EQ(&Bad({0, 5, 0}), &bad);
}

TEST_F(Powers, InvincibilityLastsFromTheLatestCall) {
    GuyController& good = Good({0, 0, 0});
    good.SetInvincible(1);
    RunFrames(30);
    good.SetInvincible(1);
    // 84 frames after the first call its second is over, while only 54 have passed since the later
    // call; 12 more make 66 and end that one too.
    RunFrames(54);
    EXPECT_TRUE(good.IsInvincible());
    RunFrames(12);
    EXPECT_FALSE(good.IsInvincible());
    good.SetInvincible(0);
    RunFrames(600);
    EXPECT_TRUE(good.IsInvincible()) << "until something clears it";
}

} // namespace
} // namespace fortsack
