/*
 * Kills units, revives them through the manager and checks who returns, where, and what the
 * manager still remembers. Deaths are kept per side: true stands for the good units and false for
 * the enemies, both when asking and when reviving. A revive uses up the deaths of its own side,
 * and Clear drops what is left.
 */
#include "gameplay/crowd/camera/CrowdVisibilityManager.h"
#include "gameplay/crowd/spawners/ReviveManager.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <algorithm>

namespace fortsack {
namespace {

using testing::RunFrames;

class Revive : public testing::UnitWorld {
protected:
    Revive() : revive(Node::Create("Revive").Add<ReviveManager>()) {}

    // Skips empty entries and units marked dead, so the result can be smaller than the list.
    long Alive() const {
        return std::ranges::count_if(level->goodGuys, [](const auto& guy) { return guy && !guy->IsDead(); });
    }

    ReviveManager& revive;
};

TEST_F(Revive, BringsBackTheTenLatestDeadInvincibleAndForgetsTheRest) {
    // The units fall one apart, at y = 0 to 24, so a position within 0.01 later identifies a
    // single death.
    for (int i = 0; i < 25; ++i)
        Good({0, static_cast<float>(i), 0}).Die(false, true);
    GuyController& inHole = Good({3, 50, 0});
    // The flag has to be set before the death, since it decides whether the position is recorded.
    inHole.InHole = true;
    inHole.Die(false, true);
    RunFrames(1);
    ASSERT_EQ(revive.latestGoodGuyPosition.size(), 25u) << "a death in a hole is not kept";
    EXPECT_TRUE(revive.CanReviveGuy(true));
    EXPECT_FALSE(revive.CanReviveGuy(false));
    // Copied because the revive empties the list; the first ten entries are the latest deaths.
    const std::vector<Vec3> latest(revive.latestGoodGuyPosition.begin(),
                                   revive.latestGoodGuyPosition.begin() + 10);

    revive.ReviveGuy(true);
    EXPECT_EQ(Alive(), 10);
    for (const auto& guy : level->goodGuys)
        if (guy && !guy->IsDead()) {
            EXPECT_TRUE(guy->IsInvincible());
            const Vec3 at = guy->GetNode().Position();
            EXPECT_TRUE(std::ranges::any_of(latest, [&](Vec3 p) { return Length(p - at) < 0.01f; }))
                << "back where one of the ten latest fell";
        }
    EXPECT_TRUE(revive.latestGoodGuyPosition.empty());
    EXPECT_FALSE(revive.CanReviveGuy(true)) << "nothing is offered a second time";
    // 70 frames are about 1.17 s, just past the second of invincibility.
    RunFrames(70);
    for (const auto& guy : level->goodGuys)
        if (guy && !guy->IsDead()) {
            EXPECT_FALSE(guy->IsInvincible()) << "for a second only";
        }

    revive.ReviveGuy(true);
    EXPECT_EQ(Alive(), 10) << "a second revive brings nobody";
}

TEST_F(Revive, RestartsTheVisibilityClockAndANewLevelForgetsEveryDeath) {
    CrowdVisibilityManager& visibility = Node::Create("Visibility").Add<CrowdVisibilityManager>();
    // With no units about, a second and a half is enough for the visibility clock to run out,
    // which gives the revive something to restart.
    RunFrames(90);
    ASSERT_TRUE(visibility.HasTimedOut());
    Good({0, 2, 0}).Die(false, true);
    Bad({0, 4, 0}).Die(false, true);
    // Only the enemy side is revived, so the good unit's death must still be there for Clear to
    // forget.
    revive.ReviveGuy(false);
    EXPECT_FALSE(visibility.HasTimedOut());
    ASSERT_EQ(level->badGuys.size(), 1u) << "the fallen enemy is back";
    EXPECT_FALSE(level->badGuys.front()->IsDead());
    EXPECT_EQ(revive.latestGoodGuyPosition.size(), 1u) << "reviving one side leaves the other's deaths";
    revive.Clear();
    EXPECT_FALSE(revive.CanReviveGuy(true));
}

} // namespace
} // namespace fortsack
