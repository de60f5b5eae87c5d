/*
 * Boots the whole game at a chosen level index and checks the home that comes up: which screen is
 * open, whether the navigation bar shows and which tabs are locked. Signals dispatched on the
 * SignalHub announce that a mode starts, ends or is unlocked, and the bar must follow them. Two
 * tests put a bar of their own in place before booting, because the boot is what builds it. Clicks
 * and Open calls then move the UIFrame from one screen to another.
 */
#include "app/home/HomeManager.h"

#include "app/AppFixture.h"
#include "app/Game.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "app/boot/MessageBoxPopUp.h"
#include "app/home/NavBarButton.h"
#include "app/home/NavBarButtonLock.h"
#include "app/home/NavBarScreen.h"
#include "app/home/PlayScreen.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameInstaller.h"
#include "framework/injection/ProjectContext.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/UIFrame.h"

namespace fortsack {
namespace {

using testing::RunFrames;

// The game's own boot up to its home.
class HomeManagerTest : public testing::AppTest {
protected:
    // The level index is stored before the game starts, since the bar and the tab locks depend on
    // it as they come up. A test must call this before it uses home, bar or hub, which are null
    // until then.
    void Boot(int levelIndex) {
        KvPlayerData::levelIndex(levelIndex);
        StartGame();
        for (int frame = 0; frame < 30 && !IsGameReady(); ++frame)
            RunFrames(1);
        ASSERT_TRUE(IsGameReady());
        home = Scenes::FindComponent<HomeManager>();
        bar = home->GetNavBarScreen();
        hub = &ProjectContext::Instance().GetDiContainer().Get<SignalHub>();
    }

    // These three are borrowed from the running game, not owned by the test.
    HomeManager* home = nullptr;
    NavBarScreen* bar = nullptr;
    SignalHub* hub = nullptr;
};

TEST_F(HomeManagerTest, TheHomeOpensOnThePlayTab) {
    Boot(5);
    const auto& frame = ProjectContext::Instance().GetDiContainer().Get<UIFrame>();
    EXPECT_TRUE(frame.IsOpen<PlayScreen>());
    EXPECT_TRUE(bar->IsBarShown());
    EXPECT_TRUE(bar->GetNode().FindChild("Bar")->IsActive()) << "the play tab and the survival tab";
    const Node* survival = bar->GetNode().FindChild("Bar/Tabs/SurvivalTab");
    ASSERT_TRUE(survival);
    EXPECT_TRUE(survival->Get<NavBarButton>().IsLocked) << "survival opens from level index 30";
    // The index counts from 0 and the label from 1, so a tab that opens at index 30 reads LVL 31.
    EXPECT_EQ(survival->FindChild("Veil/Level")->Get<Text>().GetText(), "LVL 31");
    ASSERT_TRUE(bar->CurrentScreen());
    EXPECT_TRUE(bar->CurrentScreen()->Button->IsSelected);
    ASSERT_TRUE(SoundManager::Instance());
    EXPECT_EQ(SoundManager::Instance()->State(), MusicState::menu) << "the play tab brings the menu music";
    // The home reacts inside Dispatch: no frame runs between the signal and the check.
    hub->Get<GameModeStartSignal>().Dispatch(GameMode::Main);
    EXPECT_FALSE(bar->IsBarShown()) << "a running mode hides the bar";
    hub->Get<GameModeEndSignal>().Dispatch(GameMode::Main);
    EXPECT_TRUE(bar->IsBarShown());
}

TEST_F(HomeManagerTest, TheFirstTwoLevelsKeepTheBarHidden) {
    Boot(1);
    EXPECT_FALSE(bar->IsBarShown());
    // The end of a mode brings the bar back only from level index 2 on. At index 1 the same signal
    // leaves it hidden.
    hub->Get<GameModeEndSignal>().Dispatch(GameMode::Main);
    EXPECT_FALSE(bar->IsBarShown());
    // The home reads the index afresh when the next signal arrives, so no new boot is needed.
    KvPlayerData::levelIndex(2);
    hub->Get<GameModeEndSignal>().Dispatch(GameMode::Main);
    EXPECT_TRUE(bar->IsBarShown());
}

TEST_F(HomeManagerTest, UnlockingSurvivalShowsTheBarEvenEarlyOn) {
    Boot(0);
    // Raid goes first to show that the mode matters: at level index 0 its unlocking leaves the bar
    // hidden, while that of survival brings it out.
    hub->Get<GameModeUnlockedSignal>().Dispatch(GameMode::Raid);
    EXPECT_FALSE(bar->IsBarShown());
    hub->Get<GameModeUnlockedSignal>().Dispatch(GameMode::Survival);
    EXPECT_TRUE(bar->IsBarShown());
    // A value outside the known modes is refused with an exception rather than ignored. The method
    // is called directly here, not through the hub.
    EXPECT_THROW(home->OnGameModeUnlocked(static_cast<GameMode>(7)), std::out_of_range);
}

TEST_F(HomeManagerTest, TabsSwitchOneAtATimeAndLockedOnesStayShut) {
    // The bar with a second tab, locked until level index 30, and a third, open.
    Content::AddRootsBesideProgram();
    // The boot reads the bar from this path, so the replacement has to be added before Boot is
    // called. The extra tabs borrow the message box and the loading panel as their screens, which
    // is enough to see screens trade places. Each button entry names a node under the root, and
    // defaultSelected picks the tab that is open at first.
    Content::AddFile("UI/Home/NavBar.json", R"({"name": "NavBarScreen",
        "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
        "NavBarScreen": {"root": "Bar", "unitDooberTarget": "Bar", "defaultSelected": "Play",
                         "navBarInfos": [{"screen": "UI/Home/PlayScreen", "button": "Play"},
                                         {"screen": "UI/Popups/MessageBox", "button": "Locked"},
                                         {"screen": "UI/Popups/LoadingPanel", "button": "Other"}]},
        "children": [{"name": "Bar", "UiRect": {"anchorMin": 0, "anchorMax": [1, 0.1], "size": 0}, "children": [
            {"name": "Play", "UiRect": {}, "UiImage": {}, "Button": {}, "NavBarButton": {"button": "."}},
            {"name": "Locked", "UiRect": {}, "UiImage": {}, "Button": {}, "NavBarButton": {"button": "."},
             "NavBarButtonLockSurvival": {}},
            {"name": "Other", "UiRect": {}, "UiImage": {}, "Button": {}, "NavBarButton": {"button": "."}}]}]})");
    Boot(5);
    auto& frame = ProjectContext::Instance().GetDiContainer().Get<UIFrame>();
    Node& barNode = bar->GetNode();
    auto tab = [&](const char* name) -> NavBarButton& {
        return barNode.FindChild(std::string("Bar/") + name)->Get<NavBarButton>();
    };

    // The lock component compares level index 5 with the 30 that survival needs, and shuts the
    // tab.
    EXPECT_TRUE(tab("Locked").IsLocked);
    EXPECT_FALSE(tab("Locked").GetButton()->IsInteractable()) << "a locked tab can't be pressed";

    tab("Play").GetButton()->Click();
    // Screens open and close over several frames, so their states are read only after a wait like
    // this one.
    RunFrames(20);
    EXPECT_TRUE(frame.IsOpen<PlayScreen>()) << "the open tab again changes nothing";

    // The pointer is taken while the play tab is open and then kept, so that the same node is seen
    // to go inactive and come back.
    Game::GameManager* world = Scenes::FindComponent<Game::GameManager>();
    ASSERT_TRUE(world);
    tab("Other").GetButton()->Click();
    RunFrames(20);
    EXPECT_FALSE(frame.IsVisible<PlayScreen>());
    EXPECT_TRUE(frame.IsOpen<LoadingPanel>());
    EXPECT_TRUE(tab("Other").IsSelected);
    EXPECT_FALSE(tab("Play").IsSelected);
    EXPECT_FALSE(world->GetNode().IsActive()) << "leaving the play tab takes the run's world away";
    // Opening a screen by its type has to do what a click on its tab does: the other screen goes
    // and the world returns.
    bar->Open<PlayScreen>();
    RunFrames(20);
    EXPECT_TRUE(frame.IsOpen<PlayScreen>());
    EXPECT_FALSE(frame.IsVisible<LoadingPanel>());
    EXPECT_TRUE(world->GetNode().IsActive());
}

TEST_F(HomeManagerTest, TheHeroesTabWaitsForItsLevelAndTheShopForTheCastle) {
    Content::AddRootsBesideProgram();
    // Two separate rules meet on these tabs. A lock component decides whether a tab can be
    // pressed, and a validation component whether its node shows at all. Heroes carries both, Shop
    // only the validation, so one tab can be locked and hidden at once.
    Content::AddFile("UI/Home/NavBar.json", R"({"name": "NavBarScreen",
        "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
        "NavBarScreen": {"root": "Bar", "unitDooberTarget": "Bar",
                         "navBarInfos": [{"screen": "UI/Home/PlayScreen", "button": "Play"},
                                         {"screen": "UI/Popups/MessageBox", "button": "Heroes"},
                                         {"screen": "UI/Popups/LoadingPanel", "button": "Shop"}]},
        "children": [{"name": "Bar", "UiRect": {"anchorMin": 0, "anchorMax": [1, 0.1], "size": 0}, "children": [
            {"name": "Play", "UiRect": {}, "UiImage": {}, "Button": {}, "NavBarButton": {"button": "."}},
            {"name": "Heroes", "UiRect": {}, "UiImage": {}, "Button": {},
             "NavBarButton": {"button": ".", "lockText": "Level"}, "NavBarButtonLockHeroes": {},
             "HeroNavBarButtonValidation": {},
             "children": [{"name": "Level", "UiRect": {}, "Text": {}}]},
            {"name": "Shop", "UiRect": {}, "UiImage": {}, "Button": {}, "NavBarButton": {"button": "."},
             "ShopNavBarButtonValidation": {}}]}]})");
    Boot(5);
    RunFrames(5);
    Node& barNode = bar->GetNode();
    Node& heroes = *barNode.FindChild("Bar/Heroes");
    EXPECT_TRUE(heroes.Get<NavBarButton>().IsLocked) << "the heroes open from level index 10";
    // The label is written even though the tab is hidden, and index 10 reads as LVL 11 by the same
    // count from 1.
    EXPECT_EQ(heroes.FindChild("Level")->Get<Text>().GetText(), "LVL 11");
    EXPECT_FALSE(heroes.IsActive()) << "a game without heroes hides their tab";
    EXPECT_TRUE(barNode.FindChild("Bar/Shop")->IsActive()) << "the castle runs by default, so its shop shows";
}

TEST_F(HomeManagerTest, AMessageSaysItsTextAndClosesOnItsButton) {
    Boot(0);
    auto& frame = ProjectContext::Instance().GetDiContainer().Get<UIFrame>();
    auto* popup =
        frame.Open<MessageBoxPopUp>(std::make_shared<MessageBoxPopUpProperties>("No Internet connection."));
    ASSERT_TRUE(popup);
    // The box has to finish opening before its button is clicked, as the frame isn't interactable
    // while a popup grows.
    RunFrames(30);
    ASSERT_TRUE(frame.IsOpen<MessageBoxPopUp>());
    EXPECT_EQ(popup->GetNode().FindChild("Card/Message")->Get<Text>().GetText(), "No Internet connection.");
    // Nothing calls Close on the frame, so it is the button's own wiring that has to close the
    // box.
    popup->GetNode().FindChild("Card/Close")->Get<Button>().Click();
    RunFrames(30);
    EXPECT_FALSE(frame.IsVisible<MessageBoxPopUp>());
}

} // namespace
} // namespace fortsack
