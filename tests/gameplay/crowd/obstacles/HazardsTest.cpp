/*
 * Checks the obstacles that take units out of the crowd: lava, holes and the numbered block. Lava
 * and holes are tried with units that stand or run into them, while the block is mostly fed
 * hand-made contacts so that its queue fills in a known order. The block then works through that
 * queue on a timer, lowering its label with each unit, and switches its node off when the count is
 * used up.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/ui/WorldText.h"
#include "gameplay/crowd/obstacles/DeathZone.h"
#include "gameplay/crowd/obstacles/HoleScript.h"
#include "gameplay/crowd/obstacles/NumberedBlock.h"
#include "gameplay/crowd/obstacles/ObstacleWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace fortsack {
namespace {

using testing::RunFrames;

class Hazards : public testing::ObstacleWorld {};

TEST_F(Hazards, LavaKillsGoodUnitsAndEnemiesOnlyWhenSoAuthored) {
    Content::AddFile("Tests/HotLava.json",
                     R"({"extends": "Level/Obstacles/Lava", "with": {"enemies": true}})");
    struct Case {
        const char* lava;
        bool badDies;
    };
    for (const Case c : {Case{"Level/Obstacles/Lava", false}, {"Tests/HotLava", true}}) {
        Node& lava = Place(c.lava, {0, 20, 0});
        GuyController& good = Good({-0.4f, 20, 0});
        GuyController& bad = Bad({0.4f, 20, 0});
        RunFrames(3);
        EXPECT_TRUE(good.IsDead()) << c.lava;
        EXPECT_EQ(bad.IsDead(), c.badDies) << c.lava;
        // Both rounds use the same spot, so the enemy and the lava of the first must go before the
        // second. Otherwise the old lava could kill the next good unit and hide a failure of the
        // new one.
        bad.RemoveGuy();
        lava.Destroy();
        RunFrames(1);
    }
}

TEST_F(Hazards, AHoleShrinksItsTriggerInsideTheRim) {
    Node& round = Place("Level/Obstacles/Hole", {0, 20, 0});
    round.SetLocalScale(2);
    Node& square = Place("Level/Obstacles/SquareHole", {3, 20, 0});
    square.SetLocalScale({2, 3, 1});
    RunFrames(1);
    // The sizes are local, and fit a margin of 0.15 in world units on each side: 0.5 - 0.15 / 2 =
    // 0.425 for the round hole, 1 - 0.3 / 2 = 0.85 and 1 - 0.3 / 3 = 0.9 for the square one. The
    // scales are therefore set before the frame runs.
    EXPECT_NEAR(round.Get<CircleCollider>().Radius(), 0.425f, 1e-6f);
    EXPECT_EQ(round.Get<HoleScript>().circle.Get(), &round.Get<CircleCollider>());
    EXPECT_NEAR(square.Get<BoxCollider>().Size().x, 0.85f, 1e-6f);
    EXPECT_NEAR(square.Get<BoxCollider>().Size().y, 0.9f, 1e-6f);
    EXPECT_EQ(round.tag, "Hole");
}

TEST_F(Hazards, AUnitThatStepsIntoAHoleFallsAndDiesAfterTheDelay) {
    Place("Level/Obstacles/Hole", {0, 1, 0});
    GuyController& guy = Good({0, 0, 0});
    RunFrames(60);
    EXPECT_TRUE(guy.InHole);
    EXPECT_FALSE(guy.IsDead()) << "still falling";
    RunFrames(180);
    EXPECT_TRUE(guy.IsDead());
}

class Block : public Hazards {
protected:
    NumberedBlock& Make(int count) {
        // The raw text stops right after "count": and the last literal closes both objects, so
        // Make(3) ends in {"count": 3}}.
        Content::AddFile("Tests/Block.json",
                         R"({"extends": "Level/Obstacles/CountBlock", "with": {"count": )" +
                             std::to_string(count) + "}}");
        return Place("Tests/Block", {0, 30, 0}).Get<NumberedBlock>();
    }

    static std::string Shown(NumberedBlock& block) {
        return block.GetNode().FindChild("Count")->Get<WorldText>().GetText();
    }
};

TEST_F(Block, ItTakesItsCountOneAtATimeThenVanishes) {
    NumberedBlock& block = Make(3);
    std::vector<GuyController*> guys;
    for (int i = 0; i < 5; ++i)
        guys.push_back(&Good({-2 + i * 0.5f, 0, 0}));
    RunFrames(1);
    EXPECT_EQ(Shown(block), "3");
    for (GuyController* guy : guys)
        block.CollisionEnter(ContactWith(*guy));
    // A second bump keeps the unit's one place in the queue.
    block.CollisionEnter(ContactWith(*guys[0]));
    // Five units wait although the count is 3: the queue takes everyone who touches, and the count
    // only limits how many are taken.
    EXPECT_EQ(block.Waiting(), 5);

    const auto dead = [&] {
        return std::count_if(guys.begin(), guys.end(), [](auto* g) { return g->IsDead(); });
    };
    // One every 0.15 seconds: nine frames each at 60 Hz.
    RunFrames(9);
    EXPECT_EQ(dead(), 1);
    EXPECT_EQ(Shown(block), "2");
    EXPECT_TRUE(guys[0]->IsDead());
    RunFrames(9);
    EXPECT_EQ(dead(), 2);
    RunFrames(9);
    EXPECT_EQ(dead(), 3);
    EXPECT_EQ(Shown(block), "0");
    EXPECT_FALSE(block.GetNode().IsActive());
    RunFrames(30);
    EXPECT_EQ(dead(), 3) << "the last two go on";
}

TEST_F(Block, AUnitRunningIntoItIsTaken) {
    NumberedBlock& block = Make(2);
    block.GetNode().SetPosition({0, 1.5f, 0});
    GuyController& guy = Good({0, 0, 0});
    RunFrames(90);
    EXPECT_TRUE(guy.IsDead());
    EXPECT_EQ(Shown(block), "1");
}

TEST_F(Block, AUnitThatDiesElsewhereLosesItsPlaceAndACountOfZeroStillTakesOne) {
    NumberedBlock& block = Make(0);
    GuyController& first = Good({-1, 0, 0});
    GuyController& second = Good({1, 0, 0});
    block.CollisionEnter(ContactWith(first));
    block.CollisionEnter(ContactWith(second));
    first.Die(false, true);
    // Ten frames cover one turn of nine but not two. If the dead unit kept its place, the second
    // would still be alive here.
    RunFrames(10);
    EXPECT_TRUE(second.IsDead());
    // The count drops before it is compared, so a block of 0 takes one unit, reaches -1 and
    // vanishes.
    EXPECT_EQ(Shown(block), "-1");
    EXPECT_FALSE(block.GetNode().IsActive());
}

} // namespace
} // namespace fortsack
