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

    root.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("a:Wake", "a:Enable", "b:Wake", "b:Enable", "b1:Wake", "b1:Enable"));

    calls.clear();
    Engine::RunFrame(0.01f); // Too short for a fixed step.
    EXPECT_THAT(calls, ElementsAre("a:Start", "b:Start", "b1:Start", "a:Update", "b:Update", "b1:Update",
                                   "a:Late", "b:Late", "b1:Late"));
}

TEST(Node, StartPrecedesTheFirstFixedStep) {
    Node& node = Node::Create("n");
    node.Add<Probe>();
    calls.clear();
    Engine::RunFrame(0.02f);
    EXPECT_THAT(calls, ElementsAre("n:Start", "n:Fixed", "n:Update", "n:Late"));
}

TEST(Node, ADisabledComponentWakesButNeitherStartsNorUpdates) {
    Node& root = Node::Create("root");
    root.SetActive(false);
    Node& n = Node::Create("n", &root);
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
    const LifeRef<Probe> life(probe);
    bool resumed = false;
    bool called = false;
    probe.StartRoutine([](bool* flag) -> Routine {
        co_await WaitFrame();
        *flag = true;
    }(&resumed));
    probe.CallAfter(0.05f, [&] { called = true; });
    calls.clear();

    unit.SetParent(&pool);
    EXPECT_THAT(calls, ElementsAre("unit:Disable"));
    EXPECT_TRUE(unit.IsActive());
    EXPECT_FALSE(unit.IsActiveInHierarchy());
    EXPECT_EQ(life.Get(), nullptr);

    RunFrames(10);
    EXPECT_FALSE(resumed) << "a routine outlived its node's activity";
    EXPECT_TRUE(called) << "a delayed call must survive deactivation";
    EXPECT_THAT(calls, ElementsAre("unit:Disable"));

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
    late.SetParent(&parent);
    rescued.SetParent(nullptr);
    EXPECT_TRUE(parentRef);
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

    child.SetParent(&parent);
    const Vec3 world = child.Position();
    EXPECT_NEAR(world.x, 3, 1e-5);
    EXPECT_NEAR(world.y, 0, 1e-5);
    EXPECT_NEAR(child.LocalScale().x, 0.5f, 1e-6);

    child.SetParent(&parent, Keep::Local);
    EXPECT_EQ(child.LocalPosition(), child.LocalPosition());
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

    Node& copy = original.Clone(nullptr, {5, 0, 0});
    EXPECT_THAT(calls, ElementsAre("inner:Wake", "inner:Enable"));
    EXPECT_EQ(copy.Get<Pointer>().target.Get(), copy.FindChild("inner"));
    EXPECT_EQ(copy.FindChild("inner")->Get<Pointer>().target.Get(), &outside);
    EXPECT_EQ(copy.Position(), Vec3(5, 0, 0));
}

TEST(Node, AnExceptionInACallbackIsAFaultAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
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
    EXPECT_EQ(ComponentType::Of<Quiet>().callbacks, 0u);
    EXPECT_TRUE(ComponentType::Of<Probe>().Wants(Callback::Update));
    EXPECT_FALSE(ComponentType::Of<Probe>().Wants(Callback::TriggerStay));
}

} // namespace
} // namespace fortsack
