/*
 * Checks how levels become attack, health and size, and what a pooled unit must shed between two
 * lives. Player levels go into KvPlayerData before a unit is spawned, because the unit is levelled
 * from them as it is spawned. The fixture's KvGameManager supplies the growth rules for the
 * progression modes, and BadIn levels an enemy with settings of its own in place of the plain
 * SetLevels() call that Bad makes.
 */
#include "app/KvPlayerData.h"
#include "engine/scene/Scene.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/unit/CharacterStatData.h"
#include "gameplay/crowd/unit/OverlayHealthScript.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/LevelProgressionSettings.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class Stats : public testing::UnitWorld {
protected:
    Stats() {
        auto stats = std::make_shared<CharacterStatData>();
        // Attack starts at 2 and grows by 1.5 per level, health starts at 1 and doubles; the mode
        // test works out 2 * 1.5^level and 2^level from these.
        stats->attackPower = {2, 1.5f};
        stats->health = {1, 2};
        // Only the growth rules are wanted of the run driver; asleep, it runs no level of its own.
        Node& driver = Node::Create("Run");
        driver.SetActive(false);
        KvGameManager& run = driver.Add<KvGameManager>();
        run.characterStatData = stats;
        KvGameManager::instance = &run;
    }

    /// An enemy levelled under level progression in that mode, on that level number.
    GuyController& BadIn(std::string mode, int levelNumber) {
        LevelProgressionSettings settings;
        settings.levelProgressionEnabled = true;
        settings.levelProgressionMode = std::move(mode);
        // The stored index counts from 0, so level number 10 is stored as 9. It has to be in place
        // before SetLevels works out the enemy's levels.
        KvPlayerData::levelIndex(levelNumber - 1);
        GuyController* guy = level->AddBadGuy({0, 5, 0});
        EXPECT_NE(guy, nullptr);
        guy->SetLevels(&settings);
        return *guy;
    }
};

TEST_F(Stats, PlayerScaledStatsEaseUpToTheTopUpgrade) {
    // The curve is low + span * (1 - (1 - t)^3), with t going from 0 at level 1 to 1 at the top,
    // which is 59 for attack and 60 for defence. Attack 30 gives t = 29/58 = 0.5 and so 1 + 11.5 *
    // 0.875 = 11.0625; defence 2 gives t = 1/59 and about 0.63. Levels 0, 80 and 90 are held to
    // the ends.
    const struct {
        int attackLevel, defenseLevel;
        float attack, health;
    } cases[] = {
        {1, 1, 1, 0.4f}, {30, 2, 11.0625f, 0.63f}, {59, 60, 12.5f, 5}, {80, 90, 12.5f, 5}, {0, 0, 1, 0.4f},
    };
    for (const auto& each : cases) {
        KvPlayerData::attack(each.attackLevel);
        KvPlayerData::defense(each.defenseLevel);
        GuyController& good = Good({0, 0, 0});
        EXPECT_NEAR(good.attack, each.attack, 0.01f) << each.attackLevel;
        EXPECT_NEAR(good.scaledMaxHealth, each.health, 0.01f) << each.defenseLevel;
        EXPECT_FLOAT_EQ(good.Health(), good.scaledMaxHealth);
        GuyController& bad = Bad({0, 5, 0});
        EXPECT_NEAR(bad.scaledMaxHealth, each.health * 0.75f, 0.01f) << "enemies have three quarters";
    }
}

TEST_F(Stats, ProgressionModesFollowTheLevelNumber) {
    KvPlayerData::attack(4);
    KvPlayerData::defense(5);
    EXPECT_NEAR(BadIn("Grind", 3).scaledMaxHealth, (0.4f + 4.6f * (1 - std::pow(1 - 4 / 59.f, 3.f))) * 0.75f,
                1e-3f)
        << "not above the start level: the player's own scale";
    // Grind takes the level number less 3, here 10 - 3 = 7, and uses it as the exponent: 2^7 *
    // 0.65 = 83.2 health. Level 4 gives 1, the first step above the start.
    GuyController& grinder = BadIn("Grind", 10);
    EXPECT_EQ(grinder.defenseLevel, 7);
    EXPECT_NEAR(grinder.scaledMaxHealth, std::pow(2.f, 7.f) * 0.65f, 1e-3f);
    EXPECT_NEAR(grinder.attack, 2 * std::pow(1.5f, 7.f) * 0.65f, 1e-3f);
    EXPECT_EQ(BadIn("Grind", 4).defenseLevel, 1);

    GuyController& keeper = BadIn("Key", 6);
    EXPECT_EQ(keeper.attackLevel, 5) << "a key level: one above the player";
    // Defence goes from 5 to 6 just as attack goes from 4 to 5, and no 0.65 share is taken here.
    EXPECT_NEAR(keeper.scaledMaxHealth, std::pow(2.f, 6.f), 1e-3f);
    EXPECT_EQ(BadIn("Key", 7).attackLevel, 4);

    // On level 10 Grind gives 7 and the player's own scale gives 4, so the attack level alone
    // tells which way was taken.
    EXPECT_EQ(BadIn("grind", 10).attackLevel, 4) << "names match in their own case only";
    EXPECT_EQ(BadIn("1", 10).attackLevel, 7) << "a number names a mode";
    EXPECT_EQ(BadIn("7", 10).attackLevel, 4) << "a number that names no mode scales to the player";
}

TEST_F(Stats, BossesKnightsAndTheHealthRule) {
    KvPlayerData::attack(1);
    KvPlayerData::defense(1);
    GuyController& boss = Boss({0, 10, 0}, 10);
    // Defence 1 gives 0.4 health, an enemy has three quarters of that, and the multiplier makes it
    // 3. The large knight below has ten times a soldier's 0.4.
    EXPECT_NEAR(boss.scaledMaxHealth, 0.3f * 10, 1e-4f);
    ASSERT_NE(boss.healthBar.Get(), nullptr);
    EXPECT_EQ(boss.GetNode().LocalScale(), Vec3(0.9f)) << "a boss keeps its template's size";

    GuyController& knight = Good({0, 0, 0}, GoodGuyType::LargeKnight);
    EXPECT_EQ(knight.GetNode().LocalScale(), Vec3(GuyController::LargeKnightSize));
    EXPECT_NEAR(knight.scaledMaxHealth, 4, 1e-4f);
    EXPECT_EQ(Good({1, 0, 0}).GetNode().LocalScale(), Vec3(GuyController::RegularKnightSize));
    AdminSettingsView& admin = Node::Create("Admin").Add<AdminSettingsView>();
    admin.badGuySizeButton = {true, 0, 2};
    EXPECT_EQ(Bad({3, 5, 0}).GetNode().LocalScale(), Vec3(GuyController::RegularKnightSize * 2))
        << "the admin screen's size for enemies";
    EXPECT_EQ(Good({3, 0, 0}).GetNode().LocalScale(), Vec3(GuyController::RegularKnightSize));

    GuyController& guy = Good({2, 0, 0});
    guy.SetIsInvincible(true);
    guy.SetHealth(-1);
    EXPECT_FLOAT_EQ(guy.Health(), 0.4f) << "an invincible unit ignores a negative health";
    guy.SetHealth(0);
    EXPECT_TRUE(guy.IsDead()) << "but exactly 0 is taken";
}

TEST_F(Stats, ANewLifeStartsCleanOfTheLastOne) {
    GuyController& guy = Good({0, 0, 0}, GoodGuyType::LargeKnight);
    guy.allowedOutside = true;
    guy.SetInvincible(0);
    guy.Freeze();
    guy.Pause();
    guy.StartFinalSprint();
    EXPECT_FLOAT_EQ(guy.GetRigidbody()->Mass(), 6);
    level->RemoveGuy(guy);

    GuyController& again = Good({0, 0, 0}, GoodGuyType::LargeKnight);
    // The checks that follow mean something only if the pool hands back the very unit that was
    // changed above, so anything else ends the test here.
    ASSERT_EQ(&again, &guy);
    EXPECT_FALSE(again.allowedOutside);
    EXPECT_FALSE(again.IsInvincible());
    EXPECT_FALSE(again.isFrozen || again.willFreeze);
    EXPECT_EQ(again.GetRigidbody()->Kind(), BodyKind::Dynamic);
    EXPECT_FLOAT_EQ(again.GetRigidbody()->Mass(), 1.6f) << "the template's mass";
    RunFrames(30);
    EXPECT_GT(again.GetRigidbody()->Velocity().y, 1) << "it runs again";

    // A boss levelled twice, or again in a new life, wears one bar.
    GuyController& boss = Boss({0, 10, 0});
    boss.SetLevels();
    RunFrames(1);
    EXPECT_EQ(Scenes::Active().Root().AllInChildren<OverlayHealthScript>().size(), 1u);
    boss.Die(false, true);
    RunFrames(1);
    EXPECT_TRUE(Scenes::Active().Root().AllInChildren<OverlayHealthScript>().empty()) << "gone with its boss";
    Boss({0, 10, 0});
    level->ClearLevel();
    RunFrames(1);
    EXPECT_TRUE(Scenes::Active().Root().AllInChildren<OverlayHealthScript>().empty())
        << "and with a boss that is cleared away alive";
}

TEST_F(Stats, APopEndsOnTheSizeTheUnitHasNow) {
    // The template is authored at a soldier's size; a knight grows to twice that before it pops.
    GuyController& knight = Good({0, 0, 0}, GoodGuyType::LargeKnight);
    // Two frames land inside the pop and sixty more are past its end. The second life is checked
    // as well, since a size remembered from the first would show only on reuse.
    RunFrames(2);
    EXPECT_GT(knight.GetNode().LocalScale().x, GuyController::LargeKnightSize) << "popping";
    RunFrames(60);
    EXPECT_FLOAT_EQ(knight.GetNode().LocalScale().x, GuyController::LargeKnightSize);
    level->RemoveGuy(knight);
    EXPECT_EQ(&Good({0, 0, 0}, GoodGuyType::LargeKnight), &knight);
    RunFrames(60);
    EXPECT_FLOAT_EQ(knight.GetNode().LocalScale().x, GuyController::LargeKnightSize)
        << "and in its next life";
}

} // namespace
} // namespace fortsack
