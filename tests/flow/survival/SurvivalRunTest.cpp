/*
 * Checks the rules of a survival run through its static state: which boosts are on offer at a
 * level, what applying one changes, and what a new run clears. SurvivalScreen::Init starts the run
 * at level 1, and a test then sets the level or applies boosts and asks for the pool again. The
 * pool follows from the current level and from what is already held, so the order of these steps
 * decides the result. Since the state is static, SetUp starts a new run for each test.
 */
#include "app/AppFixture.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"

#include <gtest/gtest.h>

#include <set>

namespace fortsack {
namespace {

using Type = SurvivalBoostType;

/// A survival run without a lobby or a level: the run's state and its rules alone.
class SurvivalRunTest : public testing::AppTest {
protected:
    // The remote tune goes back to its defaults before Init, so that the run starts from known
    // settings.
    void SetUp() override {
        AppTest::SetUp();
        KvPlayerData::Init();
        SurvivalScreen::remoteTune = {};
        SurvivalScreen::Init();
    }

    void TearDown() override {
        // SurvivalScreen::Init turns this static flag on; left on, it would make later tests run
        // as survival.
        KvGameManager::isSurvival = false;
        AppTest::TearDown();
    }

    // Reduces the pool to its distinct kinds: the sixteen boosts of level 1 come down to three.
    static std::set<Type> Kinds() {
        std::set<Type> kinds;
        for (const SurvivalBoost& boost : SurvivalScreen::BoostPool())
            kinds.insert(boost.type);
        return kinds;
    }
};

TEST_F(SurvivalRunTest, TheFirstLevelOffersAttackDefenceAndGemsOnly) {
    EXPECT_TRUE(KvGameManager::isSurvival);
    EXPECT_EQ(KvPlayerData::survivalLevel(), 1);
    EXPECT_EQ(SurvivalScreen::BoostPool().size(), 3u + 3u + 10u);
    EXPECT_EQ(Kinds(), (std::set{Type::attack, Type::defense, Type::gems}));
}

TEST_F(SurvivalRunTest, EachKindJoinsThePoolFromItsLevel) {
    struct Case {
        int level;
        std::set<Type> kinds;
    };
    // The levels are those on which a kind joins, apart from 2, which shows that nothing is added
    // yet. Only the level changes between cases; no boost is applied, so no kind drops out by
    // being held or full.
    const Case cases[] = {
        {2, {Type::attack, Type::defense, Type::gems}},
        {3, {Type::attack, Type::defense, Type::gems, Type::revive}},
        {5, {Type::attack, Type::defense, Type::gems, Type::revive, Type::army, Type::shield}},
        {7, {Type::attack, Type::defense, Type::gems, Type::revive, Type::army, Type::shield, Type::knight}},
        {10,
         {Type::attack, Type::defense, Type::gems, Type::revive, Type::army, Type::shield, Type::knight,
          Type::power}},
    };
    for (const Case& c : cases) {
        KvPlayerData::survivalLevel(c.level);
        EXPECT_EQ(Kinds(), c.kinds) << "level " << c.level;
    }
    // Before any power is chosen each of the seven is offered; afterwards only the chosen one.
    std::size_t powers = 0;
    for (const SurvivalBoost& boost : SurvivalScreen::BoostPool())
        powers += boost.type == Type::power;
    EXPECT_EQ(powers, 7u);
    // The level is still 10 from the last case, which the power boosts need. For a power, `index`
    // carries the PowerType itself, so the choice of fire can be recognised in the pool
    // afterwards.
    SurvivalScreen::ApplyBoost({.type = Type::power, .index = static_cast<int>(PowerType::fire)});
    powers = 0;
    for (const SurvivalBoost& boost : SurvivalScreen::BoostPool())
        if (boost.type == Type::power) {
            ++powers;
            EXPECT_EQ(boost.index, static_cast<int>(PowerType::fire));
        }
    EXPECT_EQ(powers, 1u);
    EXPECT_EQ(SurvivalScreen::power, PowerType::fire);
    EXPECT_EQ(SurvivalScreen::powerLevel, 1);
}

TEST_F(SurvivalRunTest, OffersAmountsAndLimits) {
    // Level 3 matters for the extra lives below: they are on offer from here on, so their absence
    // later comes from the life held or spent and not from the level.
    KvPlayerData::survivalLevel(3);
    SurvivalBoost gems{.type = Type::gems, .index = 2};
    EXPECT_EQ(SurvivalScreen::GetBoostData(gems).step, 140);
    SurvivalBoost big{.type = Type::attack, .index = 2};
    // An attack boost of index 2 is worth 3, and the run's attack reads 3 once it is applied.
    EXPECT_EQ(SurvivalScreen::GetBoostData(big).step, 3);
    SurvivalScreen::ApplyBoost(big);
    EXPECT_EQ(KvPlayerData::attackSurvival(), 3);

    // Extra lives stop once one is held, and for good once one was spent.
    SurvivalScreen::ApplyBoost({.type = Type::revive, .index = 1});
    EXPECT_FALSE(Kinds().contains(Type::revive));
    // Restarting the level spends the held life: `reviveLevel` goes from 1 to 0 and `reviveUsed`
    // is set, which keeps the kind out of the pool although no life is held any more.
    SurvivalScreen::RestartSurvivalLevelButtonTapped();
    EXPECT_EQ(SurvivalScreen::reviveLevel, 0);
    EXPECT_TRUE(SurvivalScreen::reviveUsed);
    EXPECT_FALSE(Kinds().contains(Type::revive));

    // Thirty steps of 1 have to reach the limit, so MaxArmy may not grow beyond 30 without more
    // rounds here. The surplus steps must leave the level exactly at the limit.
    for (int i = 0; i < 30; ++i)
        SurvivalScreen::ApplyBoost({.type = Type::army, .index = 1, .step = 1});
    EXPECT_EQ(SurvivalScreen::armyLevel, SurvivalScreen::MaxArmy);
}

TEST_F(SurvivalRunTest, TheSecondOfferDiffersAndEndsWhenOnlyGemsAreLeft) {
    // The argument is the kind that the second offer should avoid. The draw is random, so one try
    // would prove little; it is repeated fifty times.
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(SurvivalScreen::GetRandomBoost(Type::gems).type, Type::gems);
    // With attack and defence at their maximum, gems are all that level 1 has left. The kind to
    // avoid is then returned after all, so a caller still gets a boost but has to expect the same
    // kind twice.
    KvPlayerData::attackSurvival(KvGameGlobals::upgradeMaxAttack);
    KvPlayerData::defenseSurvival(KvGameGlobals::upgradeMaxDefense);
    EXPECT_EQ(Kinds(), std::set{Type::gems});
    EXPECT_EQ(SurvivalScreen::GetRandomBoost(Type::gems).type, Type::gems);
}

TEST_F(SurvivalRunTest, ANewRunDropsWhatTheLastOneHeld) {
    // Level, gems, shield and score are all moved away from their starting values, so that the
    // checks after Init show a reset and not values that never changed.
    KvPlayerData::survivalLevel(8);
    SurvivalScreen::ApplyBoost({.type = Type::gems, .step = 290});
    SurvivalScreen::ApplyBoost({.type = Type::shield, .index = 1, .step = 1});
    KvPlayerData::survivalScore = 60;
    SurvivalScreen::Init();
    EXPECT_EQ(SurvivalScreen::currgemCount, 0);
    EXPECT_EQ(SurvivalScreen::shieldLevel, 0);
    EXPECT_EQ(KvPlayerData::survivalScore, 0);
    EXPECT_EQ(KvPlayerData::survivalLevel(), 1);
    EXPECT_EQ(SurvivalScreen::lastLevel, -1);
}

TEST_F(SurvivalRunTest, ShieldsGrowWithTheirLevelAndLastLongerLater) {
    SurvivalScreen::shieldLevel = 10;
    // BattleInit works out the shields of a battle from the shield level: level 10 gives 4, level
    // 1 gives 1. Both calls pass the same argument, so the difference comes from the level alone.
    SurvivalScreen::BattleInit(7);
    EXPECT_EQ(SurvivalScreen::shields, 4);
    SurvivalScreen::shieldLevel = 1;
    SurvivalScreen::BattleInit(7);
    EXPECT_EQ(SurvivalScreen::shields, 1);
    // The run is still at level 1 here, which gives one second. Levels 10 and 40 both give 2.5, so
    // the time stops growing by level 10.
    EXPECT_FLOAT_EQ(SurvivalScreen::ShieldSeconds(), 1);
    KvPlayerData::survivalLevel(10);
    EXPECT_FLOAT_EQ(SurvivalScreen::ShieldSeconds(), 2.5f);
    KvPlayerData::survivalLevel(40);
    EXPECT_FLOAT_EQ(SurvivalScreen::ShieldSeconds(), 2.5f);
}

} // namespace
} // namespace fortsack
