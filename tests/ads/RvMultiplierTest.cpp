/*
 * Runs a reward picker in which an arrow swings over three tiles and the tile under it sets the
 * multiplier. SetUp clones the picker from a template written in the test and records its two
 * outcomes in paid and cancels. The tests call Show, run frames to move the arrow, and finish with
 * OnVideoCompleted, whose flag chooses between paying and cancelling. The picker keeps two things
 * apart: the tile the arrow is over now, which may be none, and the last one that was lit, which
 * decides the payment.
 */
#include "ads/rewards/MultiplierItemController.h"
#include "ads/rewards/RvMultiplierController.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include <array>

namespace fortsack {
namespace {

using testing::RunFrames;

/// A picker with three tiles side by side over the whole swing, x3 in the middle; the last tile overlaps
/// the middle one so that the order of the tests shows.
class RvMultiplierTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Positions are tile centres, so Left spans x from -75 to -25, Middle from -25 to 25 and
        // Right from 10 to 90, each with y from -20 to 20. Middle and Right therefore share 10 to
        // 25. The tests' expected values depend on these numbers.
        Content::AddFile("Test/Picker.json", R"({
          "RvMultiplierController": {"multiplierItems": ["Left", "Middle", "Right"], "arrow": "Arrow",
                                     "totalBonusText": "Bonus", "cancelButton": "Cancel"},
          "children": [
            {"name": "Left", "UiRect": {"position": [-50, 0], "size": [50, 40]},
             "MultiplierItemController": {"multiplierText": "LeftText", "rectTransform": "."},
             "children": [{"name": "LeftText", "Text": {}}]},
            {"name": "Middle", "UiRect": {"position": [0, 0], "size": [50, 40]},
             "MultiplierItemController": {"multiplierText": "MiddleText", "rectTransform": "."},
             "children": [{"name": "MiddleText", "Text": {}}]},
            {"name": "Right", "UiRect": {"position": [50, 0], "size": [80, 40]},
             "MultiplierItemController": {"multiplierText": "RightText", "rectTransform": "."},
             "children": [{"name": "RightText", "Text": {}}]},
            {"name": "Arrow", "UiRect": {"size": [10, 10]}},
            {"name": "Bonus", "Text": {}},
            {"name": "Cancel", "Button": {}}]})");
        node = &Content::LoadTemplate("Test/Picker").Clone();
        picker = &node->Get<RvMultiplierController>();
        picker->OnMultiplied.Add([this](float multiplier) { paid.push_back(multiplier); });
        picker->OnCancel.Add([this] { ++cancels; });
    }

    MultiplierItemController& Tile(std::string_view name) {
        return node->FindChild(name)->Get<MultiplierItemController>();
    }
    float ArrowX() { return node->FindChild("Arrow")->Get<UiRect>().Position().x; }
    std::string Bonus() { return node->FindChild("Bonus")->Get<Text>().GetText(); }

    // The base is captured by value, because the picker can call the function after Show has
    // returned. A test that wants other multipliers must set them before calling this.
    void Show(int base = 7) {
        picker->Show([base] { return base; }, multipliers);
    }

    // In the order of multiplierItems: Left, Middle, Right.
    std::array<float, 3> multipliers{2, 3, 1.5f};
    Node* node = nullptr;
    RvMultiplierController* picker = nullptr;
    std::vector<float> paid;
    int cancels = 0;
};

TEST_F(RvMultiplierTest, TheArrowSwingsAcrossOnceEveryTwoSeconds) {
    Show();
    // The frames add up from row to row: 30, 60, 90 and 120, where 120 frames are the two seconds
    // of one full swing. The arrow starts in the centre and goes right first.
    for (const auto& [frames, x] : {std::pair{30, 75.f}, {30, 0.f}, {30, -75.f}, {30, 0.f}}) {
        RunFrames(frames);
        EXPECT_NEAR(ArrowX(), x, 0.5f) << frames;
    }
}

TEST_F(RvMultiplierTest, TilesShowTheirMultiplierInItsShortestForm) {
    Show();
    EXPECT_EQ(node->FindChild("Left")->FindChild("LeftText")->Get<Text>().GetText(), "x2");
    EXPECT_EQ(node->FindChild("Right")->FindChild("RightText")->Get<Text>().GetText(), "x1.5");
}

TEST_F(RvMultiplierTest, TheFocusIsTheFirstTileHoldingTheArrowEdgesIncluded) {
    Show();
    struct Case {
        float x, y;
        // Null stands for a point that no tile holds.
        const char* tile;
    };
    // At 12 both Middle and Right hold the point and the earlier tile wins, as it does at 25,
    // Middle's own edge. At 26 only Right is left. The last two rows lie just past an edge, one in
    // y and one in x.
    for (const Case& c : {Case{0, 0, "Middle"},
                          {25, 0, "Middle"},
                          {-75, 20, "Left"},
                          {12, 0, "Middle"},
                          {26, 0, "Right"},
                          {90, 0, "Right"},
                          {-75, 20.5f, nullptr},
                          {91, 0, nullptr}}) {
        MultiplierItemController* focus = picker->FindFocus({c.x, c.y});
        if (c.tile)
            EXPECT_EQ(focus, &Tile(c.tile)) << c.x << "," << c.y;
        else
            EXPECT_EQ(focus, nullptr) << c.x << "," << c.y;
    }
}

TEST_F(RvMultiplierTest, ThePreviewIsTheRoundedUpRewardOfTheLitTile) {
    // Puts 1.5 on the middle tile: 7 times 1.5 is 10.5, shown as 11, where rounding down would
    // show 10.
    multipliers = {2, 1.5f, 3};
    Show(7);
    RunFrames(1); // the arrow is still in the middle tile
    EXPECT_EQ(picker->CurrentFocus(), &Tile("Middle"));
    EXPECT_EQ(Bonus(), "+11");
}

TEST_F(RvMultiplierTest, AnEarnedVideoPaysTheTileUnderTheArrowAndStopsIt) {
    Show();
    RunFrames(30); // at +75, in the right tile
    picker->OnVideoCompleted(true);
    EXPECT_EQ(paid, std::vector<float>{1.5f});
    // Payment ends the swing at once, so ten more frames must leave exactly the same position,
    // with no tolerance.
    const float stopped = ArrowX();
    RunFrames(10);
    EXPECT_EQ(ArrowX(), stopped);
}

TEST_F(RvMultiplierTest, AVideoNotEarnedCancels) {
    Show();
    picker->OnVideoCompleted(false);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(cancels, 1);
}

TEST_F(RvMultiplierTest, BetweenTilesTheLastLitTileIsPaidAndThePreviewKept) {
    Show(10);
    RunFrames(1);
    EXPECT_EQ(Bonus(), "+30");
    // Move the tiles away: the arrow is over none of them.
    for (const char* name : {"Left", "Middle", "Right"})
        node->FindChild(name)->Get<UiRect>().SetPosition({500, 500});
    // The focus is worked out while frames run, so the moved tiles count only after another one.
    RunFrames(1);
    // The current focus is gone, yet the preview and the payment still use Middle's 3, which was
    // lit in the frame before.
    EXPECT_EQ(picker->CurrentFocus(), nullptr);
    EXPECT_EQ(Bonus(), "+30");
    picker->OnVideoCompleted(true);
    EXPECT_EQ(paid, std::vector<float>{3});
}

TEST_F(RvMultiplierTest, AShownAgainPickerForgetsItsOldFocus) {
    Show();
    RunFrames(1);
    for (const char* name : {"Left", "Middle", "Right"})
        node->FindChild(name)->Get<UiRect>().SetPosition({500, 500});
    // The tiles are already out of reach when the picker is shown again, so nothing can light up
    // anew. A tile remembered from the first showing would pay 3 here instead of 1.
    Show();
    picker->OnVideoCompleted(true);
    EXPECT_EQ(paid, std::vector<float>{1}) << "no tile was lit since it was shown: the reward stays as it is";
}

} // namespace
} // namespace fortsack
