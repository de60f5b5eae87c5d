/*
 * Plays the chest room from the game's own content: drawing rewards, spending keys on chests,
 * refilling after a video, and closing. The fixture binds the player's data and an ad service,
 * then clones the room, and Open shows it with a callback that counts closings. Taps go to the
 * chests, while video results and the decline are handed straight to the adapter. Payment is read
 * from the coins and the stored upgrade levels. Frame counts matter throughout, because a chest
 * pays only partway through its opening.
 */
#include "ads/AdsManager.h"
#include "ads/ChestRoomKeysManager.h"
#include "ads/rewards/ChestRoomAdapter.h"
#include "ads/rewards/ChestRoomChests.h"
#include "ads/rewards/ChestRoomKeys.h"
#include "ads/rewards/ChestRoomView.h"
#include "app/AppFixture.h"
#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "framework/LogCapture.h"
#include "framework/injection/ProjectContext.h"
#include "sdk/SdkSettings.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fortsack {
namespace {

using ChestRoom::Chest;
using ChestRoom::ChestArea;
using ChestRoom::ChestHidder;
using ChestRoom::ChestRoomView;
using ChestRoom::KeyArea;
using testing::RunFrames;

/// The game's own chest room: 3 keys, 9 chests, 8 coin rewards and the best reward.
class ChestRoomTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Content::AddRootsBesideProgram();
        crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
        // The player data and the settings are in place before the room is made.
        bridge.playerModel = model;
        bridge.crossVersionData = *crossVersion;
        KvPlayerData::Init();
        // The room asks for the ad service as it is made; with the ad core not started no video is ready.
        ProjectContext::Instance().GetDiContainer().RegisterInstance(ads);
        node = &Content::LoadTemplate("UI/ChestRoom/ChestRoom").Clone();
        // The room's instance is looked up only after a frame has run on the clone.
        RunFrames(1);
        room = ChestRoomAdapter::Instance();
        ASSERT_NE(room, nullptr);
        view = &room->GetNode().Get<ChestRoomView>();
    }
    void TearDown() override {
        // A fault raised anywhere in a test fails that test, even if all its own checks passed.
        EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
        // The ad service is a member of the fixture, so its registration ends before the fixture
        // does.
        ProjectContext::Instance().GetDiContainer().UnregisterInstance(ads);
        AppTest::TearDown();
    }
    void Open() {
        // The callback counts closings, so tests can tell one from none or two.
        room->Show([this] { ++closed; });
        RunFrames(1);
    }
    const std::vector<Ref<Chest>>& Chests() const { return view->Chests()->Chests(); }
    /// Taps a chest and lets its opening play to the end.
    void Tap(std::size_t index) {
        Chests()[index]->OnClick();
        RunFrames(45);
    }
    bool Shows(std::string_view name) const { return room->GetNode().FindChild(name)->IsActive(); }
    static void Cohort(const char* name) {
        SdkSettings settings;
        settings.cohort = name;
        std::ofstream(Device::Get().DataDirectory() + SdkSettings::FileName) << settings.Write();
    }

    AdsManager ads;
    PlayerModel model;
    SingletonBridge bridge;
    std::shared_ptr<CrossVersionData> crossVersion;
    Node* node = nullptr;
    ChestRoomAdapter* room = nullptr;
    ChestRoomView* view = nullptr;
    int closed = 0;
};

TEST_F(ChestRoomTest, TheBestRewardFollowsTheStoredUpgrades) {
    // At 10 and 10 the tie goes to defence, and at 9 and 10 attack is behind and wins. Attack at
    // 59 and defence at 60 have nothing more to give, while attack at 58 still has one step. The 3
    // added units never count here, since the test sets no cohort.
    struct Case {
        int attack, defense, guys;
        UpgradeEnum best;
    } cases[] = {
        {10, 10, 0, UpgradeEnum::Defense}, // attack only when strictly below defence
        {9, 10, 0, UpgradeEnum::Attack},
        {59, 60, 3, UpgradeEnum::None}, // added units only in their cohort
        {58, 60, 3, UpgradeEnum::Attack},
    };
    for (const Case& c : cases) {
        Preferences::SetInt("attack", c.attack);
        Preferences::SetInt("defense", c.defense);
        Preferences::SetInt("addedGuys", c.guys);
        EXPECT_EQ(room->GetNextUpgradeToUnlock(), c.best) << c.attack << " " << c.defense;
    }
}

TEST_F(ChestRoomTest, InSurvivalTheBestRewardStillFollowsTheClassicUpgrades) {
    Preferences::SetInt("attack", 9);
    Preferences::SetInt("defense", 10);
    KvPlayerData::Init();
    KvGameManager::isSurvival = true;
    // Survival's levels are set the other way round, 20 against 0, so each mode would choose a
    // different upgrade. The classic 9 against 10 must decide for attack.
    KvPlayerData::attackSurvival(20);
    KvPlayerData::defenseSurvival(0);
    EXPECT_EQ(room->GetNextUpgradeToUnlock(), UpgradeEnum::Attack)
        << "survival's levels would choose defence";
    // The mode is static and would otherwise carry over into the tests that follow.
    KvGameManager::isSurvival = false;
}

TEST_F(ChestRoomTest, InTheAddedUnitsCohortTheyAreTheLastUpgradeToGive) {
    Cohort("ThirdIncremental");
    // Attack and defence are both at their end, which leaves the added units. They can still grow
    // from 3, but at 15 they have reached their end too and nothing is left.
    Preferences::SetInt("attack", 59);
    Preferences::SetInt("defense", 60);
    Preferences::SetInt("addedGuys", 3);
    EXPECT_EQ(room->GetNextUpgradeToUnlock(), UpgradeEnum::Guys);
    Open();
    EXPECT_EQ(room->BestReward().UpgradeKind, UpgradeEnum::Guys);
    EXPECT_NE(room->BestReward().Sprite, nullptr) << "the added-units icon";
    Preferences::SetInt("addedGuys", 15);
    EXPECT_EQ(room->GetNextUpgradeToUnlock(), UpgradeEnum::None);
}

TEST_F(ChestRoomTest, AnOpeningDrawsTheDefaultRewardsAndTheBestOne) {
    Preferences::SetInt("attack", 59);
    Preferences::SetInt("defense", 60);
    Open();
    // Eight coin rewards and the best one make nine, one for each chest.
    ASSERT_EQ(room->RewardsLeft().size(), 9u);
    EXPECT_EQ(room->BestReward().Amount, 250) << "with no upgrade left the authored best reward";
    EXPECT_EQ(Chests().size(), 9u);
    EXPECT_EQ(view->Keys()->Keys().size(), 3u);
    // Neither the refill nor the decline is offered while keys are left.
    EXPECT_FALSE(Shows("Refill"));
    EXPECT_FALSE(Shows("NoThanks"));
}

TEST_F(ChestRoomTest, EachTapSpendsAKeyAndPaysTheNextReward) {
    Open();
    // A copy, because the tap takes the reward out of the room's list.
    const ChestRoomAdapter::RewardInfo first = *room->NextReward();
    const int coins = KvPlayerData::coins();
    const int defense = Preferences::GetInt("defense");
    Tap(0);
    EXPECT_TRUE(Chests()[0]->isOpen);
    EXPECT_EQ(room->RewardsLeft().size(), 8u);
    // The draw is open, so the first reward can be coins or the upgrade. The upgrade is looked for
    // in defence, which wins when both levels are equal, as they are when neither is set.
    if (first.UpgradeKind == UpgradeEnum::None)
        EXPECT_EQ(KvPlayerData::coins(), coins + first.Amount);
    else
        EXPECT_EQ(Preferences::GetInt("defense"), defense + 1) << "one level, whatever the amount";
    Tap(0);
    EXPECT_EQ(room->RewardsLeft().size(), 8u) << "an open chest ignores taps";
    const auto& keys = view->Keys()->Keys();
    // Two of the three keys are left: the second tap on the open chest spent none.
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const auto& key) { return key->isKeyEnable; }), 2);
}

// With a video ready the refill shows first and the decline three seconds later (the chest room scenario);
// here no ad service is bound, so no video is ever ready.
TEST_F(ChestRoomTest, OutOfKeysWithoutAVideoOnlyTheDeclineShowsAndARefillStillGivesTheKeysBack) {
    Open();
    // Three taps use up the three keys.
    for (std::size_t i = 0; i < 3; ++i)
        Tap(i);
    EXPECT_FALSE(Shows("Refill")) << "no video, no refill offer";
    EXPECT_TRUE(Shows("NoThanks")) << "the way out shows at once";
    Tap(3);
    EXPECT_FALSE(Chests()[3]->isOpen) << "no key, no opening";
    // Plays the part of a video's end; false stands for one that earned no reward.
    room->OnComplete(false);
    EXPECT_TRUE(Shows("NoThanks")) << "a video not earned changes nothing";
    room->OnComplete(true);
    EXPECT_FALSE(Shows("NoThanks"));
    EXPECT_EQ(view->Keys()->Keys().size(), 3u) << "a refill reuses the keys";
    EXPECT_TRUE(view->Keys()->IsAKeyAvailable());
    room->OnNoThanksClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(room->GetNode().IsActive());
}

TEST_F(ChestRoomTest, LeavingWhileChestsStillOpenPaysEveryChestAKeyOpened) {
    struct Case {
        const char* how;
        bool lastChests;
    };
    // The two ways for the room to close while chests are still opening: the player declines, or
    // the last chest has been tapped.
    for (const Case& c : {Case{"declined", false}, {"every chest open", true}}) {
        Open();
        if (c.lastChests) {
            // Six chests opened to the end, then the last three tapped together.
            for (std::size_t i = 0; i < 6; ++i) {
                // The first three taps have used up the keys, so they are refilled before the
                // fourth. The refill after the loop does the same for the last three chests.
                if (i == 3)
                    room->OnComplete(true);
                Tap(i);
            }
            room->OnComplete(true);
        }
        const std::size_t first = c.lastChests ? 6 : 0;
        const std::size_t left = room->RewardsLeft().size();
        int owed = 0;
        // Adds up the coins of the next three rewards, which the next three chests pay in this
        // order. An upgrade adds 0, since it leaves the coins alone.
        for (std::size_t i = 0; i < 3; ++i)
            owed +=
                room->RewardsLeft()[i].UpgradeKind == UpgradeEnum::None ? room->RewardsLeft()[i].Amount : 0;
        const int coins = KvPlayerData::coins();
        // The first of the three has its lid up when the others are still opening.
        Chests()[first]->OnClick();
        // These 20 frames and the 10 below put the first chest 30 frames into its opening and the
        // others only 10. One reward has then been paid and two are still owed, as the check on
        // `left - 1` makes sure.
        RunFrames(20);
        Chests()[first + 1]->OnClick();
        Chests()[first + 2]->OnClick();
        RunFrames(10);
        ASSERT_EQ(room->RewardsLeft().size(), left - 1) << c.how;
        if (c.lastChests)
            RunFrames(60);
        else
            room->OnNoThanksClicked();
        EXPECT_FALSE(room->GetNode().IsActive()) << c.how;
        // The two openings cut short by the closing are paid with it.
        EXPECT_EQ(room->RewardsLeft().size(), left - 3) << c.how;
        EXPECT_EQ(KvPlayerData::coins(), coins + owed) << c.how;
        // Runs past the time at which the interrupted openings would have ended, to show that they
        // don't pay again.
        RunFrames(60);
        EXPECT_EQ(KvPlayerData::coins(), coins + owed) << c.how << ": paid once";
    }
    // One closing for each of the two cases.
    EXPECT_EQ(closed, 2);
}

TEST_F(ChestRoomTest, OpeningTheLastChestClosesTheRoomOnceASecondLater) {
    Open();
    for (std::size_t i = 0; i < 9; ++i) {
        // Refills the keys before the fourth and the seventh chest, at i = 3 and i = 6.
        if (i % 3 == 0 && i > 0)
            room->OnComplete(true);
        Tap(i);
    }
    // The last tap has run its 45 frames, and the room is still open to let the player see the
    // reward.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(room->RewardsLeft().empty());
    RunFrames(50);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(room->GetNode().IsActive());
    // Long enough for a second closing to show up, if one had been scheduled.
    RunFrames(120);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRoomTest, RevealsShowTheAmountOnlyAboveOne) {
    Open();
    Chest& chest = *Chests()[0];
    // The fields are the picture, the amount and the kind of upgrade; the reveal works without a
    // picture.
    chest.ShowContent({nullptr, 25, UpgradeEnum::None});
    const Text* amount = chest.GetNode().FindChild("RevealAmount/Amount")->Find<Text>();
    ASSERT_NE(amount, nullptr);
    // Read before the next call, which replaces the reveal that this text belongs to.
    EXPECT_EQ(amount->GetText(), "25");
    chest.ShowContent({nullptr, 1, UpgradeEnum::Attack});
    // A frame passes before the nodes are looked up, so that the replaced reveal has gone.
    RunFrames(1);
    EXPECT_NE(chest.GetNode().FindChild("RevealItem"), nullptr);
    EXPECT_EQ(chest.GetNode().FindChild("RevealAmount"), nullptr) << "a chest keeps one reveal";
}

TEST_F(ChestRoomTest, ReopeningClosesEveryChestAndGivesTheKeysBack) {
    Open();
    Tap(0);
    RunFrames(1);
    room->OnNoThanksClicked();
    Open();
    RunFrames(1);
    EXPECT_EQ(Chests().size(), 9u);
    EXPECT_FALSE(Chests()[0]->isOpen);
    // Which of the two reveals the tap made depends on the reward drawn, so both have to be
    // absent.
    EXPECT_EQ(Chests()[0]->GetNode().FindChild("RevealAmount"), nullptr);
    EXPECT_EQ(Chests()[0]->GetNode().FindChild("RevealItem"), nullptr);
    EXPECT_EQ(room->RewardsLeft().size(), 9u);
    // The decline closed the room once; opening it again does not count as a closing.
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestRoomTest, WithNoRewardLeftNothingIsPaidAndItIsLogged) {
    Open();
    // Takes the rewards straight from the room, without chests or keys.
    while (!room->RewardsLeft().empty())
        room->CollectReward();
    // Measured after the list has been emptied, so only the one extra call below can change these
    // numbers.
    const int coins = KvPlayerData::coins();
    const int attack = Preferences::GetInt("attack");
    ::fortsack::testing::LogCapture log;
    room->CollectReward();
    EXPECT_FALSE(room->NextReward().has_value());
    EXPECT_EQ(KvPlayerData::coins(), coins);
    EXPECT_EQ(Preferences::GetInt("attack"), attack);
    EXPECT_THAT(log.lines, ::testing::Contains("error: The chest room has no reward left to pay"));
}

TEST_F(ChestRoomTest, EnoughKeysOpenTheRoomWhichTakesThemAndTheRunGoesOnWhenItCloses) {
    // The template leaves out the number of keys needed, so the manager's own default applies, and
    // four keys are enough for it.
    Content::AddFile("Test/Keys.json", R"({"ChestRoomKeysManager": {}})");
    ChestRoomKeysManager& keys = Content::LoadTemplate("Test/Keys").Clone().Get<ChestRoomKeysManager>();
    for (int level : {2, 4, 6, 8})
        keys.ComputeKeyCollected(level);
    int continued = 0;
    keys.TryOpenChestRoom([&continued] { ++continued; });
    EXPECT_EQ(keys.CurrentKeys(), 4) << "keys are spent as their chests open";
    // Unlike without a room, the run now waits for the closing.
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(room->GetNode().IsActive());
    room->OnNoThanksClicked();
    // No chest was opened, so all four keys are dropped by the decline itself.
    EXPECT_EQ(keys.CurrentKeys(), 0) << "what is left of the four keys goes with the room";
    EXPECT_EQ(continued, 1);
}

} // namespace
} // namespace fortsack
