/*
 * Builds a small menu from inline JSON and checks which of the city and survival buttons can be
 * pressed, which hint shows and when a button disappears. Player level, stored unlock flags and
 * remote tunes are static state shared with the menu, so a test sets them first, then calls Build
 * and Show. Frames are stepped by hand, which lets the delayed city unlock and the appearance of a
 * hint be read at chosen moments.
 */
#include "flow/screens/MainMenuScreen.h"

#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/SurvivalScreen.h"
#include "meta/city/CityManager.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

/// The menu with both locked modes, their hints and their bursts.
class MainMenuScreenTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        // Both tunes are static and outlive a test; without this reset the `enabled = false` of
        // the last test would carry over into a later one in the same process.
        SurvivalScreen::remoteTune = {};
        CityManager::remoteTune = {};
    }

    void Build() {
        // Each tool node is both the hint and its own label: it holds the Text beside the
        // CanvasGroup, and "." points a component at its own node.
        Content::AddFile("Test/Menu.json", R"({
          "MainMenuScreen": {"container": "Menu", "survivalButton": "Survival", "cityButton": "City",
                             "survivalTool": "SurvivalTool", "cityTool": "CityTool",
                             "survivalToolLabel": "SurvivalTool", "cityToolLabel": "CityTool"},
          "children": [{"name": "Menu", "children": [
            {"name": "Survival", "Button": {}, "LockedButton": {"button": "."}},
            {"name": "City", "Button": {}, "LockedButton": {"button": "."}},
            {"name": "SurvivalTool", "CanvasGroup": {}, "ToolTipScript": {"canvasGroup": "."}, "Text": {}},
            {"name": "CityTool", "CanvasGroup": {}, "ToolTipScript": {"canvasGroup": "."}, "Text": {}}]}]})");
        node = &Content::LoadTemplate("Test/Menu").Clone();
        menu = &node->Get<MainMenuScreen>();
        RunFrames(1);
    }

    // The path is relative to "Menu" and must name an existing child, since the result is
    // dereferenced at once.
    Node& Part(std::string_view path) { return *node->FindChild("Menu/" + std::string(path)); }
    bool Open(std::string_view button) { return Part(button).Get<Button>().IsInteractable(); }
    float Hint(std::string_view tool) { return Part(tool).Get<CanvasGroup>().alpha; }

    Node* node = nullptr;
    MainMenuScreen* menu = nullptr;
};

TEST_F(MainMenuScreenTest, EachModeOpensAtItsLevelAndItsFirstOpeningIsStored) {
    struct Case {
        int level;
        bool cityStored, survivalStored;
        bool cityOpen, survivalOpen;
        /// After the unlock delay.
        bool cityOpenLater;
    };
    // City from index 15, survival from index 30 (above 29), by default.
    const Case cases[] = {
        {0, false, false, false, false, false}, {14, true, true, false, false, false},
        {15, false, false, false, false, true}, {15, true, false, true, false, true},
        {29, true, true, true, false, true},    {30, true, false, true, false, true},
        {30, true, true, true, true, true},
    };
    // Two rows to trace: {15, false, false} shows the city closed at first, opens it during the
    // wait and stores its key as 1; {14, true, true} keeps both closed, because a stored unlock
    // counts only once the level is reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The previous case may have stored a city unlock, so the wipe comes before this case
        // writes its own flags.
        Preferences::DeleteAll();
        KvPlayerData::levelIndex(c.level);
        Preferences::SetInt(MainMenuScreen::CityUnlockedKey, c.cityStored ? 1 : 0);
        Preferences::SetInt(MainMenuScreen::SurvivalUnlockedKey, c.survivalStored ? 1 : 0);
        Build();
        menu->Show();
        EXPECT_EQ(Open("City"), c.cityOpen);
        EXPECT_EQ(Open("Survival"), c.survivalOpen);
        // The delay is turned into frames at 60 a second, and ten more give the unlock room to
        // finish.
        RunFrames(static_cast<int>(MainMenuScreen::UnlockDelay * 60) + 10);
        EXPECT_EQ(Open("City"), c.cityOpenLater);
        // The condition reads as (stored or opened later) ? 1 : 0. In the level 14 row the key
        // stays 1 although the city never opens, so a stored unlock is not taken back.
        EXPECT_EQ(Preferences::GetInt(MainMenuScreen::CityUnlockedKey),
                  c.cityStored || c.cityOpenLater ? 1 : 0);
        EXPECT_EQ(Open("Survival"), c.survivalOpen) << "only the bot opens survival from the menu";
        node->Destroy();
        RunFrames(1);
    }
}

TEST_F(MainMenuScreenTest, AHintShowsOnlyForALockedModeAndHidesTheOther) {
    // Index 20 lies between the two limits, 15 and 30: the city is open and survival still locked.
    KvPlayerData::levelIndex(20);
    Build();
    menu->Show();
    RunFrames(1);
    EXPECT_EQ(Part("SurvivalTool").Get<Text>().GetText(), "第30关后解锁");
    EXPECT_EQ(Part("CityTool").Get<Text>().GetText(), "第15关后解锁");
    menu->SurvivalToolTapped();
    RunFrames(1);
    EXPECT_GT(Hint("SurvivalTool"), 0);
    menu->CityToolTapped();
    RunFrames(1);
    EXPECT_GT(Hint("SurvivalTool"), 0) << "the city is open at index 20: its tap changes nothing";
    EXPECT_EQ(Hint("CityTool"), 0);
    // The level drops without another Show, and the next tap already treats the city as locked:
    // the tap goes by the current level.
    KvPlayerData::levelIndex(3);
    menu->CityToolTapped();
    RunFrames(1);
    EXPECT_GT(Hint("CityTool"), 0);
    EXPECT_EQ(Hint("SurvivalTool"), 0);
}

TEST_F(MainMenuScreenTest, SurvivalHidesWhereTheRemoteSwitchesItOff) {
    // Set before Build and Show, as the switch is read while the menu comes up. The check is on
    // the node being active, so the button is gone and not merely locked.
    SurvivalScreen::remoteTune.enabled = false;
    Build();
    menu->Show();
    EXPECT_FALSE(Part("Survival").IsActive());
    EXPECT_TRUE(Part("City").IsActive());
}

} // namespace
} // namespace fortsack
