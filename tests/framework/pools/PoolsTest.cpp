/*
 * Checks that pooled objects are reused, handed out once per return and disposed of at the right
 * time, for lists, for plain values with action callbacks and for node copies made from templates.
 * GenericPool is tested with numbers, so a recorded call shows which object it concerned. The
 * Prefabs tests build a small scene in which PrefabManager parks idle copies below a switched-off
 * child node. Where a test checks that a node is gone, it first runs a frame.
 */
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"
#include "framework/pools/PrefabManager.h"
#include "framework/pools/PrefabPool.h"

#include <gmock/gmock.h>

#include <utility>

namespace fortsack {

/// What a pooled template carries.
class Bush : public Component {};
// Content further down names this component in JSON, as in {"Bush": {}}.
template class Registered<Bush>;

/// A copy that, like an effect cleared away mid-play, goes back to its pool by itself when switched off.
class Homing : public Component {
public:
    static constexpr const char* Path = "Props/Homing";
    void WhenDisabled() override {
        if (!live)
            return;
        // Cleared before the return, because being parked below a switched-off holder can disable
        // the node again. The second call then stops at the check above instead of returning the
        // copy twice.
        live = false;
        // There may be no manager at this moment, in which case the copy is simply left where it
        // is.
        if (PrefabManager* pools = PrefabManager::instance)
            pools->ReturnToPool(Path, &GetNode());
    }
    // Starts off, so that a copy is not sent back until a test has put it into play.
    bool live = false;
};
template class Registered<Homing>;

namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

TEST(CollectionPools, AListGoesBackOnceAndComesOutEmpty) {
    PooledList<int> list = CollectionPools::GetList<int>({1, 2, 3});
    // The address of the lent vector is what tells reuse from a new list further down.
    const std::vector<int>* lent = &*list;
    list.Dispose();
    // The second Dispose must do nothing. Had the list gone back twice, the two Get calls below
    // would share one vector.
    list.Dispose();
    EXPECT_TRUE(list.IsPooled());
    PooledList<int> again = ListPool::Get<int>();
    PooledList<int> other = ListPool::Get<int>();
    EXPECT_EQ(&*again, lent);
    EXPECT_TRUE(again->empty());
    EXPECT_NE(&*other, lent) << "returned once, it is handed out once";
}

// A pool of numbers that records what its actions see.
struct Counted {
    // Declared before the pool, so these members are built first and destroyed last, and the
    // pool's actions find them alive. The actions capture this, so a Counted must stay where it
    // was made.
    std::vector<std::string> calls;
    // Objects are numbered in the order they are made: the first is 1, the second 2.
    int made = 0;
    GenericPool<int> pool{[this] { return ++made; },
                          [this](int n) { calls.push_back("dispose " + std::to_string(n)); },
                          [this](int n) { calls.push_back("pool " + std::to_string(n)); },
                          [this](int n) { calls.push_back("unpool " + std::to_string(n)); }};
};

TEST(GenericPool, ReusesTheLastReturnedObject) {
    Counted counted;
    const int first = counted.pool.Get();
    counted.pool.Get();
    counted.pool.Pool(first);
    EXPECT_EQ(counted.pool.Get(), first);
    // Newly made objects cause no unpool call; the action runs just for the one that is reused.
    EXPECT_THAT(counted.calls, ElementsAre("pool 1", "unpool 1"));
    // Kept in the order of handing out: 1 left the list when it was returned and joined again
    // behind 2.
    EXPECT_THAT(counted.pool.Unpooled(), ElementsAre(2, 1));
}

TEST(GenericPool, RetrievingInReverseMakesTheFirstHandedOutComeBackFirst) {
    for (const bool reverse : {true, false}) {
        Counted counted;
        counted.pool.Get();
        counted.pool.Get();
        counted.pool.Get();
        counted.pool.RetreiveAllUnpooled(reverse);
        // The last one returned comes out first. In reverse the objects go back as 3, 2, 1, so 1
        // is next; otherwise they go back as 1, 2, 3 and 3 is next.
        EXPECT_EQ(counted.pool.Get(), reverse ? 1 : 3);
    }
}

TEST(GenericPool, AnObjectReturnedTwiceIsHandedOutOnce) {
    testing::LogCapture log;
    Counted counted;
    const int object = counted.pool.Get();
    counted.pool.Pool(object);
    counted.pool.Pool(object);
    EXPECT_EQ(counted.pool.IdleCount(), 1u);
    // The first call reuses the idle object and the second has to make a new one. This also
    // empties the idle list, so the stranger below brings the count back to 1.
    EXPECT_NE(counted.pool.Get(), counted.pool.Get());
    counted.pool.Pool(99);
    EXPECT_EQ(counted.pool.IdleCount(), 1u) << "a stranger is logged but taken";
    EXPECT_THAT(log.lines, ElementsAre("error: Pooling an object that is already in the pool",
                                       "error: Pooling an object that was not created from this pool"));
}

TEST(GenericPool, ClearingDisposesOfEverything) {
    Counted counted;
    counted.pool.Get();
    // Object 1 stays out and object 2 goes back, so clearing meets one of each kind.
    counted.pool.Pool(counted.pool.Get());
    counted.calls.clear();
    counted.pool.ClearPool();
    // What is still out is pooled first, then the idle objects are disposed of, last returned
    // first: 1 and then 2.
    EXPECT_THAT(counted.calls, ElementsAre("pool 1", "dispose 1", "dispose 2"));
    EXPECT_TRUE(counted.pool.Unpooled().empty());
    EXPECT_EQ(counted.pool.IdleCount(), 0u);
}

TEST(GenericPool, TrimmingKeepsWhatThePeakNeedsAndDisposesOfTheLongestIdle) {
    Counted counted;
    const int first = counted.pool.Get();
    const int second = counted.pool.Get();
    const int third = counted.pool.Get();
    counted.pool.Pool(first);
    counted.pool.Pool(second);
    counted.pool.Pool(third);
    EXPECT_EQ(counted.pool.PeakUnpooled(), 3u);
    // A trim keeps the peak less what is out now, here 3 - 0 = 3 idle objects, and then starts the
    // next peak from the number still out, here 0.
    counted.pool.TrimToPeak();
    EXPECT_EQ(counted.pool.IdleCount(), 3u) << "the peak so far needs all three";
    EXPECT_EQ(counted.pool.PeakUnpooled(), 0u);

    // A smaller use: one out at the trim, one more at the peak.
    const int kept = counted.pool.Get();
    counted.pool.Pool(counted.pool.Get());
    counted.calls.clear();
    counted.pool.TrimToPeak();
    EXPECT_THAT(counted.calls, ElementsAre("dispose 1")) << "the one returned longest ago goes";
    EXPECT_EQ(counted.pool.IdleCount(), 1u);
    EXPECT_EQ(counted.pool.PeakUnpooled(), 1u) << "what is out now counts for the next peak";
    EXPECT_THAT(counted.pool.Unpooled(), ElementsAre(kept));

    // Two are idle now, the peak is 1 and none is out, so one stays. That trim resets the peak to
    // 0, and the next one disposes of the last object.
    counted.pool.Pool(kept);
    counted.pool.TrimToPeak();
    EXPECT_EQ(counted.pool.IdleCount(), 1u);
    counted.pool.TrimToPeak();
    EXPECT_EQ(counted.pool.IdleCount(), 0u) << "unused since the last trim";
}

TEST(GenericPool, AnObjectHandedBackByItsOwnPoolActionIsTakenOnce) {
    testing::LogCapture log;
    std::vector<int> disposed;
    GenericPool<int>* self = nullptr;
    int made = 0;
    // As a live effect does: parking switches it off, and switched off it goes back, once.
    bool live = true;
    GenericPool<int> pool{[&] { return ++made; }, [&](int n) { disposed.push_back(n); },
                          [&](int n) {
                              // The flag is cleared before the nested Pool call, so the action
                              // does not call itself without end. The nested call takes the
                              // object, and the outer one must neither add it again nor log a
                              // duplicate.
                              if (std::exchange(live, false))
                                  self->Pool(n);
                          }};
    // Must be set before the first Pool call, since the pool action goes through this pointer.
    self = &pool;
    pool.Pool(pool.Get());
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2) << "reused once, so made anew";
    pool.ClearPool();
    // Both objects are out when the pool is cleared. They go back as 1 and 2 and are disposed of
    // in the opposite order.
    EXPECT_THAT(disposed, ElementsAre(2, 1));
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
}

class Prefabs : public ::testing::Test {
protected:
    Prefabs() {
        Content::AddFile("Props/Bush.json", R"({"name": "Bush"})");
        Content::AddFile("Scenes/Play.json", "{}");
        // The scene is loaded before any node is made, so that the nodes have an active scene to
        // belong to.
        Scenes::LoadNow("Play");
        manager = &Node::Create("Pools").Add<PrefabManager>();
    }

    // Dereferences the result of the search, so the holder must exist as soon as the manager has
    // been added.
    Node& Holder() const { return *manager->GetNode().FindChild("PooledObjects"); }

    // Belongs to its node, so it is gone once a test destroys that node.
    PrefabManager* manager;
};

TEST_F(Prefabs, PreparingFillsANewPoolOnly) {
    manager->PreparePool("Props/Bush", 5);
    EXPECT_EQ(Holder().ChildCount(), 5);
    EXPECT_FALSE(Holder().IsActive());
    // The pool exists already, so the larger count is ignored and no copies are added.
    manager->PreparePool("Props/Bush", 10);
    EXPECT_EQ(Holder().ChildCount(), 5);
}

TEST_F(Prefabs, APooledCopyComesBackBelowTheHolder) {
    Node* bush = manager->GetPooledInstance("Props/Bush");
    ASSERT_NE(bush, nullptr);
    // A copy in use sits directly below the manager, outside the switched-off holder.
    EXPECT_EQ(bush->Parent(), &manager->GetNode());
    EXPECT_EQ(bush->name, "Bush");
    manager->ReturnToPool("Props/Bush", bush);
    EXPECT_EQ(bush->Parent(), &Holder());
    EXPECT_TRUE(bush->IsActive()) << "only the holder is off";
    EXPECT_EQ(manager->GetPooledInstance("Props/Bush"), bush);
    // Returning null has to pass quietly.
    manager->ReturnToPool("Props/Bush", nullptr);
}

TEST_F(Prefabs, AMissingTemplateIsLoggedOnceForPoolsAndEveryTimeOtherwise) {
    testing::LogCapture log;
    EXPECT_EQ(manager->GetPooledInstance("Props/None"), nullptr);
    EXPECT_EQ(manager->GetPooledInstance("Props/None"), nullptr);
    // The pool remembers that its template is missing, so the second request is not logged.
    // GetPrefab and GetNewInstance each log again, which makes three lines in all.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(manager->GetPrefab("Props/None"), nullptr);
    EXPECT_EQ(manager->GetNewInstance("Props/None"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("error: Missing prefab:Props/None", "error: Missing prefab:Props/None",
                                       "error: Missing prefab:Props/None"));
}

TEST_F(Prefabs, ANewInstanceIsNobodysToPool) {
    Node* bush = manager->GetNewInstance("Props/Bush");
    ASSERT_NE(bush, nullptr);
    EXPECT_EQ(bush->Parent(), &Scenes::Active().Root());
    // GetPrefab gives the shared template itself, not a copy of it.
    EXPECT_EQ(manager->GetPrefab("Props/Bush"), Content::FindTemplate("Props/Bush"));
}

TEST_F(Prefabs, ATemplateThatTheCacheLetsGoIsBuiltAgainAndOneAPoolDrawsFromIsKept) {
    // A Ref turns empty when its node is destroyed, which a plain pointer could not show.
    const Ref<const Node> first = manager->GetPrefab("Props/Bush");
    // Goes past the manager, which has to notice that the template it looked up before is gone and
    // fetch it again.
    Content::ReleaseTemplate("Props/Bush");
    ASSERT_EQ(first.Get(), nullptr);
    const Node* again = manager->GetPrefab("Props/Bush");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, Content::FindTemplate("Props/Bush"));
    EXPECT_EQ(manager->GetNewInstance("Props/Bush")->name, "Bush");

    manager->ReleasePrefab("Props/Bush");
    EXPECT_EQ(Content::FindTemplate("Props/Bush")->name, "Bush");
    // From here on a pool draws on the template, and that is why the next ReleasePrefab must leave
    // it alone.
    manager->PreparePool("Props/Bush", 1);
    const Ref<const Node> pooled = manager->GetPrefab("Props/Bush");
    manager->ReleasePrefab("Props/Bush");
    EXPECT_NE(pooled.Get(), nullptr) << "a pool draws from it";
    Content::ReleaseTemplate("Props/Bush");
    // Served by the idle copy, so no template is needed yet. The next request finds the pool empty
    // and has to build the template again first.
    EXPECT_NE(manager->GetPooledInstance("Props/Bush"), nullptr);
    Node* made = manager->GetPooledInstance("Props/Bush");
    ASSERT_NE(made, nullptr) << "a copy beyond the idle one, from the template built again";
    EXPECT_EQ(made->name, "Bush");
}

TEST_F(Prefabs, ASecondManagerGoesAndTheFirstDestroysItsCopies) {
    Node* bush = manager->GetPooledInstance("Props/Bush");
    // Moved out from under the manager, so it cannot vanish merely as a child of the destroyed
    // node; the manager has to destroy it itself.
    bush->SetParent(nullptr);
    Node::Create("Second").Add<PrefabManager>();
    RunFrames(1);
    EXPECT_EQ(Scenes::Active().Root().FindChild("Second"), nullptr);
    EXPECT_EQ(PrefabManager::instance.Get(), manager);
    const Ref<Node> handedOut = bush;
    manager->GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(handedOut.Get(), nullptr) << "handed out or not, the pool's copies go with it";
}

TEST_F(Prefabs, ACopyThatReturnsItselfWhenSwitchedOffGoesOnceWithTheManager) {
    Content::AddFile("Props/Homing.json", R"({"Homing": {}})");
    Node* copy = manager->GetPooledInstance(Homing::Path);
    ASSERT_NE(copy, nullptr);
    // Switched off during the teardown, a live copy tries to return itself to the very pool that
    // is being cleared. It must go without an error line about a second return.
    copy->Get<Homing>().live = true;
    copy->SetParent(nullptr); // out in the level, as a spray lies with the bushes
    const Ref<Node> handedOut = copy;
    testing::LogCapture log;
    manager->GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(handedOut.Get(), nullptr);
    EXPECT_THAT(log.lines, ::testing::IsEmpty());
}

TEST_F(Prefabs, APrefabPoolSwitchesCopiesOnAndOffAndRefusesStrangers) {
    Content::AddFile("Props/Shrub.json", R"({"Bush": {}})");
    const Bush& prefab = Content::LoadTemplate("Props/Shrub").Get<Bush>();
    PrefabPool<Bush> pool;
    Bush& first = pool.Get(prefab);
    EXPECT_TRUE(first.GetNode().IsActiveInHierarchy());
    // This pool switches the copy's own node off, whereas PrefabManager leaves it on below a
    // switched-off holder.
    pool.Put(first);
    EXPECT_FALSE(first.GetNode().IsActive());
    EXPECT_EQ(&pool.Get(prefab), &first);
    Bush& stranger = Node::Create("Stranger").Add<Bush>();
    // The refusal has to come before the node is touched, so the stranger is still active
    // afterwards.
    EXPECT_THROW(pool.Put(stranger), std::out_of_range);
    EXPECT_TRUE(stranger.GetNode().IsActive()) << "nothing changed";
    const Ref<Bush> kept = first;
    pool.Clear();
    RunFrames(1);
    EXPECT_EQ(kept.Get(), nullptr);
}

} // namespace
} // namespace fortsack
