/*
 * Checks the hero versions of the powers: how many attacks they get, when they strike and what
 * happens once the hero is dead. Make registers a fresh record, sets its level and asks it for a
 * power. A test then calls OnPowerEnabled with the enemies, which sets the budget, and Tick to
 * attack. Results are read from the remaining attacks, the units' health and the effects found in
 * the world.
 */
#include "gameplay/level/powers/HeroPowers.h"

#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/powers/BoulderScript.h"
#include "gameplay/level/powers/PowerData.h"
#include "gameplay/level/powers/PowerEffects.h"

namespace fortsack {
namespace {

using testing::RunFrames;

// The heroes' powers on the game's own units and effect templates, with tuning of the test's own: the
// default hero record, a tick every frame and a lightning cool-down of a second.
class HeroPowers : public testing::UnitWorld {
protected:
    // The counter gives each call its own path and power name, so two powers of one type never
    // share a record or its level.
    std::unique_ptr<Power> Make(const char* type, int level = 1) {
        static int files = 0;
        const std::string name = "Hero" + std::to_string(++files);
        Content::AddFile("Test/" + name + ".json",
                         std::string(R"({"type": "PowerData", "powerName": ")") + name +
                             R"(", "powerType": ")" + type +
                             R"(", "coolDown": 1, "rateRange": [0, 0], "enemiesHitPercentage": 1,
                                "initialCost": 100})");
        _data.push_back(Content::Load<PowerData>("Test/" + name));
        _data.back()->CurrentLevel(level);
        return _data.back()->GetPower(true);
    }

    template <class T>
    std::vector<T*> Effects() const {
        return world->bushParentNode->AllInChildren<T>(Search::All);
    }

private:
    // The records are held for the whole test, so each one outlives the powers made from it.
    std::vector<std::shared_ptr<PowerData>> _data;
};

TEST_F(HeroPowers, TheBudgetFollowsTheLevelNotTheBattleAndEndsWithTheHero) {
    GuyController& hero = Good({0, 0, 0}, GoodGuyType::GoodHero);
    std::vector<GuyController*> few, many;
    // Forty enemies stand in ten columns 0.2 apart. The first four go to few and the other 36 to
    // many, which then gets the four as well.
    for (int i = 0; i < 40; ++i)
        (i < 4 ? few : many).push_back(&Bad({0.2f * static_cast<float>(i % 10), 2, 0}));
    many.insert(many.end(), few.begin(), few.end());
    std::unique_ptr<Power> ice = Make("ice");
    ice->OnPowerEnabled(few);
    EXPECT_EQ(ice->RemainingAttacks(), 2);
    ice->OnPowerEnabled(many);
    EXPECT_EQ(ice->RemainingAttacks(), 2) << "forty enemies give what four give";
    EXPECT_EQ(Make("ice", 12)->CurrentDamageMultiplier(), 3.2f);

    std::unique_ptr<Power> earth = Make("earth", 12);
    earth->OnPowerEnabled(many);
    // At level 12 the budget is 3, against 2 at level 1: it grows with the level, while the number
    // of enemies makes no difference.
    EXPECT_EQ(earth->RemainingAttacks(), 3);
    earth->Tick();
    EXPECT_EQ(earth->RemainingAttacks(), 2);
    EXPECT_EQ(Effects<BoulderScript>().size(), 1u);
    hero.Die(false, true);
    RunFrames(2);
    earth->Tick();
    // The tick neither spends an attack nor adds a boulder. The one still counted below is from
    // the throw made before the hero died.
    EXPECT_EQ(earth->RemainingAttacks(), 2) << "a fallen hero throws nothing";
    EXPECT_EQ(Effects<BoulderScript>().size(), 1u);
}

TEST_F(HeroPowers, LightningWaitsOutItsCoolDownThenTakesTheHerosShareOfABoss) {
    Good({0, 0, 0}, GoodGuyType::GoodHero);
    // Beside the hero's way up the track, out of its reach: only the bolt touches the boss.
    GuyController& boss = Boss({2.5f, 2, 0});
    const float full = boss.Health();
    std::unique_ptr<Power> lightning = Make("lightning", 5);
    lightning->OnPowerEnabled({&boss});
    lightning->Tick();
    EXPECT_EQ(boss.Health(), full) << "the first bolt waits out the cool-down";
    // The wait has to outlast the coolDown of 1 in Make's record, so the next tick is free to
    // strike.
    RunFrames(65);
    lightning->Tick();
    // The share is taken from the maximum health, not from what is left. At level 5 it is an
    // eighth.
    EXPECT_NEAR(boss.Health(), full - 0.125f * boss.scaledMaxHealth, 0.001f);
    EXPECT_EQ(Effects<LightningScript>().size(), 1u);
}

TEST_F(HeroPowers, FireAndRainNeedALivingHeroButTheBudgetIsSetAnyway) {
    GuyController& hero = Good({0, 0, 0}, GoodGuyType::GoodHero);
    GuyController& enemy = Bad({0, 2, 0});
    std::unique_ptr<Power> fire = Make("fire");
    fire->OnPowerEnabled({&enemy});
    // The aura is there as soon as the power is enabled, with no tick. It hangs under the hero's
    // node, so Effects, which searches bushParentNode, isn't used to find it.
    EXPECT_EQ(hero.GetNode().AllInChildren<FireScript>().size(), 1u) << "the aura rides on the hero";

    hero.Die(false, true);
    RunFrames(2);
    fire = Make("fire");
    fire->OnPowerEnabled({&enemy});
    EXPECT_EQ(fire->RemainingAttacks(), 2);
    std::unique_ptr<Power> water = Make("water");
    water->OnPowerEnabled({&enemy});
    EXPECT_EQ(water->RemainingAttacks(), 2);
    EXPECT_TRUE(Effects<WaterScript>().empty()) << "no rain without its hero";
    EXPECT_TRUE(Effects<FireScript>().empty());
    // With the hero dead, a tick must not convert the enemy, although the budget still shows two
    // attacks.
    water->Tick();
    EXPECT_FALSE(enemy.IsConverting());
}

} // namespace
} // namespace fortsack
