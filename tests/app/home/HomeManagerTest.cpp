#include "app/home/HomeManager.h"

#include "app/AppFixture.h"
#include "app/Game.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "app/boot/MessageBoxPopUp.h"
#include "app/home/NavBarButton.h"
#include "app/home/NavBarScreen.h"
#include "app/home/PlayScreen.h"
#include "engine/Frames.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/injection/ProjectContext.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/UIFrame.h"

namespace fortsack {
namespace {

using testing::RunFrames;

// The game's own boot up to its home.
class HomeManagerTest : public testing::AppTest {
protected:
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

    HomeManager* home = nullptr;
    NavBarScreen* bar = nullptr;
    SignalHub* hub = nullptr;
};

TEST_F(HomeManagerTest, TheHomeOpensOnThePlayTab) {
    Boot(5);
    const auto& frame = ProjectContext::Instance().GetDiContainer().Get<UIFrame>();
    EXPECT_TRUE(frame.IsOpen<PlayScreen>());
    EXPECT_TRUE(bar->IsBarShown());
    ASSERT_TRUE(bar->CurrentScreen());
    EXPECT_TRUE(bar->CurrentScreen()->Button->IsSelected);
    ASSERT_TRUE(SoundManager::Instance());
    EXPECT_EQ(SoundManager::Instance()->State(), MusicState::menu) << "the play tab brings the menu music";
    hub->Get<GameModeStartSignal>().Dispatch(GameMode::Main);
    EXPECT_FALSE(bar->IsBarShown()) << "a running mode hides the bar";
    hub->Get<GameModeEndSignal>().Dispatch(GameMode::Main);
    EXPECT_TRUE(bar->IsBarShown());
}

TEST_F(HomeManagerTest, TheFirstTwoLevelsKeepTheBarHidden) {
    Boot(1);
    EXPECT_FALSE(bar->IsBarShown());
    hub->Get<GameModeEndSignal>().Dispatch(GameMode::Main);
    EXPECT_FALSE(bar->IsBarShown());
    KvPlayerData::levelIndex(2);
    hub->Get<GameModeEndSignal>().Dispatch(GameMode::Main);
    EXPECT_TRUE(bar->IsBarShown());
}

TEST_F(HomeManagerTest, UnlockingSurvivalShowsTheBarEvenEarlyOn) {
    Boot(0);
    hub->Get<GameModeUnlockedSignal>().Dispatch(GameMode::Raid);
    EXPECT_FALSE(bar->IsBarShown());
    hub->Get<GameModeUnlockedSignal>().Dispatch(GameMode::Survival);
    EXPECT_TRUE(bar->IsBarShown());
    EXPECT_THROW(home->OnGameModeUnlocked(static_cast<GameMode>(7)), std::out_of_range);
}

TEST_F(HomeManagerTest, AMessageSaysItsTextAndClosesOnItsButton) {
    Boot(0);
    auto& frame = ProjectContext::Instance().GetDiContainer().Get<UIFrame>();
    auto* popup =
        frame.Open<MessageBoxPopUp>(std::make_shared<MessageBoxPopUpProperties>("No Internet connection."));
    ASSERT_TRUE(popup);
    RunFrames(30);
    ASSERT_TRUE(frame.IsOpen<MessageBoxPopUp>());
    EXPECT_EQ(popup->GetNode().FindChild("Card/Message")->Get<Text>().GetText(), "No Internet connection.");
    popup->GetNode().FindChild("Card/Close")->Get<Button>().Click();
    RunFrames(30);
    EXPECT_FALSE(frame.IsVisible<MessageBoxPopUp>());
}

} // namespace
} // namespace fortsack
