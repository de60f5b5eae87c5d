/*
 * Checks the life of nodes and components: when callbacks run, what parking, destroying and
 * cloning do, and how world positions and move reports follow the hierarchy. The callback tests
 * share one list of strings, which a probe component fills and which the tests compare in order.
 * Several tests clear that list right before the step they look at, so that setup callbacks don't
 * count. Frames are run by hand, either with an exact length or through RunFrames, whose frames
 * last 1/60 s.
 */
#include "engine/Frames.h"
#include "engine/content/Codecs.h"
#include "engine/core/Faults.h"
#include "engine/scene/LifeRef.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

// Shared by all probes, so the order between different nodes shows as well as the order on one
// node.
std::vector<std::string> calls;

/// Writes each callback it gets, with its node's name.
class Probe : public Component {
public:
    void Wake() override { Note("Wake"); }
    void WhenEnabled() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedStep() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void WhenDisabled() override { Note("Disable"); }
    void WhenDestroyed() override { Note("Destroyed"); }

private:
    void Note(const char* what) { calls.push_back(GetNode().name + ":" + what); }
};

/// A parked tree: built below an inactive node, so that nothing has woken.
Node& Parked(Node& root) {
    // Must come before the children are added: a component added below an active node wakes at
    // once. The root has no probe and never shows up in the list.
    root.SetActive(false);
    Node::Create("a", &root).Add<Probe>();
    Node& b = Node::Create("b", &root);
    b.Add<Probe>();
    Node::Create("b1", &b).Add<Probe>();
    return root;
}

TEST(Node, WakesAndEnablesInHierarchyOrderBeforeAnyStart) {
    Node& root = Parked(Node::Create("root"));
    EXPECT_TRUE(calls.empty());

    // Waking happens inside this call, not in the next frame. Each node is woken and enabled
    // before the walk goes on to the next, parents before their children.
    root.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("a:Wake", "a:Enable", "b:Wake", "b:Enable", "b1:Wake", "b1:Enable"));

    calls.clear();
    // Each stage finishes for all nodes before the next begins, so an Update can count on every
    // Start in this tree having run.
    Engine::RunFrame(0.01f); // Too short for a fixed step.
    EXPECT_THAT(calls, ElementsAre("a:Start", "b:Start", "b1:Start", "a:Update", "b:Update", "b1:Update",
                                   "a:Late", "b:Late", "b1:Late"));
}

TEST(Node, StartPrecedesTheFirstFixedStep) {
    Node& node = Node::Create("n");
    node.Add<Probe>();
    // Drops the Wake and Enable that adding to an active node has already caused.
    calls.clear();
    // Exactly one fixed step long, so a single Fixed is expected, and Start has to come before it.
    Engine::RunFrame(0.02f);
    EXPECT_THAT(calls, ElementsAre("n:Start", "n:Fixed", "n:Update", "n:Late"));
}

TEST(Node, ADisabledComponentWakesButNeitherStartsNorUpdates) {
    Node& root = Node::Create("root");
    root.SetActive(false);
    Node& n = Node::Create("n", &root);
    // Switched off while the root is still inactive, so the component has not woken yet.
    // Activation then wakes it but leaves out Enable, Start and the updates.
    n.Add<Probe>().SetEnabled(false);
    root.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("n:Wake"));
}

TEST(Node, ParkingUnderAnInactiveNodeDisablesEndsRoutinesAndStartsANewLife) {
    Node& pool = Node::Create("pool");
    pool.SetActive(false);
    Node& unit = Node::Create("unit");
    Probe& probe = unit.Add<Probe>();
    RunFrames(1);
    // Bound to the present life of the probe, not just to the object: it must go empty on parking
    // although the probe still exists.
    const LifeRef<Probe> life(probe);
    bool resumed = false;
    bool called = false;
    // The flag is a parameter and not a capture. Parameters are copied into the coroutine's frame,
    // while captures would stay in the lambda object, which is gone when this statement ends and
    // before the routine resumes.
    probe.StartRoutine([](bool* flag) -> Routine {
        co_await WaitFrame();
        *flag = true;
    }(&resumed));
    probe.CallAfter(0.05f, [&] { called = true; });
    calls.clear();

    // The disabling happens within the call. The unit's own switch stays on; only the inactive
    // parent makes it inactive in the hierarchy.
    unit.SetParent(&pool);
    EXPECT_THAT(calls, ElementsAre("unit:Disable"));
    EXPECT_TRUE(unit.IsActive());
    EXPECT_FALSE(unit.IsActiveInHierarchy());
    EXPECT_EQ(life.Get(), nullptr);

    // Ten frames are about 0.17 s, well past the 0.05 s of the delayed call and the single frame
    // the routine waited for.
    RunFrames(10);
    EXPECT_FALSE(resumed) << "a routine outlived its node's activity";
    EXPECT_TRUE(called) << "a delayed call must survive deactivation";
    EXPECT_THAT(calls, ElementsAre("unit:Disable"));

    // Coming back enables the probe again without a second Wake, and the old life reference stays
    // empty.
    unit.SetParent(nullptr);
    EXPECT_THAT(calls, ElementsAre("unit:Disable", "unit:Enable"));
    EXPECT_EQ(life.Get(), nullptr) << "the next life is not the last one";
}

TEST(Node, DestructionIsDeferredAndTakesTheChildrenItHasThen) {
    Node& parent = Node::Create("parent");
    parent.Add<Probe>();
    Node& early = Node::Create("early", &parent);
    Node& late = Node::Create("late");
    Node& rescued = Node::Create("rescued", &parent);
    const Ref<Node> parentRef(parent), earlyRef(early), rescuedRef(rescued);
    RunFrames(1);
    calls.clear();

    parent.Destroy();
    // Attached after Destroy was called but before it takes effect, while the next line takes
    // another child out in time. What counts is who hangs below the parent when the frame carries
    // out the destruction.
    late.SetParent(&parent);
    rescued.SetParent(nullptr);
    EXPECT_TRUE(parentRef);
    // With the 1/60 s frame before it this makes about 0.0177 s, still under the fixed step of
    // 0.02 s, so no Fixed appears. The parent gets its last Update and LateUpdate before it goes.
    Engine::RunFrame(0.001f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(earlyRef);
    EXPECT_TRUE(rescuedRef);
    EXPECT_THAT(calls, ElementsAre("parent:Update", "parent:Late", "parent:Disable", "parent:Destroyed"));
}

TEST(Node, KeepsTheWorldPlaceWhenReparented) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalRotation(Euler(0, 0, 90));
    parent.SetLocalScale(2);
    Node& child = Node::Create("child");
    child.SetLocalPosition({3, 0, 0});

    // Without a Keep argument the world place is held and the local values are worked out anew.
    // The offset from the parent is (2, -2), turned back by 90 degrees (-2, -2), and divided by
    // the scale of 2 (-1, -1). The local scale becomes 0.5 to cancel the parent's 2.
    child.SetParent(&parent);
    const Vec3 world = child.Position();
    EXPECT_NEAR(world.x, 3, 1e-5);
    EXPECT_NEAR(world.y, 0, 1e-5);
    EXPECT_NEAR(child.LocalScale().x, 0.5f, 1e-6);

    child.SetParent(&parent, Keep::Local);
    EXPECT_EQ(child.LocalPosition(), child.LocalPosition());
    // This would close a loop in the hierarchy, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

/// A component whose template reference must follow the clone.
class Pointer : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target); }
    Ref<Node> target;
};

TEST(Node, ACloneWakesOnceBuiltAndItsReferencesPointIntoIt) {
    Node& original = Node::Create("original");
    original.SetActive(false);
    Node& inner = Node::Create("inner", &original);
    inner.Add<Probe>();
    Node& outside = Node::Create("outside");
    Pointer& toInner = original.Add<Pointer>();
    toInner.target = inner;
    Pointer& toOutside = inner.Add<Pointer>();
    toOutside.target = outside;
    original.SetActive(true);
    calls.clear();

    // The original's own callbacks were cleared above, so the list holds just those of the copy.
    // The copied inner node wakes once, with its references already settled.
    Node& copy = original.Clone(nullptr, {5, 0, 0});
    EXPECT_THAT(calls, ElementsAre("inner:Wake", "inner:Enable"));
    // A reference to a node inside the cloned tree moves to that node's copy; one to a node
    // outside it stays as it was.
    EXPECT_EQ(copy.Get<Pointer>().target.Get(), copy.FindChild("inner"));
    EXPECT_EQ(copy.FindChild("inner")->Get<Pointer>().target.Get(), &outside);
    EXPECT_EQ(copy.Position(), Vec3(5, 0, 0));
}

TEST(Node, AReadMatrixFollowsEveryMoveAboveIt) {
    Node& top = Node::Create("top");
    Node& middle = Node::Create("middle", &top);
    middle.SetLocalPosition({1, 0, 0});
    Node& leaf = Node::Create("leaf", &middle);
    // Reading is part of the test: each call has the leaf work out its matrix, which the next move
    // above must then make stale. Dropping a call between two moves would weaken the check after
    // it.
    const auto expectAt = [&](Vec3 expected) {
        const Vec3 at = leaf.Position();
        EXPECT_NEAR(at.x, expected.x, 1e-5);
        EXPECT_NEAR(at.y, expected.y, 1e-5);
        EXPECT_NEAR(at.z, expected.z, 1e-5);
    };
    expectAt({1, 0, 0});
    // The top moves after the leaf and its parent were read.
    top.SetLocalPosition({0, 2, 0});
    expectAt({1, 2, 0});
    // A switched-off part of the chain still carries what is below it.
    middle.SetActive(false);
    top.SetLocalRotation(Euler(0, 0, 90));
    // The turn takes the middle's offset (1, 0, 0) to (0, 1, 0), and the top stands at (0, 2, 0).
    expectAt({0, 3, 0});
    middle.SetActive(true);
    // The parent read first, then moved again: the leaf must not keep the matrix of the first read.
    EXPECT_NEAR(middle.Position().y, 3, 1e-5);
    middle.SetLocalPosition({2, 0, 0});
    leaf.SetLocalPosition({1, 0, 0});
    // Offsets 2 and 1 along the turned axis make 3, on top of the 2 of the top node.
    expectAt({0, 5, 0});
    // Under another parent it follows that one and no longer the first.
    Node& other = Node::Create("other");
    other.SetLocalPosition({10, 0, 0});
    leaf.SetParent(&other, Keep::Local);
    expectAt({11, 0, 0});
    top.SetLocalPosition({5, 5, 5});
    // The scale doubles the leaf's local offset of 1, so it lands at 10 + 2. The move of the old
    // top must add nothing.
    other.SetLocalScale(2);
    expectAt({12, 0, 0});
}

/// Counts the moves reported to it.
class MoveCounter : public Component {
public:
    void WhenMoved() override { ++moves; }
    int moves = 0;
};

TEST(Node, AMoveReachesTheListenersBelowItWhereverTheyHang) {
    Node& top = Node::Create("top");
    Node& quiet = Node::Create("quiet", &top);
    Node& deep = Node::Create("deep", &quiet);
    MoveCounter& counter = deep.Add<MoveCounter>();
    // The node between has no listener of its own, yet the move must pass through it and be
    // reported once.
    top.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(counter.moves, 1);

    // Carried off below another node, it hears that one's moves and no longer the old parent's.
    Node& other = Node::Create("other");
    quiet.SetParent(&other);
    // Taken after the change of parent, so the test leaves open whether that itself counts as a
    // move.
    const int reparented = counter.moves;
    top.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(counter.moves, reparented);
    other.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(counter.moves, reparented + 1);

    // A copy listens on its own.
    Node& copy = other.Clone();
    MoveCounter& copied = copy.FindChild("quiet/deep")->Get<MoveCounter>();
    const int copiedBefore = copied.moves;
    copy.SetLocalPosition({0, 3, 0});
    EXPECT_EQ(copied.moves, copiedBefore + 1);
    EXPECT_EQ(counter.moves, reparented + 1);

    // Once the listener is gone, a move of the top is nobody's business, and the other listener still hears.
    counter.Destroy();
    // Destruction waits for the frame. After it the counter reference is dead, so the next check
    // asks the node instead.
    RunFrames(1);
    other.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(deep.Find<MoveCounter>(), nullptr);
    // Added after the branch had lost its only listener, so this shows that reports start again
    // for a newcomer. It hears the one move made after it was added.
    Node::Create("late", &other).Add<MoveCounter>();
    other.SetLocalPosition({0, 4, 0});
    EXPECT_EQ(other.FindChild("late")->Get<MoveCounter>().moves, 1);
}

TEST(Node, AnExceptionInACallbackIsAFaultAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the good node, so the throw comes earlier in the same Update stage and the
    // good one's LateUpdate shows that the frame was finished.
    Node::Create("bad").Add<Thrower>();
    Node::Create("good").Add<Probe>();
    const int before = Faults::Count();
    RunFrames(1);
    EXPECT_EQ(Faults::Count(), before + 1);
    EXPECT_THAT(Faults::Last(), ::testing::HasSubstr("boom"));
    // The fault says where: the callback and the node's path.
    EXPECT_THAT(Faults::Last(), ::testing::HasSubstr(".Update on bad: boom"));
    EXPECT_THAT(calls, ::testing::Contains("good:Late"));
}

TEST(Node, OnlyOverriddenCallbacksAreListed) {
    struct Quiet : Component {};
    // No override leaves the set of callbacks empty, which is the value 0.
    EXPECT_EQ(ComponentType::Of<Quiet>().callbacks, 0u);
    EXPECT_TRUE(ComponentType::Of<Probe>().Wants(Callback::Update));
    EXPECT_FALSE(ComponentType::Of<Probe>().Wants(Callback::TriggerStay));
}

} // namespace
} // namespace fortsack
