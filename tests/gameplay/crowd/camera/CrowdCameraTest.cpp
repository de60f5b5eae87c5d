/*
 * Checks how the camera picks the height it climbs to, when it moves, when the crowd counts as out
 * of view and how shakes add up. The aiming tests call the height computation directly with
 * hand-made units and zones, so no frames run and the numbers are exact. The others run frames and
 * watch the rig, the visibility timer or the trauma settle over time.
 */
#include "commons/shake/Shaker.h"
#include "engine/physics/Rigidbody.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/camera/CameraShaker.h"
#include "gameplay/crowd/camera/CrowdFollow.h"
#include "gameplay/crowd/camera/CrowdVisibilityManager.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/tutorial/TapTapUI.h"

#include <cmath>
#include <limits>

namespace fortsack {
namespace {

using testing::RunFrames;
using Zone = CrowdFollow::ZoneMark;

// The rig carries only the follow component, and each test sets the fields it needs on it by hand.
class CrowdCamera : public testing::UnitWorld {
protected:
    CrowdCamera() : follow(Node::Create("Rig").Add<CrowdFollow>()) {}

    /// Good units standing at these heights.
    std::vector<Ref<GuyController>> At(std::initializer_list<float> heights) {
        std::vector<Ref<GuyController>> guys;
        for (float y : heights)
            guys.emplace_back(&Good({0, y, 0}));
        return guys;
    }

    CrowdFollow& follow;
};

TEST_F(CrowdCamera, AimsFromTheFrontAloneUntilAFingerLiftsThenBetweenFrontAndRear) {
    // With front 10 and rear 4 the middle is 7; with rear 5 in the final battle it is 5 + 0.8 * 5
    // = 9. A rear of -1 behind a front of 30 is pulled up to 19, giving 24.5, or 19 + 0.8 * 11 =
    // 27.8 in the final battle. The unit at -5 is no rear at all, so the front at 8 serves as
    // both.
    struct Case {
        const char* what;
        std::initializer_list<float> heights;
        bool released, finalBattle;
        float expected;
    };
    const Case cases[] = {
        {"front alone before the first release", {3, 10}, false, false, 10},
        {"half-way once released", {4, 10}, true, false, 7},
        {"four fifths towards the front in the final battle", {5, 10}, true, true, 9},
        {"a straggler counts as 11 behind", {-1, 30}, true, false, 24.5f},
        {"and as 11 behind in the final battle", {-1, 30}, true, true, 27.8f},
        {"units below the start line are not the rear", {-5, 8}, true, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A touch position other than zero is what tells the follower that a finger has lifted.
        follow.lastTouchPos = c.released ? Vec2(100, 200) : Vec2(0);
        follow.finalBattleStarted = c.finalBattle;
        // Far enough ahead that its limit, 5 before it at 95, never decides a case.
        const Zone finalZone{100, false};
        const std::vector<Ref<GuyController>> guys = At(c.heights);
        EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(guys, {&finalZone, 1}, true), c.expected);
        // Takes the units out of the level again, so that the next case does not start among them.
        for (const Ref<GuyController>& guy : guys)
            level->RemoveGuy(*guy);
    }
}

TEST_F(CrowdCamera, StaysBeforeUnwonZonesAndTheEndOfTheLevel) {
    // Beyond all the limits below, so each result shows the limit in force and not the crowd.
    const std::vector<Ref<GuyController>> guys = At({40});
    const Zone zones[] = {{20, false}, {30, false}};
    EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(guys, zones, true), 17) << "a mid zone holds it 3 before";
    // With the first zone won, the next unwon one is also the last in the list and holds the
    // camera at 30 - 5 = 25 instead of 3 before.
    const Zone won[] = {{20, true}, {30, false}};
    EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(guys, won, true), 25) << "the final zone 5 before";
    const Zone allWon[] = {{20, true}, {30, true}};
    Node& marker = Node::Create("End");
    marker.SetPosition({0, 35, 0});
    follow._endLevelMarker = &marker;
    EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(guys, allWon, true), 35) << "never past the end";
    EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(guys, zones, false), 40) << "without a level nothing caps it";
}

TEST_F(CrowdCamera, NeverTakesAnEndlessTarget) {
    // Released, so that the rear takes part in the result; with the front alone the case would not
    // be reached.
    follow.lastTouchPos = {1, 1};
    const Zone finalZone{100, false};
    const std::vector<Ref<GuyController>> start = At({-4, -3});
    // Nobody past the start line: the front is also the rear, not an endless distance behind it.
    EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(start, {&finalZone, 1}, true), -3);
    for (const Ref<GuyController>& guy : start)
        level->RemoveGuy(*guy);
    // Depends on the call above: with no units the result is the -3 that call left behind.
    const std::vector<Ref<GuyController>> nobody;
    EXPECT_FLOAT_EQ(follow.ComputeTargetHeight(nobody, {&finalZone, 1}, true), -3) << "keeps its last target";
    EXPECT_TRUE(std::isfinite(follow.camY));
}

TEST_F(CrowdCamera, ClimbsWithTheCrowdOnlyWhileTheRunIsOn) {
    // Only the run's state is wanted of the driver; asleep, it runs no level of its own.
    Node& driver = Node::Create("Game");
    driver.SetActive(false);
    KvGameManager& game = driver.Add<KvGameManager>();
    KvGameManager::instance = &game;
    GuyController& guy = Good({0, 12, 0});
    RunFrames(1);
    // Read after a frame has run, so that the rig's first placement is not taken for climbing.
    const float start = follow.GetNode().Position().y;
    // The unit keeps running during this second, so a still camera is due to the state and not to
    // a still crowd.
    game.state = GameState::upgrade;
    RunFrames(60);
    EXPECT_FLOAT_EQ(follow.GetNode().Position().y, start);
    game.state = GameState::game;
    RunFrames(3 * 60);
    EXPECT_GT(follow.camY, 15) << "the target runs with the crowd";
    // The rig trails a moving target; with the unit held it has three seconds to catch up and can
    // be compared closely.
    guy.Pause();
    RunFrames(3 * 60);
    EXPECT_NEAR(follow.GetNode().Position().y, follow.camY - 6, 0.05f) << "up to the front plus its distance";
}

TEST_F(CrowdCamera, TheCrowdIsLostAfterASecondOutOfView) {
    CrowdVisibilityManager& visibility = Node::Create("Visibility").Add<CrowdVisibilityManager>();
    GuyController& guy = Good({0, 60, 0});
    // 55 frames are about 0.92 seconds, and the ten after them make 1.08, so the limit of one
    // second is bracketed from both sides.
    RunFrames(55);
    EXPECT_FALSE(visibility.HasTimedOut());
    RunFrames(10);
    EXPECT_TRUE(visibility.HasTimedOut());
    guy.GetRigidbody()->SetPosition({0, 0});
    RunFrames(2);
    EXPECT_FALSE(visibility.HasTimedOut()) << "one unit in view is enough";
}

TEST_F(CrowdCamera, ShakesWhenAFortFallsAndOnEachTapOrGateAddingToTheTrauma) {
    Content::AddFile("Test/Lens.json", R"({"name": "Lens", "Shaker": {}, "CameraShaker": {
        "castleDoorPreset": "Level/Shakes/CastleDoor", "tapPreset": "Level/Shakes/Tap"}})");
    Node& lens = Content::LoadTemplate("Test/Lens").Clone();
    const Shaker& shaker = lens.Get<Shaker>();
    const float fort = Content::Load<ShakerPreset>("Level/Shakes/CastleDoor")->Stress();
    const float tap = Content::Load<ShakerPreset>("Level/Shakes/Tap")->Stress();
    // Also gives the last check its meaning: the trauma has to settle below the stress of the
    // fort's shake alone.
    ASSERT_GT(fort, tap) << "a falling fort shakes harder than a tap";

    BattleZone& zone = Node::Create("Zone").Add<BattleZone>();
    // The events are raised directly and no frame runs between them, so nothing fades and the sums
    // are exact. With stresses of 0.5 and 0.3 the trauma would go 0.5, 0.8 and then 1, not 1.1.
    BattleZone::OnBattleZoneConquered(zone);
    EXPECT_FLOAT_EQ(shaker.Trauma(), fort);
    TapTapUI::OnDamageIncreased(0.1f);
    EXPECT_FLOAT_EQ(shaker.Trauma(), std::min(1.0f, fort + tap)) << "each shake adds to what is left";
    lens.Get<CameraShaker>().PlayLightShake();
    EXPECT_FLOAT_EQ(shaker.Trauma(), std::min(1.0f, fort + 2 * tap));
    RunFrames(60);
    EXPECT_LT(shaker.Trauma(), fort) << "and it settles";
}

} // namespace
} // namespace fortsack
