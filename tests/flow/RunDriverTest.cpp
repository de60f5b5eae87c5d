#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/content/Fields.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "flow/KvGameManager.h"
#include "flow/screens/ClassicScreen.h"
#include "flow/screens/CoinManager.h"
#include "flow/screens/GameOverScreen.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/LevelCompletedScreen.h"
#include "flow/screens/ReviveScreen.h"
#include "gameplay/crowd/ending/LevelEndManager.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

/// A screen of the run with its container, built inactive so that its fields are set before it wakes.
template <class Screen>
Screen& MakeScreen(std::string_view name, std::initializer_list<std::string_view> nodes = {}) {
    Node& root = Node::Create(std::string(name));
    root.SetActive(false);
    Node& container = Node::Create("Container", &root);
    Screen& screen = root.Add<Screen>();
    *Fields::Of(screen).template Find<Ref<Node>>("container") = container;
    for (std::string_view field : nodes)
        *Fields::Of(screen).template Find<Ref<Node>>(field) = Node::Create(std::string(field), &container);
    root.SetActive(true);
    return screen;
}

Node* FieldNode(Component& component, std::string_view field) {
    return *Fields::Of(component).Find<Ref<Node>>(field);
}

/// The run scene without a track: the unit world, the level's ending, the driver and the run's screens,
/// with the first level built and waiting under its start screen.
class RunDriverTest : public testing::UnitWorld {
protected:
    void SetUp() override {
        ending = &Node::Create("Ending").Add<LevelEndManager>();
        LevelEndManager::instance = ending;
        MakeScreen<GameScreen>("GameScreen");
        start = &MakeScreen<ClassicScreen>("ClassicScreen", {"tapLabel"});
        revive = &MakeScreen<ReviveScreen>("ReviveScreen");
        over = &MakeScreen<GameOverScreen>("GameOverScreen", {"retryButton"});
        done = &MakeScreen<LevelCompletedScreen>("LevelCompletedScreen", {"tapObject"});
        Node::Create("Coins").Add<CoinManager>();
        cutter = &Node::Create("Cutter").Add<RuntimeCircleClipper>();
        run = &Node::Create("Run").Add<KvGameManager>();
        run->onGameOver.Add([this] { ++losses; });
        run->onLevelCompleted.Add([this] { ++wins; });
        RunFrames(SpawnFrames); // the built level's starting crowd has arrived
    }

    /// The starting crowd comes one soldier at a time; this is long enough for all of them.
    static constexpr int SpawnFrames = 60;

    void TearDown() override {
        EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
        // The run saves progress in the background; it must be on disk before the data directory goes.
        Preferences::Flush();
    }

    /// Takes away the starting crowd of the built level, so that a test chooses its own.
    void ClearCrowd() {
        while (!level->goodGuys.empty())
            level->RemoveGuy(*level->goodGuys.front());
    }

    /// Starts play with a crowd of that size.
    void Play(int crowd) {
        ClearCrowd();
        for (int i = 0; i < crowd; ++i)
            Good({0, static_cast<float>(i), 0});
        run->ClickScreen();
        ASSERT_EQ(run->state, GameState::game);
    }

    LevelEndManager* ending = nullptr;
    RuntimeCircleClipper* cutter = nullptr;
    ClassicScreen* start = nullptr;
    ReviveScreen* revive = nullptr;
    GameOverScreen* over = nullptr;
    LevelCompletedScreen* done = nullptr;
    KvGameManager* run = nullptr;
    int losses = 0;
    int wins = 0;
};

TEST_F(RunDriverTest, ALevelWaitsForTheStartScreenAndStartsOnItsTap) {
    EXPECT_EQ(run->state, GameState::mainMenu);
    EXPECT_TRUE(start->active);
    FieldNode(*start, "tapLabel")->SetActive(false);
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::mainMenu) << "without the tap hint a tap starts nothing";
    FieldNode(*start, "tapLabel")->SetActive(true);
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::game);
    EXPECT_FALSE(start->active);
    EXPECT_TRUE(GameScreen::view->active);
}

TEST_F(RunDriverTest, ATapWhileTheLevelIsRebuiltStartsNothing) {
    // A two-finger touch on the game-over screen: the first finger retries, the second taps at once.
    Play(0);
    run->state = GameState::gameover;
    over->Show();
    FieldNode(*over, "retryButton")->SetActive(true); // its delay is over
    run->ClickScreen();
    run->ClickScreen();
    EXPECT_NE(run->state, GameState::game) << "the level behind is still being cleared";
    RunFrames(3);
    EXPECT_EQ(run->state, GameState::mainMenu);
    EXPECT_TRUE(start->active) << "the new level waits under its start screen";
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::game);
}

TEST_F(RunDriverTest, AnEmptyTrackIsLostOnlyAfterItsFirstSecond) {
    Play(0);
    RunFrames(55);
    EXPECT_EQ(run->state, GameState::game);
    RunFrames(10);
    EXPECT_EQ(run->state, GameState::gameover);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(over->active);
    EXPECT_FALSE(revive->active) << "no fallen unit could come back, so no revive is offered";
    // The retry shows after a second; a tap before that does nothing, after it restarts.
    RunFrames(50);
    EXPECT_FALSE(over->RetryShowing());
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::gameover);
    RunFrames(15);
    EXPECT_TRUE(over->RetryShowing());
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::mainMenu);
    EXPECT_FALSE(over->active);
    EXPECT_FALSE(over->RetryShowing()) << "a hidden game-over screen holds no retry for a later loss";
    RunFrames(2);
    EXPECT_EQ(run->state, GameState::mainMenu);
    EXPECT_TRUE(start->active);
}

TEST_F(RunDriverTest, AFinishedLevelIsWonEvenIfItsLastUnitFellOnTheSameFrame) {
    Play(1);
    RunFrames(70);
    ASSERT_EQ(run->state, GameState::game);
    // The last unit falls as the crowd finishes: both tests hold on the next frame.
    level->RemoveGuy(*level->goodGuys.front());
    LevelEndManager::instance->levelCompleted = true; // the built level brings its own ending
    RunFrames(1);
    EXPECT_EQ(run->state, GameState::levelCompleted);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(over->active);
    RunFrames(80);
    EXPECT_TRUE(done->active) << "its content shows after a pause";
    EXPECT_EQ(losses, 0);
}

TEST_F(RunDriverTest, AWonLevelBanksItsCoinsAndAdvancesOnceWhateverRoadTheScreenTakes) {
    Play(3);
    KvPlayerData::collectedCoins(7);
    LevelEndManager::instance->levelCompleted = true; // the built level brings its own ending
    RunFrames(1);
    ASSERT_EQ(run->state, GameState::levelCompleted);
    EXPECT_EQ(KvPlayerData::levelIndex(), 0) << "the level moves on when the screen's content shows";
    RunFrames(80); // 1.2 s: no video to offer, so the level advances at once
    EXPECT_EQ(KvPlayerData::levelIndex(), 1);
    done->CancelRV(); // the picker's close, or the bot's, coming late
    EXPECT_EQ(KvPlayerData::levelIndex(), 1);
    RunFrames(70);
    EXPECT_EQ(KvPlayerData::earnedCoins, 7) << "banked once: a second banking would find nothing left";
    EXPECT_FALSE(done->TapObjectActive());
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::levelCompleted) << "the next control hasn't appeared";
    RunFrames(125);
    ASSERT_TRUE(done->TapObjectActive());
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::mainMenu);
    EXPECT_FALSE(done->active);
    RunFrames(2);
    EXPECT_EQ(KvPlayerData::levelIndex(), 1);
    EXPECT_TRUE(start->active);
}

TEST_F(RunDriverTest, ADragDuringTheReviveOfferNeitherRestartsNorLoses) {
    Play(0);
    // A retry button left on from an earlier loss must not count while the revive is offered.
    FieldNode(*over, "retryButton")->SetActive(true);
    run->state = GameState::gameover;
    revive->Show();
    run->ClickScreen();
    EXPECT_EQ(run->state, GameState::gameover);
    EXPECT_TRUE(revive->active);
    EXPECT_EQ(losses, 0);
}

TEST_F(RunDriverTest, AResetEndsTheReviveCountdown) {
    Play(0);
    run->state = GameState::gameover;
    revive->Show();
    run->ResetLevel();
    EXPECT_FALSE(revive->active);
    RunFrames(2);
    ASSERT_EQ(run->state, GameState::mainMenu);
    RunFrames(static_cast<int>(ReviveScreen::TimeToRevive() * 60) + 30);
    EXPECT_EQ(run->state, GameState::mainMenu) << "the ended offer lost nothing";
    EXPECT_EQ(losses, 0);
}

TEST_F(RunDriverTest, AnExpiredReviveLosesTheLevelAgain) {
    Play(0);
    run->state = GameState::gameover;
    revive->Show();
    RunFrames(static_cast<int>(ReviveScreen::TimeToRevive() * 60) - 5);
    EXPECT_TRUE(revive->active);
    EXPECT_EQ(losses, 0);
    RunFrames(10);
    EXPECT_FALSE(revive->active);
    EXPECT_TRUE(ReviveScreen::alreadyUse);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(over->active);
}

TEST_F(RunDriverTest, BoughtUnitsAllArriveEvenIfPlayStartsMeanwhile) {
    constexpr int Bought = 6;
    ClearCrowd();
    start->SpawnUnits(Bought);
    RunFrames(1);
    run->ClickScreen(); // the player drags before the boost is done
    ASSERT_EQ(run->state, GameState::game);
    RunFrames(30);
    ASSERT_EQ(level->goodGuys.size(), static_cast<std::size_t>(Bought));
    for (const Ref<GuyController>& guy : level->goodGuys) {
        const Vec3 at = guy->GetNode().Position();
        EXPECT_LE(std::abs(at.x), 1.f);
        EXPECT_GE(at.y, -11.f);
        EXPECT_LE(at.y, -4.f);
    }
}

TEST(ClassicScreenText, TheBannerNamesNewWorldsBossesAndBonusLevels) {
    struct Case {
        int levelIndex;
        std::string banner;
    };
    const Case cases[] = {{0, ""},
                          {4, ""},
                          {9, "BOSS LEVEL"},
                          {10, "WORLD 2"},
                          {14, "BONUS LEVEL"},
                          {19, "BOSS LEVEL"},
                          {20, "WORLD 3"},
                          {24, "BONUS LEVEL"}};
    for (const Case& c : cases)
        EXPECT_EQ(ClassicScreen::LevelInfo(c.levelIndex), c.banner) << "level index " << c.levelIndex;
}

} // namespace
} // namespace fortsack
