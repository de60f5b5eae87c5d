/*
 * Plays the chest screen from Show to its closing and checks what reaches the wallet, then checks
 * the progress bar that leads up to a chest. The fixture earns a real level up first, because the
 * screen pays for the level held in Preferences. Taps and video results are sent by calling the
 * view's handlers directly, and RunFrames supplies the time in which the chest opens, pays and
 * closes.
 */
#include "flow/rewards/EndChestView.h"

#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/rewards/EndChestManager.h"
#include "flow/rewards/EndChestProgressView.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

constexpr int FramesPerSecond = 60;

// The authored chest screen with a chest of the first level to pay, and a wallet.
class EndChestViewTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
        bridge.playerModel = model;
        bridge.crossVersionData = *crossVersion;
        KvPlayerData::coins(0);
        // 95 + 10 = 105 passes the 100 that level 0 requires, so the chest stands at level 1 and
        // pays 50, or 150 after a video. Both keys must be written before AddExp, which builds on
        // them.
        Preferences::SetFloat(EndChestManager::XpKey, 95);
        Preferences::SetInt(EndChestManager::LevelKey, 0);
        EndChestManager::AddExp(10);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // the pointers while they are still null.
        ASSERT_TRUE(EndChestManager::LastIsLevelUp());
        screen = &Template("UI/Rewards/EndChestScreen").Instantiate();
        view = &screen->Get<EndChestView>();
        reward = &screen->FindChild("ChestContainer")->FindChild("Reward")->Get<Text>();
    }

    Node* screen = nullptr;
    EndChestView* view = nullptr;
    Text* reward = nullptr;
    PlayerModel model;
    SingletonBridge bridge;
    std::shared_ptr<CrossVersionData> crossVersion;
};

TEST_F(EndChestViewTest, TheGreyChestPaysOnceThenTheScreenCloses) {
    view->Show();
    EXPECT_TRUE(view->active);
    EXPECT_FALSE(EndChestManager::LastIsLevelUp()) << "a shown chest is not offered again";
    EXPECT_FALSE(reward->GetNode().IsActive());
    // The first tap starts the opening and the next two must be ignored. A second plain payout
    // would make 100, and a video payout on top would make 200.
    view->OnNoThanksClicked();
    view->OnNoThanksClicked();
    view->OnRVClicked();
    RunFrames(FramesPerSecond * 2);
    EXPECT_EQ(KvPlayerData::coins(), 50) << "paid once, whatever was tapped while it opened";
    EXPECT_TRUE(reward->GetNode().IsActive());
    EXPECT_EQ(reward->GetText(), "+50");
    RunFrames(FramesPerSecond);
    EXPECT_FALSE(view->active);
    EXPECT_EQ(KvPlayerData::coins(), 50);
}

TEST_F(EndChestViewTest, AFailedVideoLeavesBothChoicesOpen) {
    view->Show();
    // A failed video must not start the opening. The three seconds that follow are as long as a
    // paid chest needs to close, so an opening begun by mistake would show up as coins or a closed
    // view.
    view->OnRVDone(false);
    EXPECT_FALSE(view->isOpening);
    RunFrames(FramesPerSecond * 3);
    EXPECT_TRUE(view->active);
    EXPECT_EQ(KvPlayerData::coins(), 0);
    view->OnRVDone(true);
    RunFrames(FramesPerSecond * 2);
    EXPECT_EQ(KvPlayerData::coins(), 150) << "the golden chest triples the first level's 50";
}

TEST_F(EndChestViewTest, TheBarFillsTowardTheNewShareOrFullOnALevelUp) {
    Content::AddFile("Test/ChestBar.json", R"({"UiRect": {}, "UiImage": {"imageType": "Filled"},
        "EndChestProgressView": {"FillImage": ".", "PercentText": "Percent"},
        "children": [{"name": "Percent", "UiRect": {}, "Text": {}}]})");
    Node& bar = Template("Test/ChestBar").Instantiate();
    EndChestManager::Paid(); // The chest that the fixture levelled up is settled.
    // Replaces the experience carried over by the fixture, so the bar starts at 80 / 100 = 0.8.
    Preferences::SetFloat(EndChestManager::XpKey, 80);
    Preferences::SetInt(EndChestManager::LevelKey, 0);
    auto& fill = bar.Get<UiImage>();
    bar.Get<EndChestProgressView>().DoProgress();
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.8f);
    RunFrames(FramesPerSecond + 5);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.9f);
    EXPECT_EQ(bar.FindChild("Percent")->Get<Text>().GetText(), "90%");
    // DoProgress adds the experience itself, 10 a call: 80 became 90, and now 90 becomes 100 and
    // levels the chest. The stored share is back at zero by then, so the bar has to take its full
    // value from the level-up flag.
    bar.Get<EndChestProgressView>().DoProgress();
    EXPECT_TRUE(EndChestManager::LastIsLevelUp());
    RunFrames(FramesPerSecond + 5);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1) << "a full chest shows a full bar, not the carried-over share";
}

} // namespace
} // namespace fortsack
