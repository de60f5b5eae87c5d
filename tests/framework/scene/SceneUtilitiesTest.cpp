/*
 * Checks the small scene helpers: the sleep timer, a trigger that hears certain layers, parenting
 * below the world node, and number, layer and list functions. The scene tests build their nodes in
 * code and run frames until the effect should show. Distances and times are chosen to lie clearly
 * on one side of a limit, with a frame or so of slack where the exact frame may vary.
 */
#include "framework/scene/SceneUtilities.h"

#include "engine/Frames.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/scene/Extensions.h"
#include "framework/scene/LayerNumber.h"
#include "host/VirtualDevice.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

// Moves its node along x by a set distance each frame, before the timer looks.
class Mover : public Component {
public:
    // The step is a distance per frame, not a speed, so it compares directly with the timer's
    // travel limit.
    void Update() override { GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(step, 0, 0)); }
    float step = 0;
};

TEST(SleepTimer, SleepsAfterStayingStillLongEnoughAndWakesOnOneLargeStep) {
    Node& body = Node::Create("body");
    Mover& mover = body.Add<Mover>();
    SleepTimer& timer = body.Add<SleepTimer>();
    // Sets the timer's settings by name. The pointers found are dereferenced at once, so name and
    // type must match the field.
    Fields fields = Fields::Of(timer);
    *fields.Find<float>("minSleepTravelDistance") = 0.1f;
    *fields.Find<float>("sleepAfterSeconds") = 1;
    // Half the limit of 0.1, so the body moves a little each frame and still counts as resting.
    mover.step = 0.05f;
    RunFrames(1);
    int frames = 0;
    // The bound of 200 frames ends the test if the timer never falls asleep.
    while (!timer.sleeping && frames < 200) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 61, 1) << "just over a second";
    // Twice the limit, so a single frame has to wake it.
    mover.step = 0.2f;
    RunFrames(1);
    EXPECT_FALSE(timer.sleeping);
    mover.step = 0;
    // 59 frames are just short of the one second needed. The three that follow pass it, which
    // shows that waking set the count back to zero.
    RunFrames(59);
    EXPECT_FALSE(timer.sleeping) << "the count began again";
    RunFrames(3);
    EXPECT_TRUE(timer.sleeping);
}

TEST(Trigger2DListener, HearsUnitsOnly) {
    Node& gate = Node::Create("gate");
    gate.Add<BoxCollider>().SetSize({4, 1});
    Trigger2DListener& listener = gate.Add<Trigger2DListener>();
    // The test never marks the box as a trigger itself; that is expected once the listener is
    // added.
    EXPECT_TRUE(gate.Get<Collider>().IsTrigger());
    std::vector<std::string> entered;
    listener.onEnter.Add([&](Collider& other) { entered.push_back(other.GetNode().name); });
    const struct {
        const char* name;
        int layer;
    } walkers[] = {{"guy", LayerNumber::Guy},
                   {"enemy", LayerNumber::BadGuy},
                   {"upstairs", LayerNumber::GuyFloor2},
                   {"gem", LayerNumber::Gem}};
    // The walkers start at x = -1.5, -0.5, 0.5 and 1.5, inside the gate's width of 4, and below
    // it, since it reaches from y = -0.5 to 0.5. So it is the layer, not the path, that decides
    // who is heard.
    float x = -1.5f;
    for (const auto& walker : walkers) {
        Node& node = Node::Create(walker.name);
        node.SetLayer(walker.layer);
        node.SetPosition({x, -3, 0});
        node.Add<Rigidbody>().SetVelocity({0, 10});
        node.Add<CircleCollider>().SetRadius(0.2f);
        x += 1;
    }
    RunFrames(30);
    EXPECT_THAT(entered, ElementsAre("guy", "upstairs"));
}

TEST(SleepTimer, TimesABodyInFixedSteps) {
    Node& body = Node::Create("body");
    Rigidbody& rigidbody = body.Add<Rigidbody>();
    rigidbody.SetInterpolate(true);
    body.Add<CircleCollider>();
    SleepTimer& timer = body.Add<SleepTimer>();
    Fields fields = Fields::Of(timer);
    *fields.Find<UpdateMode>("mode") = UpdateMode::Fixed;
    *fields.Find<float>("minSleepTravelDistance") = 0.01f;
    *fields.Find<float>("sleepAfterSeconds") = 0.1f;
    // One unit per second is 0.02 in a fixed step of 0.02 s, twice the limit of 0.01, so the body
    // stays awake.
    rigidbody.SetVelocity({1, 0});
    RunFrames(60);
    EXPECT_FALSE(timer.sleeping) << "a step of 0.02 is movement";
    rigidbody.SetVelocity({0, 0});
    // Twelve frames are about 0.2 s, enough for the 0.1 s of rest.
    RunFrames(12);
    EXPECT_TRUE(timer.sleeping);
}

TEST(SceneUtilities, TheWorldTakesItsChildrenAndLetsThemGo) {
    WorldObject& world = Node::Create("World").Add<WorldObject>();
    EXPECT_EQ(WorldObject::instance.Get(), &world);
    Node& section = Node::Create("Section");
    section.SetLocalPosition({3, 4, 0});
    section.Add<WorldParentScript>();
    Node::Create("Bush", &section);
    Node::Create("Rock", &section);
    RunFrames(1);
    EXPECT_EQ(section.Parent(), &world.GetNode());
    // The section is moved below the world node without shifting its place in the world.
    EXPECT_EQ(section.Position(), Vec3(3, 4, 0));
    // The filter picks the children to remove: Rock goes and Bush stays. The frame after it runs
    // before the children are counted.
    TransformUtils::RemoveAllChildren(section, [](Node& child) { return child.name == "Rock"; });
    RunFrames(1);
    EXPECT_EQ(section.ChildCount(), 1);
    TransformUtils::RemoveAllChildren(section);
    RunFrames(1);
    EXPECT_EQ(section.ChildCount(), 0);
}

TEST(SceneUtilities, DevelopmentOnlyNodesGoOffOutsideDebugBuilds) {
    Device::Install(std::make_unique<VirtualDevice>("/nonexistent/"));
    Node& panel = Node::Create("Debug");
    panel.Add<DevelopmentModeOnly>();
    // Checked without running a frame, so the node must go off as soon as the component is added.
    EXPECT_FALSE(panel.IsActive());
}

TEST(SceneUtilities, NumbersAreGroupedByThousands) {
    const struct {
        int value;
        const char* score;
        // The rank text carries a trailing space, and zero shows as a lone space instead of a
        // digit.
        const char* rank;
    } cases[] = {
        {0, "0", " "},
        {999, "999", "999 "},
        {1500, "1,500", "1,500 "},
        {1234567, "1,234,567", "1,234,567 "},
        {-4500, "-4,500", "-4,500 "},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(MyExtensions::ToScore(each.value), each.score);
        EXPECT_EQ(MyExtensions::ToRank(each.value), each.rank);
    }
}

TEST(SceneUtilities, LayerValuesAndListHelpers) {
    EXPECT_EQ(LayerUtils::ToLayerValue(LayerMask::Of(LayerNumber::Guy) | LayerMask::Of(LayerNumber::Grass)),
              10);
    // A mask with just layer 0 gives -1, which keeps it apart from the empty mask, which gives 0.
    EXPECT_EQ(LayerUtils::ToLayerValue(LayerMask::Of(0)), -1);
    EXPECT_EQ(LayerUtils::ToLayerValue({}), 0);

    std::vector<int> numbers = {1, 2, 3, 4, 5};
    ListExtensions::Shuffle(numbers);
    // Shuffling is random, so the sorted result is compared: no number may be lost or doubled.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5));
    // An empty list has nothing to pick, so the result is an empty optional.
    EXPECT_FALSE(ListExtensions::GetRandomElement(std::vector<int>()).has_value());
    EXPECT_EQ(ListExtensions::GetRandomElement(std::vector<int>{7}), 7);

    int a = 0, b = 0;
    std::vector<int*> list;
    // The result tells whether the pointer was added: null is refused, and the unique variant also
    // refuses one that is in the list already.
    EXPECT_FALSE(ListExtensions::AddIfNotNull(list, static_cast<int*>(nullptr)));
    EXPECT_TRUE(ListExtensions::AddUniqueIfNotNull(list, &a));
    EXPECT_FALSE(ListExtensions::AddUniqueIfNotNull(list, &a));
    EXPECT_TRUE(ListExtensions::AddIfNotNull(list, &b));
    EXPECT_THAT(list, ElementsAre(&a, &b));
}

} // namespace
} // namespace fortsack
