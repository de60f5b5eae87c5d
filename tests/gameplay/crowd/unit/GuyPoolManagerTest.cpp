/*
 * Checks how units and their looks are pooled: handed out, parked, reset on reuse, trimmed between
 * levels and dropped when memory runs low. Units come either straight from the manager or through
 * the level, whose removal and clearing give them back to the pool. A pool belongs to a template,
 * and the idle counts cover only what is parked, not what is out. The Ref handles become empty
 * when a node is destroyed, which is how a test tells destroyed from parked.
 */
#include "gameplay/crowd/unit/GuyPoolManager.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/LogCapture.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/unit/AppearanceScript.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using testing::RunFrames;
using ::testing::StartsWith;

class Pools : public testing::UnitWorld {};

TEST_F(Pools, UnitAndModelContentIsSound) {
    std::vector<std::string> problems;
    // Checks all content but keeps only the problems of units and models, so faults elsewhere do
    // not fail this test.
    for (const std::string& problem : Content::CheckAll())
        if (problem.starts_with("content/Units") || problem.starts_with("content/Models"))
            problems.push_back(problem);
    EXPECT_THAT(problems, IsEmpty());
    std::vector<std::string> paths = {"Units/GoodGuy", "Units/LargeKnight", "Units/GoodArcher",
                                      "Units/GoodHero"};
    // Eight themes with three enemies each, plus the four good units, make 28 templates.
    for (const std::string theme :
         {"Basic", "Desert", "Viking", "Snowy", "Plastic", "Nice", "Pointy", "Golden"})
        for (const char* enemy : {"/BadGuy", "/BadArcherGuy", "/BadBoss"})
            paths.push_back("Units/" + theme + enemy);
    for (const std::string& path : paths) {
        // Goes through the pool like a real spawn, so a broken template shows up as a null unit or
        // a missing look, reported with its path.
        GuyController* guy = GuyPoolManager::Instance().Get(path);
        ASSERT_NE(guy, nullptr) << path;
        guy->SetLevels();
        guy->ResetGuy();
        ASSERT_NE(guy->currentAppearance.Get(), nullptr) << path;
        EXPECT_TRUE(guy->currentAppearance->head) << path;
    }
}

TEST_F(Pools, ReusesParkedUnitsAndRestoresWhatTheTemplateSays) {
    const Node& knight = Content::LoadTemplate("Units/LargeKnight");
    GuyController* first = GuyPoolManager::Instance().Get(knight);
    // The first unit is still out, so the pool has to build another one.
    GuyController* second = GuyPoolManager::Instance().Get(knight);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetNode().name, "LargeKnight-Instance");
    EXPECT_EQ(second->GetNode().name, "LargeKnight-Instance");
    EXPECT_EQ(first->GetNode().Parent(), world->guysParentNode.Get());

    // A life on the top floor of a pyramid, as something other than a knight.
    first->GetNode().SetLayer(LayerNumber::GuyFloor2);
    // Layer and flag are both changed on purpose: on reuse the unit must be back on the Guy layer
    // and a large knight again.
    first->isLargeKnight = false;
    GuyPoolManager::Instance().Return(*first);
    EXPECT_FALSE(first->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(first->IsDead()) << "parking marks a unit dead";
    // Only the first knight was returned; the second is out and does not count as idle.
    EXPECT_EQ(GuyPoolManager::Instance().IdleCount(knight), 1u);

    GuyController* again = GuyPoolManager::Instance().Get(knight);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetNode().Layer(), LayerNumber::Guy);
    EXPECT_TRUE(again->isLargeKnight);
}

TEST_F(Pools, RefusesToTakeBackWhatItDidNotHandOut) {
    GuyController& guy = Good({0, 0, 0});
    testing::LogCapture log;
    level->RemoveGuy(guy);
    // Removing the unit from the level has already parked it. Taking it back again would list it
    // twice, and the pool could then hand the same unit to two owners, so the idle count must stay
    // at 1.
    GuyPoolManager::Instance().Return(guy);
    EXPECT_THAT(log.lines, Contains("error: Tried to return a Guy that was not currently unpooled"));
    EXPECT_EQ(GuyPoolManager::Instance().IdleCount(Content::LoadTemplate("Units/GoodGuy")), 1u);

    // An unknown path gives null and a logged error, so a caller has to check the result.
    EXPECT_EQ(GuyPoolManager::Instance().Get("Units/NoSuchUnit"), nullptr);
    EXPECT_THAT(log.lines, Contains("error: Could not load prefab: Units/NoSuchUnit"));
}

TEST_F(Pools, FindsTheUnitOfAColliderAndNothingForOthers) {
    GuyController& guy = Good({0, 0, 0});
    Node& wall = Node::Create("Wall");
    const Collider& obstacle = wall.Add<BoxCollider>();
    EXPECT_EQ(GuyPoolManager::Instance().GetGuyForCollider(&guy.GetNode().Get<CircleCollider>()), &guy);
    EXPECT_EQ(GuyPoolManager::Instance().GetGuyForCollider(&obstacle), nullptr);
}

TEST_F(Pools, SwapsLooksThroughTheirOwnPools) {
    GuyController& guy = Good({0, 0, 0});
    // Kept in a raw pointer because the swap clears the unit's own reference to its rounded look.
    AppearanceScript* cute = guy.cuteAppearance;
    ASSERT_NE(cute, nullptr);
    // False asks for the boxy look and true for the rounded one. The old look is parked, not
    // destroyed, and the new one hangs from the unit's anchor.
    AppearanceScript* boxy = GuyPoolManager::Instance().GetAppearance(guy, false);
    ASSERT_NE(boxy, nullptr);
    EXPECT_EQ(guy.cuteAppearance.Get(), nullptr);
    EXPECT_EQ(boxy->GetNode().Parent(), guy.AppearanceAnchor());
    EXPECT_FALSE(cute->GetNode().IsActiveInHierarchy()) << "back in its pool";

    GuyController& other = Good({1, 0, 0});
    EXPECT_EQ(other.cuteAppearance.Get(), cute) << "the parked rounded look is reused";
}

TEST_F(Pools, EachLevelKeepsOnlyWhatTheLastOneNeeded) {
    GuyPoolManager& pools = GuyPoolManager::Instance();
    const Node& goodTemplate = Content::LoadTemplate("Units/GoodGuy");
    const Node& badTemplate = Content::LoadTemplate("Units/Basic/BadGuy");
    // Plays one level: places the units, swaps their looks if asked, clears them into the pools
    // and trims. Clearing comes before the trim, because units that are still out are not touched
    // by it.
    const auto play = [&](int good, int bad, bool boxy = false) {
        for (int i = 0; i < good; ++i) {
            GuyController& guy = Good({static_cast<float>(i), 0, 0});
            if (boxy)
                pools.GetAppearance(guy, false);
        }
        for (int i = 0; i < bad; ++i)
            Bad({static_cast<float>(i), 2, 0});
        level->ClearLevel();
        pools.TrimToLastLevel();
    };

    play(3, 2, true);
    EXPECT_EQ(pools.IdleCount(goodTemplate), 3u);
    EXPECT_EQ(pools.IdleLookCount(goodTemplate, false), 3u);
    // This enemy is taken out after the trim, so it counts towards the next level. That is why the
    // next trim still keeps one enemy although play places none.
    const Ref<Node> oneBad = level->AddBadGuy({0, 2, 0})->GetNode();
    const Collider* badCollider = oneBad->Find<Collider>();
    level->ClearLevel();

    // A smaller level of another theme: the good pool shrinks, the boxy looks go, one enemy was out.
    play(1, 0);
    EXPECT_EQ(pools.IdleCount(goodTemplate), 1u);
    EXPECT_EQ(pools.IdleLookCount(goodTemplate, true), 1u);
    EXPECT_EQ(pools.IdleLookCount(goodTemplate, false), 0u);
    EXPECT_EQ(pools.IdleCount(badTemplate), 1u);
    // No enemy was out since the last trim, so the need is zero and the whole pool goes, not just
    // its spare units.
    play(1, 0);
    EXPECT_FALSE(pools.HasPool(badTemplate));
    // The pool is gone at once, but its nodes are checked only after a frame has run.
    RunFrames(1);
    EXPECT_FALSE(oneBad) << "destroyed with its pool";
    // The address of the destroyed collider must not lead to a unit any more, so its entry has to
    // go along with the pool.
    EXPECT_EQ(pools.GetGuyForCollider(badCollider), nullptr);

    // Units still out are never touched, and a template used again gets a pool again.
    GuyController& out = Good({0, 0, 0});
    GuyController& back = Bad({0, 2, 0});
    pools.TrimToLastLevel();
    level->RemoveGuy(back);
    // The enemy was out during this round and is parked by now, so one is needed and one is kept.
    // The good unit is still out, which leaves its pool with nothing idle.
    pools.TrimToLastLevel();
    EXPECT_TRUE(out.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(pools.GetGuyForCollider(out.GetNode().Find<Collider>()), &out);
    EXPECT_EQ(pools.IdleCount(goodTemplate), 0u);
    EXPECT_EQ(pools.IdleCount(badTemplate), 1u);
}

TEST_F(Pools, LowMemoryEmptiesOnlyPoolsLongIdleWithNothingOut) {
    const Node& goodTemplate = Content::LoadTemplate("Units/GoodGuy");
    const Node& badTemplate = Content::LoadTemplate("Units/Basic/BadGuy");
    GuyController& good = Good({0, 0, 0});
    Bad({1, 0, 0});
    GuyController& parked = Bad({2, 0, 0});
    level->RemoveGuy(good);
    level->RemoveGuy(parked);
    // Watches the parked unit's node, to tell whether the pool destroyed it or merely lost count
    // of it.
    const Ref<Node> parkedGood = &good.GetNode();

    // The checks at 31 s and 29 s bracket the idle time after which a pool may be emptied.
    RunFrames(31 * 60);
    Device::lowMemory();
    RunFrames(1);
    EXPECT_EQ(GuyPoolManager::Instance().IdleCount(goodTemplate), 0u);
    EXPECT_FALSE(parkedGood) << "destroyed";
    // This pool was idle just as long, yet it also keeps its parked enemy, because a unit that is
    // out protects the whole pool.
    EXPECT_EQ(GuyPoolManager::Instance().IdleCount(badTemplate), 1u) << "one enemy is still out";
    EXPECT_EQ(GuyPoolManager::Instance().GetGuyForCollider(nullptr), nullptr);

    // Touched 29 s ago: kept.
    GuyController& fresh = Good({0, 0, 0});
    // Handing out and returning a unit both count as use, so the pool's idle time starts afresh
    // here.
    level->RemoveGuy(fresh);
    RunFrames(29 * 60);
    Device::lowMemory();
    EXPECT_EQ(GuyPoolManager::Instance().IdleCount(goodTemplate), 1u);
}

} // namespace
} // namespace fortsack
