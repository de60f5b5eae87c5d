/*
 * Drives animation from JSON to moving nodes: helpers add clips and templates as content, a test
 * clones a node from them and lets frames run, then reads transforms, counters and the animator's
 * state. EventCounter stands at the receiving end, with fields for curves to set and actions for
 * events to call. The first tests look at clips by themselves and at their events; the
 * AnimatorTest fixture then gives each test a new chest with a lid, on which states, fades,
 * triggers and directly played clips are tried. Expected times are counted in 60 Hz frames.
 */
#include "engine/Frames.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {

// Counts the clip events that reach it.
class EventCounter : public Component {
public:
    // Clips reach the component only through the names given here, as in "EventCounter.glow" for a
    // curve or "EventCounter.Add(10)" for an event. A clip that calls a name not listed, such as
    // Fly, fails to load.
    void Describe(Fields& fields) override {
        fields("tint", tint);
        fields("glow", glow);
        fields.Action("Hit", this, &EventCounter::Hit);
        fields.Action("Add", this, &EventCounter::Add);
    }
    // Keeps the frame number and not just a count, so a test can check when an event ran as well
    // as how often.
    void Hit() { hits.push_back(Time::Frame()); }
    void Add(int amount) { total += amount; }

    std::vector<int> hits;
    int total = 0;
    Color tint;
    float glow = 0;
};

// Explicit instantiation defines the members of Registered for this type, static data included,
// without any other use of them; the templates below name the component only as a string.
template class Registered<EventCounter>;

namespace {

using testing::RunFrames;

// The 60 Hz frame in which a time of the animation falls, counting the first frame as 1.
int FrameAt(float seconds) {
    // The small subtraction absorbs rounding: a product a hair above 30 would otherwise round up
    // to 31. So 0.5 s gives frame 30, and 0.51 s, or 30.6 frames, gives 31.
    return static_cast<int>(std::ceil(seconds * 60 - 1e-3f));
}

void AddClip(const std::string& name, const std::string& json) {
    // The caller passes only the members that follow the type; the opening and closing braces are
    // added here.
    Content::AddFile("Animations/" + name + ".json", R"j({"type": "AnimationClip", )j" + json + "}");
}

Node& Spawn(const std::string& name, const std::string& json) {
    Content::AddFile("Templates/" + name + ".json", json);
    // Content is asked for by its path without ".json". The test gets a clone, so what it does to
    // the node leaves the template as it was loaded.
    return Content::LoadTemplate("Templates/" + name).Clone();
}

TEST(AnimationClip, SamplesItsKeysByTangent) {
    AddClip("Curves", R"j("length": 2, "curves": [
        {"property": "position.x", "keys": [[0, 0, "Linear"], [1, 10, "Step"], [1.5, 20, "Linear"], [2, 0]]},
        {"property": "scale.y", "keys": [[0, 1], [1, 3], [2, 1]]},
        {"path": "Lid", "property": "EventCounter.tint", "keys": [[0, "#000000"], [2, "#FFFFFF80"]]}
    ])j");
    const auto clip = Content::Load<AnimationClip>("Animations/Curves");
    const AnimationCurve& x = clip->curves[0];
    const AnimationCurve& scale = clip->curves[1];
    // Times before the first key or after the last hold the end values. At 1.25 the Step key still
    // holds its 10 although the next key is 20, and 1.75 lies halfway down from 20 to 0.
    const struct {
        float time, x;
    } cases[] = {{-1, 0}, {0.5f, 5}, {1, 10}, {1.25f, 10}, {1.5f, 20}, {1.75f, 10}, {3, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(x.Sample(c.time).x, c.x) << "at " << c.time;
    // A smooth curve eases out of its flat first key and into the top of the next.
    EXPECT_FLOAT_EQ(scale.Sample(1).x, 3);
    EXPECT_FLOAT_EQ(scale.Sample(0.5f).x, 2);
    // Straight lines would give 1.5 here and 2.5 at 0.75; the flat ends push the curve below the
    // one and above the other.
    EXPECT_LT(scale.Sample(0.25f).x, 1.5f);
    EXPECT_GT(scale.Sample(0.75f).x, 2.5f);
    // A colour without alpha digits counts as opaque. Hex 80 is 128 / 255, about 0.502, so the
    // alpha halfway is (1 + 0.502) / 2, about 0.751.
    EXPECT_NEAR(clip->curves[2].Sample(1).w, 0.75f, 1e-3f);
}

TEST(AnimationClip, BrokenClipsAreFaultsThatReadAsMissing) {
    // In order: no length, a component position lacks, an unknown property, keys out of order, no
    // keys, text for a number, an event after the end, and an action that is not described.
    const char* broken[] = {
        R"j("length": 0)j",
        R"j("length": 1, "curves": [{"property": "position.w", "keys": [[0, 1]]}])j",
        R"j("length": 1, "curves": [{"property": "size", "keys": [[0, 1]]}])j",
        R"j("length": 1, "curves": [{"property": "scale.x", "keys": [[1, 1], [0, 2]]}])j",
        R"j("length": 1, "curves": [{"property": "scale.x", "keys": []}])j",
        R"j("length": 1, "curves": [{"property": "scale.x", "keys": [[0, "blue"]]}])j",
        R"j("length": 1, "events": [{"time": 2, "call": "EventCounter.Hit"}])j",
        R"j("length": 1, "events": [{"time": 0.5, "call": "EventCounter.Fly"}])j",
    };
    for (int i = 0; i < static_cast<int>(std::size(broken)); ++i) {
        const std::string name = "Broken" + std::to_string(i);
        AddClip(name, broken[i]);
        // The counter is a running total, so each clip is measured against the count just before
        // it: one fault, no more and no fewer.
        const int faults = Faults::Count();
        EXPECT_EQ(Content::Find<AnimationClip>("Animations/" + name), nullptr) << broken[i];
        EXPECT_EQ(Faults::Count(), faults + 1) << broken[i];
    }
}

TEST(AnimationClip, EventsRunOncePerPassAlsoAtTheWrap) {
    // The raw strings need their j delimiter: the quote right after Add(1) would end a plain raw
    // string.
    AddClip("Beat", R"j("length": 0.5, "loop": true, "events": [
        {"time": 0, "call": "EventCounter.Hit"}, {"time": 0.5, "call": "EventCounter.Add(1)"},
        {"time": 0.25, "call": "EventCounter.Add(10)"}])j");
    Node& node = Spawn("Beat", R"j({"name": "Beat", "EventCounter": {},
        "Animator": {"states": [{"name": "Loop", "clip": "Animations/Beat"}]}})j");
    const int start = Time::Frame();
    // 75 frames reach 1.25 s, exactly the time of the third middle event; one frame more puts it
    // safely in the past.
    RunFrames(76); // two and a half passes
    const EventCounter& counter = node.Get<EventCounter>();
    ASSERT_EQ(counter.hits.size(), 3u);
    // An event at time 0 belongs to the first frame that runs, and after that to each wrap, at 0.5
    // s and 1 s.
    EXPECT_EQ(counter.hits[0] - start, 1);
    EXPECT_NEAR(counter.hits[1] - start, FrameAt(0.5f), 1);
    EXPECT_NEAR(counter.hits[2] - start, FrameAt(1), 1);
    EXPECT_EQ(counter.total, 2 + 30); // the end event twice, the middle one three times
}

TEST(AnimationClip, ALongFrameRunsEveryPassItCovers) {
    AddClip("Tick",
            R"j("length": 0.1, "loop": true, "events": [{"time": 0.05, "call": "EventCounter.Add(1)"}])j");
    Node& node = Spawn("Tick", R"j({"name": "Tick", "EventCounter": {},
        "Animator": {"states": [{"name": "Loop", "clip": "Animations/Tick"}]}})j");
    // One step of 1.02 s covers ten passes of 0.1 s and a bit. The event falls at 0.05, 0.15 and
    // so on up to 0.95, which makes ten; the next, at 1.05, is not reached.
    node.Get<Animator>().Advance(1.02f);
    EXPECT_EQ(node.Get<EventCounter>().total, 10);
}

class AnimatorTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the template is there when the members
    // below load it for each test.
    static void SetUpTestSuite() {
        AddClip("Closed", R"j("length": 1, "loop": true, "curves": [
            {"path": "Lid", "property": "rotation.x", "keys": [[0, 0], [1, 0]]}])j");
        AddClip("Open", R"j("length": 0.5, "curves": [
            {"path": "Lid", "property": "rotation.x", "keys": [[0, 0, "Linear"], [0.5, -90]]},
            {"path": "Lid", "property": "EventCounter.glow", "keys": [[0, 0, "Linear"], [0.5, 1]]},
            {"property": "scale.y", "keys": [[0, 1, "Linear"], [0.25, 2, "Linear"], [0.5, 1]]}],
            "events": [{"time": 0.5, "call": "EventCounter.Hit"}])j");
        AddClip("Pop", R"j("length": 0.2, "curves": [
            {"property": "position.z", "keys": [[0, 0, "Linear"], [0.2, -1]]}])j");
        // Opened has no clip, and the transition without a "from" applies in any state. The lid is
        // authored at 10 degrees while the Closed clip puts it at 0, so a test can tell a driven
        // rotation from a restored one.
        Content::AddFile("Templates/Chest.json", R"j({"name": "Chest", "EventCounter": {},
            "Animator": {
                "defaultState": "Closed",
                "states": [{"name": "Closed", "clip": "Animations/Closed"}, {"name": "Open", "clip": "Animations/Open"},
                           {"name": "Opened"}, {"name": "Pop", "clip": "Animations/Pop"}],
                "transitions": [
                    {"from": "Closed", "to": "Open", "trigger": "Open", "fade": 0.1},
                    {"from": "Open", "to": "Opened", "exitTime": 1},
                    {"from": "Opened", "to": "Closed", "bools": {"locked": true}, "below": {"heat": 0.5}},
                    {"to": "Pop", "trigger": "Pop"}]},
            "children": [{"name": "Lid", "rotation": [10, 0, 0], "EventCounter": {}}]})j");
    }

    // Declared first because animator and lid are looked up in it, and members are initialised in
    // the order of declaration.
    Node& chest = Content::LoadTemplate("Templates/Chest").Clone();
    Animator& animator = chest.Get<Animator>();
    Node& lid = *chest.FindChild("Lid");
};

TEST_F(AnimatorTest, ATriggerFadesIntoTheNextStateAndExitTimeMovesOn) {
    RunFrames(3);
    EXPECT_TRUE(animator.IsInState("Closed"));
    EXPECT_NEAR(EulerAngles(lid.LocalRotation()).x, 0, 1e-3f); // the closed clip holds the lid at 0
    animator.SetTrigger("Open");
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_TRUE(animator.IsInTransition());
    // The fade of 0.1 s lasts 6 frames, so 7 frames after the trigger it is over.
    RunFrames(6);
    EXPECT_FALSE(animator.IsInTransition());
    // Brings the total since the trigger to 30 frames, the length of the clip; the exit at
    // normalised time 1 is taken in the frame after.
    RunFrames(FrameAt(0.5f) - 7);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_GT(animator.NormalizedTime(), 0.9f);
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Opened"));
    // The opening clip ran out on its last keys, and the empty state that followed leaves them there.
    EXPECT_NEAR(EulerAngles(lid.LocalRotation()).x, 270, 0.05f); // at -90 degrees Euler angles lose precision
    EXPECT_FLOAT_EQ(lid.Get<EventCounter>().glow, 1);
    EXPECT_FLOAT_EQ(chest.LocalScale().y, 1);
    // The event sits on the very end of the clip, where the exit is taken too; it must neither be
    // skipped nor run twice.
    EXPECT_EQ(chest.Get<EventCounter>().hits.size(), 1u);
}

TEST_F(AnimatorTest, ParametersGateTransitionsAndTriggersWaitToBeUsed) {
    animator.Play("Opened");
    animator.SetBool("locked", true);
    // Opened leaves for Closed only when both conditions hold: locked is true already, but 0.9 is
    // not below 0.5.
    animator.SetFloat("heat", 0.9f);
    RunFrames(5);
    EXPECT_TRUE(animator.IsInState("Opened"));
    animator.SetFloat("heat", 0.1f);
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Closed"));

    // A trigger that no transition from here takes stays set until one does, or it is reset.
    animator.Play("Opened");
    // With locked false, the way from Opened to Closed is shut, so only the trigger is under test.
    animator.SetBool("locked", false);
    animator.SetTrigger("Open");
    RunFrames(5);
    EXPECT_TRUE(animator.IsInState("Opened"));
    animator.ResetTrigger("Open");
    // Closed is the state that would take the Open trigger, so staying in it proves that the reset
    // worked.
    animator.Play("Closed");
    RunFrames(5);
    EXPECT_TRUE(animator.IsInState("Closed"));
    // From any state, a trigger even restarts the state that plays.
    animator.SetTrigger("Pop");
    RunFrames(6);
    EXPECT_TRUE(animator.IsInState("Pop"));
    animator.SetTrigger("Pop");
    RunFrames(1);
    // Without a restart the time would be past 0.5 by now, after 6 frames of a 0.2 s clip. One
    // frame from the start is 1 / 60 / 0.2, about 0.083.
    EXPECT_LT(animator.NormalizedTime(), 0.1f);
}

TEST_F(AnimatorTest, PlayAppliesAtOnceAndNormalisedTimeKeepsGrowing) {
    // The second argument is a fraction of the clip: half of 0.5 s is 0.25 s, where the key for
    // scale.y is 2. Taken as seconds it would be the last key, 1. No frame has run yet.
    animator.Play("Open", 0.5f);
    EXPECT_FLOAT_EQ(chest.LocalScale().y, 2);
    animator.Play("Missing"); // an error in the log; nothing changes
    EXPECT_TRUE(animator.IsInState("Open"));
    animator.Play("Pop");
    RunFrames(30);
    // 30 frames are 0.5 s, or 2.5 lengths of Pop. The time grows on though the clip does not loop
    // and its curve stays at the last key.
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 0.05f);
    EXPECT_FLOAT_EQ(chest.LocalPosition().z, -1);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayAtTimeScaleZero) {
    animator.Play("Pop");
    Time::SetScale(0);
    RunFrames(6);
    EXPECT_EQ(animator.StateTime(), 0);
    animator.unscaledTime = true;
    RunFrames(6);
    EXPECT_NEAR(animator.StateTime(), 0.1f, 1e-3f);
    // The scale belongs to Time and not to this animator, so it has to be set back. The checks
    // above do not return early, so this runs even if they fail.
    Time::SetScale(1);
}

TEST_F(AnimatorTest, GoingActiveAgainRestartsTheDefaultState) {
    animator.SetTrigger("Open");
    RunFrames(3);
    chest.SetActive(false);
    RunFrames(3);
    chest.SetActive(true);
    // Checked before any frame runs: the restart happens within SetActive.
    EXPECT_TRUE(animator.IsInState("Closed"));
    EXPECT_EQ(animator.StateTime(), 0);
    // The rotation the lid was authored with is restored when a fade leaves a clip that drives it.
    animator.PlayClip(Content::Load<AnimationClip>("Animations/Pop"), 0.2f);
    EXPECT_EQ(animator.CurrentState(), "");
    // The fade of 0.2 s takes 12 frames, and one more makes sure that it is over. Pop does not
    // drive the lid.
    RunFrames(13);
    EXPECT_NEAR(EulerAngles(lid.LocalRotation()).x, 10, 1e-3f);
}

TEST_F(AnimatorTest, AClipPlayedDirectlyHoldsOffTransitionsUntilItStops) {
    animator.PlayClip(Content::Load<AnimationClip>("Animations/Pop"));
    animator.SetTrigger("Open");
    // 0.5 s is well past the 0.2 s of Pop. Reaching its end does not stop a clip played directly;
    // it holds its last keys, and the trigger goes on waiting.
    RunFrames(30);
    EXPECT_TRUE(animator.IsPlayingClip());
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(chest.LocalPosition().z, -1);
    animator.StopClip();
    EXPECT_TRUE(animator.IsInState("Closed"));
    // The trigger set before those 30 frames is still there and is used in the first frame after
    // the stop.
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
}

} // namespace
} // namespace fortsack
