/*
 * Tests the picker in which a swinging arrow chooses the multiplier for the coins of the won
 * level. The fixture builds the picker from JSON and sets 20 collected coins, so a caption always
 * reads as 20 times the multiplier of the tile under the arrow. RunFrames moves the arrow and the
 * delay of the close button, and a tap on the watch button ends the choice.
 */
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/screens/BonusRVScript.h"
#include "services/DataDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace fortsack {
namespace {

using testing::RunFrames;

/// The won level's picker as the screen lays it out: five tiles 30 wide from -75 to 75, an arrow, the watch
/// button with its caption and the close button.
class BonusRVTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        std::string tiles;
        // Tile centres lie at -60 + 30 * i, that is -60, -30, 0, 30 and 60. With half a width of
        // 15 on either side the tiles touch and leave no gap for the arrow. Doubled braces are
        // fmt's escape for a literal brace, and the trailing comma is needed because the arrow's
        // entry follows.
        for (int i = 0; i < 5; ++i)
            tiles += fmt::format(R"({{"name": "Tile{0}", "UiRect": {{"position": [{1}, 0], "size": [30, 40]}},
                                     "BonusRVLabelScript": {{"label": "Label{0}", "rectTRN": "."}},
                                     "children": [{{"name": "Label{0}", "Text": {{}}}}]}},)",
                                 i, -60 + 30 * i);
        Content::AddFile("Test/Picker.json", R"({
          "BonusRVScript": {"labels": ["Tile0", "Tile1", "Tile2", "Tile3", "Tile4"], "parent": ".",
                            "closeButton": "Close", "arrow": "Arrow", "buttonLabel": "Caption", "button": "Watch"},
          "children": [)" + tiles + R"(
            {"name": "Arrow", "UiRect": {"size": [6, 40]}},
            {"name": "Watch", "Button": {}, "children": [{"name": "Caption", "Text": {}}]},
            {"name": "Close", "Button": {}}]})");
        node = &Content::LoadTemplate("Test/Picker").Clone();
        picker = &node->Get<BonusRVScript>();
        KvPlayerData::collectedCoins(20);
    }

    /// A tile's label ("Tile2/Label2") or the watch button's caption.
    std::string Text(std::string_view path) { return node->FindChild(path)->Get<fortsack::Text>().GetText(); }
    bool CloseShows() { return node->FindChild("Close")->IsActive(); }

    Node* node = nullptr;
    BonusRVScript* picker = nullptr;
};

TEST_F(BonusRVTest, TheCentreTileIsCurrentAtOnceAndTheArrowPassesEachTileInTurn) {
    picker->Show();
    EXPECT_EQ(Text("Tile0/Label0"), "x2");
    EXPECT_EQ(Text("Tile2/Label2"), "x5");
    // No frame has run yet, so Show itself must choose the tile. A null here would mean there is
    // no bonus to offer.
    ASSERT_NE(picker->CurrentBonus(), nullptr);
    EXPECT_EQ(picker->CurrentBonus()->multiplier, 5);
    EXPECT_EQ(Text("Watch/Caption"), "+100");
    // A quarter swing each 30 frames: out to the right end, back through the centre to the left end.
    for (const auto& [frames, tile, caption] : {std::tuple{10, "Tile3", "+60"},
                                                {20, "Tile4", "+40"},
                                                {30, "Tile2", "+100"},
                                                {20, "Tile0", "+40"}}) {
        // The counts add up, so the checks fall on frames 10, 30, 60 and 80 after Show.
        RunFrames(frames);
        // The node is compared as well as the caption, because Tile0 and Tile4 both multiply by 2
        // and read "+40".
        EXPECT_EQ(&picker->CurrentBonus()->GetNode(), node->FindChild(tile)) << tile;
        EXPECT_EQ(Text("Watch/Caption"), caption) << tile;
    }
}

TEST_F(BonusRVTest, TheCloseButtonComesAfterThreeSecondsUnlessAdsAreOff) {
    picker->Show();
    // 170 frames are about 2.83 s, just short of the delay, and 20 more make about 3.17 s.
    RunFrames(170);
    EXPECT_FALSE(CloseShows());
    RunFrames(20);
    EXPECT_TRUE(CloseShows());

    // The picker is hidden so that the next Show starts afresh. With ads off the close button must
    // be there at once, before any frame has run.
    picker->Hide();
    KvPlayerData::no_ads(true);
    picker->Show();
    EXPECT_TRUE(CloseShows());
    // The flag is static player data and not a member of the fixture, so the test sets it back
    // itself.
    KvPlayerData::no_ads(false);
}

TEST_F(BonusRVTest, AWatchTapStopsTheArrowAndTheButtonsAnswerOnce) {
    picker->Show();
    // Ten frames take the arrow off the centre to Tile3, so the tap has to hold a tile other than
    // the one Show starts with.
    RunFrames(10);
    picker->BonusButtonTapped();
    EXPECT_FALSE(picker->Clickable());
    EXPECT_FALSE(node->FindChild("Watch")->Get<Button>().IsInteractable());
    EXPECT_FALSE(CloseShows());
    const std::string caption = Text("Watch/Caption");
    RunFrames(60);
    EXPECT_EQ(Text("Watch/Caption"), caption) << "the arrow stays where the tap stopped it";
    // A late close does nothing: the choice is made.
    picker->CancelButtonTapped();
    // The call goes straight to the handler, past the hidden button, so it is the picker's own
    // state that has to turn it down.
    EXPECT_TRUE(node->IsActive());
}

} // namespace
} // namespace fortsack
