/*
 * Tests how a tutorial turns touches into digging along a fixed path. Scenes are generated as JSON
 * from a list of path lengths, and the touches go straight to the manager's HandleTouch, with no
 * input system between. A step's progress index is the next path point to dig; it moves on with
 * the accepted touches, and TouchEnded decides whether the step is kept, restarted or followed by
 * the next.
 */
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "gameplay/level/tutorial/TutorialHand.h"
#include "gameplay/level/tutorial/TutorialManager.h"
#include "gameplay/level/tutorial/TutorialStep.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace fortsack {
namespace {

using ::testing::HasSubstr;
using testing::RunFrames;

/// A straight step from the origin `length` units up the track, with a hidden marker to outline it.
std::string StepJson(const std::string& name, float length) {
    // The end marker, curve parent and point prefab are named here and supplied as children of the
    // step. The length is written with six decimals, so 2.1 becomes 2.100000.
    return R"({"name": ")" + name + R"(", "TutorialStep": {"endTransform": "End", "curve": "Curve",
               "pointPrefab": "@Marker"},
               "children": [{"name": "End", "position": [0, )" +
           std::to_string(length) + R"(, 0]}, {"name": "Curve"},
                            {"name": "Marker", "active": false}]})";
}

/// A tutorial of the given steps, each a path of the given length.
TutorialManager& MakeTutorial(const std::vector<float>& lengths) {
    // Both lists are built in the same order, so the manager's steps follow `lengths`. Two lengths
    // give the references "Step0", "Step1", with the comma put before each entry but the first.
    std::string children, refs;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::string name = "Step" + std::to_string(i);
        children += (i ? ", " : "") + StepJson(name, lengths[i]);
        refs += (i ? ", " : "") + ("\"" + name + "\"");
    }
    // Templates are parsed once, so each tutorial gets a file of its own.
    static int made = 0;
    const std::string path = "Test/Tutorial" + std::to_string(made++);
    Content::AddFile(path + ".json",
                     R"({"TutorialManager": {"steps": [)" + refs + R"(]}, "children": [)" + children + "]}");
    Node& root = Content::LoadTemplate(path).Clone();
    RunFrames(1);
    return root.Get<TutorialManager>();
}

class TutorialTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

    /// Passes a touch the way the sand cutter does and says whether it dug, and where.
    static bool Touch(TutorialManager& tutorial, Vec3 at, TouchPhase phase, Vec3* dug = nullptr) {
        // HandleTouch may overwrite the position with the path point to dig, so it works on a
        // copy. When it digs nothing the position comes back unchanged, which the tests check
        // through `dug`.
        Vec3 position = at;
        const bool digs = tutorial.HandleTouch(position, phase);
        if (dug)
            *dug = position;
        return digs;
    }
};

TEST_F(TutorialTest, LaysPointsAQuarterApartAndOutlinesTheCapsule) {
    struct Case {
        float length;
        std::size_t points;
    };
    // Length 1 gives points at 0, 0.25, 0.5, 0.75 and 1. Length 2.1 gives nine points up to 2 and
    // one more at the end itself, and length 0 leaves a single point.
    for (const Case& c : {Case{1, 5}, Case{2.1f, 10}, Case{0, 1}}) {
        TutorialManager& tutorial = MakeTutorial({c.length});
        tutorial.StartTutorial();
        const TutorialStep* step = tutorial.CurrentStep();
        ASSERT_NE(step, nullptr);
        ASSERT_EQ(step->Points().size(), c.points) << c.length;
        EXPECT_EQ(step->Points().back(), Vec3(0, c.length, 0));
        EXPECT_EQ(step->StartPos(), Vec3(0));
        EXPECT_EQ(step->EndPos(), Vec3(0, c.length, 0));
    }
    TutorialManager& tutorial = MakeTutorial({1});
    tutorial.StartTutorial();
    const std::vector<Vec3>& points = tutorial.CurrentStep()->Points();
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].y, 0.25f * static_cast<float>(i), 1e-6f);
    const Node* curve = tutorial.CurrentStep()->GetNode().FindChild("Curve");
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->ChildCount(), 2 * TutorialStep::MarkersPerEnd);
}

TEST_F(TutorialTest, AFarOrStillFingerDigsNothing) {
    TutorialManager& tutorial = MakeTutorial({3});
    tutorial.StartTutorial();
    Vec3 dug;
    EXPECT_FALSE(Touch(tutorial, {0, -2.5f, 0}, TouchPhase::Began, &dug)) << "more than 2 from the start";
    EXPECT_EQ(dug, Vec3(0, -2.5f, 0));
    EXPECT_EQ(tutorial.CurrentStep()->ProgressIndex(), 0);

    // The finger is about 0.54 from the start, well within the reach of 2.
    EXPECT_TRUE(Touch(tutorial, {0.5f, 0.2f, 0}, TouchPhase::Began, &dug));
    EXPECT_EQ(dug, Vec3(0)) << "the first dig snaps to the path's start";
    // The finger moved 0.02 on both axes, about 0.028 in all.
    EXPECT_FALSE(Touch(tutorial, {0.52f, 0.22f, 0}, TouchPhase::Moved)) << "moved 0.05 or less";
    EXPECT_TRUE(Touch(tutorial, {0, 0.3f, 0}, TouchPhase::Moved, &dug));
    EXPECT_EQ(dug, Vec3(0, 0.25f, 0)) << "digging follows the path, not the finger";
}

TEST_F(TutorialTest, AFingerAheadOfThePathPullsTheProgressOnePointFurther) {
    TutorialManager& tutorial = MakeTutorial({3});
    tutorial.StartTutorial();
    Touch(tutorial, {0, 0, 0}, TouchPhase::Began);
    Vec3 dug;
    // The first touch dug point 0 and left the index at 1. This one digs point 1, at 0.25, and as
    // the finger is far ahead at 1 the index goes to 3 instead of 2.
    ASSERT_TRUE(Touch(tutorial, {0, 1, 0}, TouchPhase::Moved, &dug));
    EXPECT_EQ(dug, Vec3(0, 0.25f, 0));
    EXPECT_EQ(tutorial.CurrentStep()->ProgressIndex(), 3) << "skipped one point";
}

TEST_F(TutorialTest, AFinishedStepWaitsForTheLiftThenTheNextBegins) {
    std::vector<std::string> lines;
    Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    TutorialManager& tutorial = MakeTutorial({0.5f, 1});
    tutorial.StartTutorial();
    TutorialStep* first = tutorial.CurrentStep();
    Touch(tutorial, {0, 0, 0}, TouchPhase::Began);
    // A path of 0.5 has three points. The first touch took point 0 and these two moves take the
    // others, so the index ends at 3, equal to the number of points.
    for (const float y : {0.25f, 0.5f})
        EXPECT_TRUE(Touch(tutorial, {0, y, 0}, TouchPhase::Moved));
    EXPECT_THAT(lines.back(), HasSubstr("stepCompleted:true progressIndex:3 postList:3"));

    Vec3 dug;
    EXPECT_FALSE(Touch(tutorial, {0, 0.8f, 0}, TouchPhase::Moved, &dug)) << "done: no digging until the lift";
    EXPECT_EQ(dug, Vec3(0, 0.8f, 0));
    EXPECT_EQ(tutorial.CurrentStep(), first);

    // The lift, not the last dig, is what moves the tutorial to the next step.
    tutorial.TouchEnded();
    EXPECT_EQ(tutorial.Index(), 1);
    ASSERT_NE(tutorial.CurrentStep(), first);
    EXPECT_FALSE(first->GetNode().IsActive()) << "the finished path leaves the sand";
    EXPECT_TRUE(Touch(tutorial, {0, 0, 0}, TouchPhase::Began)) << "the next step takes a new stroke";
    // The sink holds a reference to the local `lines`, so it has to go before the test returns.
    Log::SetSink(nullptr);
}

TEST_F(TutorialTest, TheOnlyStepStartsAgainAfterItIsDone) {
    // A path of 0.25 has two points, so one press and one move finish it.
    TutorialManager& tutorial = MakeTutorial({0.25f});
    tutorial.StartTutorial();
    TutorialStep* step = tutorial.CurrentStep();
    EXPECT_TRUE(Touch(tutorial, {0, 0, 0}, TouchPhase::Began));
    EXPECT_TRUE(Touch(tutorial, {0, 0.25f, 0}, TouchPhase::Moved));
    tutorial.TouchEnded();
    // With no next step to go to, the index stays at 0 and the same step is used again with its
    // progress cleared and its node still active.
    EXPECT_EQ(tutorial.Index(), 0);
    EXPECT_EQ(tutorial.CurrentStep(), step);
    EXPECT_EQ(step->ProgressIndex(), 0);
    EXPECT_TRUE(step->GetNode().IsActive());
    EXPECT_TRUE(Touch(tutorial, {0, 0.1f, 0}, TouchPhase::Began));
}

TEST_F(TutorialTest, ALiftBeforeTheEndKeepsTheStep) {
    TutorialManager& tutorial = MakeTutorial({2, 1});
    tutorial.StartTutorial();
    Touch(tutorial, {0, 0, 0}, TouchPhase::Began);
    Touch(tutorial, {0, 0.3f, 0}, TouchPhase::Moved);
    tutorial.TouchEnded();
    EXPECT_EQ(tutorial.Index(), 0);
    // The press dug point 0 and the move point 1, so the index is 2 of 9 points. A lift this early
    // clears nothing, and the next stroke can go on from there.
    EXPECT_EQ(tutorial.CurrentStep()->ProgressIndex(), 2);
}

} // namespace
} // namespace fortsack
