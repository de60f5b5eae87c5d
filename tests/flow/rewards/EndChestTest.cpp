/*
 * Checks how experience turns into chest levels and how a level turns into coins. Progress sits in
 * Preferences under XpKey and LevelKey, so a test sets up a state by writing those keys, calls the
 * static methods of EndChestManager, and reads the keys back. The payout tests then follow the
 * reward table through GetReward, and RewarderGems into the wallet of KvPlayerData.
 */
#include "app/CurrencyData.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/content/Content.h"
#include "engine/storage/Preferences.h"
#include "flow/rewards/EndChestManager.h"
#include "flow/rewards/RewarderGems.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

// The authored chest, with progress starting empty and a wallet for what it pays.
class EndChest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
        bridge.playerModel = model;
        bridge.crossVersionData = *crossVersion;
        Preferences::SetFloat(EndChestManager::XpKey, 0);
        Preferences::SetInt(EndChestManager::LevelKey, 0);
    }

    PlayerModel model;
    SingletonBridge bridge;
    std::shared_ptr<CrossVersionData> crossVersion;
};

TEST_F(EndChest, TheAuthoredTableHasEightLevelsOnALinearCurve) {
    const EndChestDatas& datas = *EndChestManager::Instance().chestDatas;
    ASSERT_EQ(datas.MaxLevel(), 8);
    for (int level = 0; level < datas.MaxLevel(); ++level)
        EXPECT_FALSE(datas.GetAllRewardAtLevel(level).empty()) << "level " << level;
    // The curve runs from 100 to 1000 by level / MaxLevel. Level 4 gives 4 / 8 = 0.5, so 100 + 900
    // * 0.5 = 550. Level 20 would give a factor of 2.5, which is held at 1, hence 1000.
    EXPECT_FLOAT_EQ(EndChestManager::XpRequired(), 100);
    Preferences::SetInt(EndChestManager::LevelKey, 4);
    EXPECT_FLOAT_EQ(EndChestManager::XpRequired(), 550) << "half way along the table";
    Preferences::SetInt(EndChestManager::LevelKey, 20);
    EXPECT_FLOAT_EQ(EndChestManager::XpRequired(), 1000) << "the curve's factor stays within 0..1";
}

TEST_F(EndChest, TenWinsOfTenLevelTheChestOnceOnTheTenth) {
    std::vector<float> added, carried;
    EndChestManager::Instance().OnAddXp.Add([&](float xp) { added.push_back(xp); });
    EndChestManager::Instance().OnLevelUp.Add([&](float rest) { carried.push_back(rest); });
    for (int win = 1; win <= 10; ++win) {
        EndChestManager::AddExp(10);
        EXPECT_EQ(EndChestManager::LastIsLevelUp(), win == 10) << "win " << win;
    }
    // Nine gains report through OnAddXp. The tenth reaches 100 and reports through OnLevelUp
    // instead, with the 0 left over as its argument.
    EXPECT_EQ(added.size(), 9u);
    EXPECT_EQ(carried, std::vector<float>{0.f});
    EXPECT_EQ(Preferences::GetInt(EndChestManager::LevelKey), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(EndChestManager::XpKey), 0);
    EndChestManager::ClearLevelUp();
    EXPECT_FALSE(EndChestManager::LastIsLevelUp()) << "a shown chest isn't offered again";
}

TEST_F(EndChest, AHugeGainRaisesOneLevelAndCarriesTheRemainder) {
    // One call raises one level at most, however large the gain. The 50 kept is what remains of
    // 250 after its whole hundreds, not 250 - 100 = 150.
    EndChestManager::AddExp(250);
    EXPECT_EQ(Preferences::GetInt(EndChestManager::LevelKey), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(EndChestManager::XpKey), 50);
    EXPECT_TRUE(EndChestManager::LastIsLevelUp());
}

// GetReward reads the level after it was raised, so chest level n pays from row n - 1. Level 1
// uses row 0, level 0 is clamped up to row 0, and level 99 is clamped down to the last row.
TEST_F(EndChest, RewardsComeFromTheLevelJustReachedClampedIntoTheTable) {
    struct Case {
        int chestLevel;
        int minimum, maximumExclusive;
    };
    const EndChestDatas& datas = *EndChestManager::Instance().chestDatas;
    const Rewarder& first = *datas.GetAllRewardAtLevel(0).front();
    const Rewarder& last = *datas.GetAllRewardAtLevel(datas.MaxLevel() - 1).front();
    // The literal 50 and 51 in the cases below rest on these two values. The maximum is exclusive,
    // so the first row can pay nothing but 50.
    ASSERT_EQ(first.QuantityMin(), 50);
    ASSERT_EQ(first.QuantityMax(), 51);
    for (const Case c :
         {Case{0, 50, 51}, Case{1, 50, 51}, Case{99, last.QuantityMin(), last.QuantityMax()}}) {
        Preferences::SetInt(EndChestManager::LevelKey, c.chestLevel);
        for (int draw = 0; draw < 20; ++draw) {
            const int plain = EndChestManager::GetReward(false);
            EXPECT_GE(plain, c.minimum) << "chest level " << c.chestLevel;
            EXPECT_LT(plain, c.maximumExclusive) << "chest level " << c.chestLevel;
            // The draw is made first and tripled afterwards, so the highest video reward is
            // (maximum - 1) * 3 and not maximum * 3 - 1.
            const int video = EndChestManager::GetReward(true);
            EXPECT_GE(video, c.minimum * 3) << "chest level " << c.chestLevel;
            EXPECT_LE(video, (c.maximumExclusive - 1) * 3) << "chest level " << c.chestLevel;
        }
    }
    Preferences::SetInt(EndChestManager::LevelKey, 1);
    EXPECT_EQ(EndChestManager::GetReward(false), 50) << "the grey chest of the first level";
    EXPECT_EQ(EndChestManager::GetReward(true), 150) << "the golden chest of the first level";
}

TEST_F(EndChest, GemRewardsPayCoins) {
    // A wallet that isn't empty shows that rewards are added and don't replace the balance: 7 + 50
    // = 57, then 57 + 150 = 207.
    KvPlayerData::coins(7);
    RewarderGems gems;
    gems.GetReward();
    EXPECT_EQ(KvPlayerData::coins(), 57);
    gems.GetRvReward();
    EXPECT_EQ(KvPlayerData::coins(), 207);
}

} // namespace
} // namespace fortsack
