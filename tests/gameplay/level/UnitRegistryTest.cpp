/*
 * Checks how the level keeps its lists of live units as they are added, removed, converted, frozen
 * and cleared. Units come from pools, one per template, and the tests read a pool's idle count to
 * learn which template a unit came from and whether it was given back. The static theme decides
 * which enemy template is used, so the fixture sets it to Basic before each test.
 */
#include "engine/content/Content.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/ThemeManager.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

// The level's registry of live units, on the game's own unit templates.
class UnitRegistry : public testing::UnitWorld {
protected:
    // One test below switches to Golden and doesn't switch back. Setting the theme here keeps that
    // from reaching the next test.
    UnitRegistry() { ThemeManager::theme = ThemeType::Basic; }

    static bool InPlay(const GuyController* guy) { return guy->GetNode().IsActiveInHierarchy(); }
    // Pools are looked up by template, so the same kind of enemy from two themes is counted in two
    // separate places.
    static std::size_t Idle(const char* path) {
        return GuyPoolManager::Instance().IdleCount(Content::LoadTemplate(path));
    }
};

TEST_F(UnitRegistry, UnitsComeIntoPlayInOrderAtTheirPlace) {
    GuyController* first = level->AddGoodGuy({1, 2, 0}, GoodGuyType::GoodGuy);
    GuyController* enemy = level->AddBadGuy({0, 30, 0});
    GuyController* archer = level->AddBadArcherGuy({1, 30, 0});
    GuyController* second = level->AddGoodGuy({-1, 2, 0}, GoodGuyType::GoodGuy);
    ASSERT_TRUE(first && enemy && archer && second);
    // Each side's list keeps the order of adding even when the calls for the two sides alternate,
    // and archers share the list of the other enemies.
    EXPECT_THAT(level->goodGuys, ElementsAre(first, second));
    EXPECT_THAT(level->badGuys, ElementsAre(enemy, archer));
    EXPECT_EQ(enemy->GetNode().Position(), Vec3(0, 30, 0));
    EXPECT_TRUE(InPlay(first));
}

TEST_F(UnitRegistry, EachThemeSendsItsOwnEnemies) {
    ThemeManager::theme = ThemeType::Golden;
    GuyController* enemy = level->AddBadGuy({0, 30, 0});
    ASSERT_NE(enemy, nullptr);
    // Removing the enemy sends it to the pool of its own template. One idle unit under Golden and
    // none under Basic shows which theme supplied it.
    level->RemoveGuy(*enemy);
    EXPECT_EQ(Idle("Units/Golden/BadGuy"), 1u);
    EXPECT_EQ(Idle("Units/Basic/BadGuy"), 0u);
}

TEST_F(UnitRegistry, TheTypeDecidesKnightsAndHeroesWhateverTheTemplate) {
    // The template passed here is the plain unit's, while the type asks for a large knight. The
    // type has to win, so the flag can't depend on which template was loaded.
    GuyController* knight =
        level->AddGoodGuy({0, 0, 0}, GoodGuyType::LargeKnight, &Content::LoadTemplate("Units/GoodGuy"));
    ASSERT_NE(knight, nullptr);
    EXPECT_TRUE(knight->isLargeKnight) << "a knight of another template is a knight";
    GuyController* hero = level->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodHero);
    GuyController* next = level->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodHero);
    // The hero added last becomes the current one, even though the earlier hero was never removed.
    EXPECT_EQ(level->CurrentHero.Get(), next);
    EXPECT_NE(hero, next);
}

TEST_F(UnitRegistry, RemovingAndClearingGiveUnitsBackToTheirPools) {
    GuyController* good = level->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodGuy);
    GuyController* hero = level->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodHero);
    GuyController* enemy = level->AddBadGuy({0, 0, 0});
    GuyController* converting = level->AddBadGuy({1, 0, 0});
    ASSERT_TRUE(good && hero && enemy && converting);
    level->RemoveGuy(*good);
    EXPECT_THAT(level->goodGuys, ElementsAre(hero));
    EXPECT_EQ(Idle("Units/GoodGuy"), 1u);
    // Beginning a conversion takes the unit out of badGuys at once. From here on the list alone no
    // longer leads to every unit in play.
    level->BeginConversion(*converting);
    EXPECT_THAT(level->badGuys, ElementsAre(enemy));

    level->ClearLevel();
    EXPECT_TRUE(level->goodGuys.empty());
    EXPECT_TRUE(level->badGuys.empty());
    EXPECT_EQ(Idle("Units/GoodHero"), 1u);
    // Two is the listed enemy plus the converting one. A clear that walked just the two lists
    // would give back one and lose the other.
    EXPECT_EQ(Idle("Units/Basic/BadGuy"), 2u) << "the unit in mid-conversion is back too";
    // CurrentHero still refers to a unit that is already idle in its pool, so a set reference
    // doesn't mean that a hero is in play.
    EXPECT_EQ(level->CurrentHero.Get(), hero) << "until the next hero comes";
}

TEST_F(UnitRegistry, RemovingAUnitOfNoListStillReturnsIt) {
    GuyController* enemy = level->AddBadGuy({0, 0, 0});
    ASSERT_NE(enemy, nullptr);
    // Emptying the list by hand leaves the unit in play but unlisted. RemoveGuy must return it to
    // its pool without finding it in a list first.
    level->badGuys.clear();
    level->RemoveGuy(*enemy);
    EXPECT_EQ(Idle("Units/Basic/BadGuy"), 1u);
}

TEST_F(UnitRegistry, FreezingTouchesOnlyLivingEnemies) {
    GuyController* living = level->AddBadGuy({0, 0, 0});
    GuyController* dying = level->AddBadGuy({1, 0, 0});
    GuyController* good = level->AddGoodGuy({0, -2, 0}, GoodGuyType::GoodGuy);
    ASSERT_TRUE(living && dying && good);
    living->SetLevels();
    dying->SetLevels();
    dying->SetHealth(0); // dead by its health, still in the list until it has died
    // Freezing takes two calls, and the flags are checked after both have run.
    level->FreezeOpponents();
    level->DidFreezeOpponents();
    EXPECT_TRUE(living->isFrozen);
    EXPECT_FALSE(dying->isFrozen);
    EXPECT_FALSE(good->isFrozen);
    level->UnFreezeOpponents();
    EXPECT_FALSE(living->isFrozen);
}

TEST_F(UnitRegistry, UpdatingLooksKeepsLargeKnights) {
    GuyController* knight = level->AddGoodGuy({0, 0, 0}, GoodGuyType::LargeKnight);
    GuyController* plain = level->AddGoodGuy({1, 0, 0}, GoodGuyType::GoodGuy);
    ASSERT_TRUE(knight && plain);
    // The health is noted before the update, so the check compares the knight with itself and
    // catches an update that resets it to a plain unit's figures.
    const float knightHealth = knight->scaledMaxHealth;
    level->UpdateAppearance();
    EXPECT_TRUE(knight->isLargeKnight);
    EXPECT_FLOAT_EQ(knight->scaledMaxHealth, knightHealth) << "still ten times the health";
    EXPECT_FALSE(plain->isLargeKnight);
}

} // namespace
} // namespace fortsack
