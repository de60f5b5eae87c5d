/*
 * Drives the tap meter with queued touches and with the battle zone's own calls, and reads back
 * its level, tap count, fill image and hint. Set-up clones a small scene that joins the meter to a
 * zone and a touch manager, and records the values told by the damage event. Taps count only after
 * OnBattleInit, so the tests call it before they expect the meter to move. Time passes only where
 * a test asks for it, because a tap itself takes none.
 */
#include "gameplay/level/tutorial/TapTapUI.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiImage.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/input/TouchManager.h"

#include <gmock/gmock.h>

#include <vector>

namespace fortsack {
namespace {

using ::testing::ElementsAre;
using testing::RunFrames;

/// The authored tap meter, wired to a final zone and a touch manager of its own.
class TapTapUITest : public ::testing::Test {
protected:
    void SetUp() override {
        View::SetSize({540, 960});
        Content::AddRootsBesideProgram();
        Content::AddFile("Test/Battle.json", R"({"children": [
            {"name": "Zone", "BattleZone": {}}, {"name": "Input", "TouchManager": {}},
            {"name": "Meter", "extends": "UI/TapMeter",
             "set": {"Window": {"TapTapUI": {"finalBattleZone": "Zone", "input": "Input"}}}}]})");
        Node& root = Content::LoadTemplate("Test/Battle").Clone();
        zone = &root.FindChild("Zone")->Get<BattleZone>();
        meter = &root.FindChild("Meter/Window")->Get<TapTapUI>();
        fill = root.FindChild("Meter/Window/Bar/Fill")->Find<UiImage>();
        hint = root.FindChild("Meter/Window/Hint");
        TapTapUI::OnDamageIncreased.Add(meter, [this](float value) { told.push_back(value); });
        RunFrames(1);
    }

    void TearDown() override { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

    void Tap() {
        Input::QueueTouchDown(1, {270, 480});
        // A frame of zero length handles the touch without draining the meter, so the sums in the
        // tests stay exact. The press and the lift get a frame each.
        RunFrames(1, 0);
        Input::QueueTouchUp(1, {270, 480});
        RunFrames(1, 0);
    }

    BattleZone* zone = nullptr;
    TapTapUI* meter = nullptr;
    UiImage* fill = nullptr;
    Node* hint = nullptr;
    // Values told by the damage event since set-up, oldest first.
    std::vector<float> told;
};

TEST_F(TapTapUITest, ColoursTheMeterByItsLevel) {
    const Color low = meter->GetFillColor(0);
    const Color medium = meter->GetFillColor(0.5f);
    const Color high = meter->GetFillColor(1);
    EXPECT_NE(low, medium);
    EXPECT_NE(medium, high);
    // The level changes between 0.33 and 0.34 and again between 0.66 and 0.67, with the lower
    // bound belonging to the lower colour.
    EXPECT_EQ(meter->GetFillColor(0.33f), low) << "0.33 is still low";
    EXPECT_EQ(meter->GetFillColor(0.34f), medium);
    EXPECT_EQ(meter->GetFillColor(0.66f), medium) << "0.66 is still medium";
    EXPECT_EQ(meter->GetFillColor(0.67f), high);
}

TEST_F(TapTapUITest, CountsTapsOnlyOnceTheBattleEngages) {
    zone->OnInit();
    Tap();
    EXPECT_FALSE(meter->IsShowing());
    EXPECT_EQ(meter->TapCount(), 0);
    EXPECT_TRUE(told.empty());

    zone->OnBattleInit();
    EXPECT_TRUE(meter->IsShowing());
    Tap();
    Tap();
    EXPECT_EQ(meter->TapCount(), 2);
    // A tap adds 0.12, and the event tells the new total, not the increase.
    EXPECT_THAT(told, ElementsAre(0.12f, 0.24f));
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.24f);

    RunFrames(1, 0.1f);
    // A frame of 0.1 takes off 0.045, which leaves 0.195.
    EXPECT_NEAR(meter->Meter(), 0.24f - 0.045f, 1e-5f) << "the meter drains with time";

    zone->OnInit();
    EXPECT_EQ(fill->FillAmount(), 0);
    Tap();
    EXPECT_FALSE(meter->IsShowing());
    EXPECT_EQ(meter->TapCount(), 0) << "a new level starts the count over and stops listening";
}

TEST_F(TapTapUITest, FastTapsHoldTheMeterFullAndTheHintHidesAfterItsTaps) {
    zone->OnBattleInit();
    for (int i = 0; i < 5; ++i)
        Tap();
    EXPECT_TRUE(hint->IsActive()) << "hideAfterTaps taps still show the hint";
    for (int i = 0; i < 6; ++i)
        Tap();
    EXPECT_FALSE(hint->IsActive());
    // Eight taps reach 0.96, and the ninth would make 1.08, so the eleven taps here run well into
    // the limit.
    EXPECT_FLOAT_EQ(meter->Meter(), 1) << "held to full";
    EXPECT_EQ(fill->GetColor(), meter->GetFillColor(1));
    EXPECT_GT(told.back(), 1) << "the event tells the value before it is held";
}

} // namespace
} // namespace fortsack

namespace fortsack {
namespace {

TEST_F(TapTapUITest, ABattleLostWithNobodyLeftTakesTheMeterAway) {
    // Nothing is added to this level manager, so the first frame after the battle engages finds
    // nobody left and hides both meter and hint.
    Node::Create("Level").Add<LevelManager>();
    zone->OnBattleInit();
    EXPECT_TRUE(meter->IsShowing());
    RunFrames(1);
    EXPECT_FALSE(meter->IsShowing());
    EXPECT_FALSE(hint->IsActive());
}

} // namespace
} // namespace fortsack
