/*
 * Covers the player store, whose values are reached through static functions and kept in
 * Preferences, while the coins live in the player model's gem balance. A getter and its setter
 * share one name: with an argument it writes, without one it reads. SetUp fills the bridge first,
 * because the store finds its wallet there. Constructing a KvPlayerData takes over an old save if
 * there is one and makes that object the current instance.
 */
#include "app/KvPlayerData.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/content/Content.h"
#include "engine/storage/Preferences.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace fortsack {
namespace {

// The store with its wallet: the player model's gem currency, reached through the bridge.
class KvPlayerDataTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
        bridge.playerModel = model;
        bridge.crossVersionData = *crossVersion;
    }

    // Reads the wallet itself and not the store's own getter, so a test sees whether a change
    // really arrived there.
    int Gems() const { return model.GetCurrencyValue(*crossVersion->GemCurrency); }

    // Declared before the bridge and so destroyed after it.
    PlayerModel model;
    SingletonBridge bridge;
    std::shared_ptr<CrossVersionData> crossVersion;
};

TEST_F(KvPlayerDataTest, AHighStoredRatioIsEasedAtLoad) {
    // 0.9 becomes 0.765, while 0.8 is still left alone. Because the eased value is written back,
    // the next load starts from the lower number.
    for (const auto& [stored, loaded] : {std::pair{0.9f, 0.9f * 0.85f}, {0.8f, 0.8f}, {0.3f, 0.3f}}) {
        Preferences::SetFloat("successRatio", stored);
        KvPlayerData::Init();
        EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), loaded) << stored;
        EXPECT_FLOAT_EQ(Preferences::GetFloat("successRatio"), loaded) << "written back when eased";
    }
    Preferences::Delete("successRatio");
    KvPlayerData::Init();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.6f) << "a new player starts at 0.6";
}

TEST_F(KvPlayerDataTest, OnlyTheFirstRestartOfALevelCostsRatio) {
    KvPlayerData data;
    KvPlayerData::successRatio(0.5f);
    // On level 0 this restart is free, because the level of the last counted restart also starts
    // at 0.
    KvPlayerData::RestartLevel();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.5f) << "level 0 is where the last restart counted";
    KvPlayerData::LevelStart();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.6f) << "level 0 starts at 0.6";

    // The second restart on level 3 changes nothing, so 0.6 drops once to 0.552. Level 4 is a new
    // level and costs another 8 percent, which gives about 0.508.
    KvPlayerData::levelIndex(3);
    KvPlayerData::RestartLevel();
    KvPlayerData::RestartLevel();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.6f * 0.92f);
    KvPlayerData::levelIndex(4);
    KvPlayerData::RestartLevel();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.6f * 0.92f * 0.92f);
}

TEST_F(KvPlayerDataTest, WinsAndLossesMoveTheRatioWithTheDefaultTuning) {
    KvPlayerData data;
    KvPlayerData::successRatio(0.5f);
    // A win moves the ratio 13 percent of the way towards 1, from 0.5 to 0.565, so it can't pass
    // 1. A loss takes 14 percent off, down to 0.43, and the boost is that ratio plus 0.4, here
    // 0.83.
    KvPlayerData::LevelWon();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.13f + 0.87f * 0.5f);
    KvPlayerData::successRatio(0.5f);
    KvPlayerData::LevelFailed();
    EXPECT_FLOAT_EQ(KvPlayerData::successRatio(), 0.86f * 0.5f);
    EXPECT_FLOAT_EQ(KvPlayerData::GetBoost(), 0.86f * 0.5f + 0.4f);
}

TEST_F(KvPlayerDataTest, LevelsAreClampedWhereTheRulesSay) {
    KvPlayerData data;
    KvPlayerData::cityLevel(7);
    EXPECT_EQ(KvPlayerData::cityLevel(), 5);
    KvPlayerData::cityLevel(-3);
    EXPECT_EQ(KvPlayerData::cityLevel(), 0);
    KvPlayerData::attack(80);
    EXPECT_EQ(KvPlayerData::attack(), 80) << "attack is not capped at its maximum";
    KvPlayerData::addedGuys(99);
    EXPECT_EQ(KvPlayerData::addedGuys(), 15);
    KvPlayerData::levelIndex(-2);
    // The fallback of -1 shows that 0 was really stored and is not just the answer for a missing
    // key.
    EXPECT_EQ(Preferences::GetInt("level", -1), 0);
}

TEST_F(KvPlayerDataTest, AnUpgradeBoostsAndFadesOverLevels) {
    KvPlayerData data;
    // A higher attack level starts the count at 5 with a boost of 1.2.
    KvPlayerData::attack(1);
    EXPECT_EQ(KvPlayerData::upgrade(), 5);
    EXPECT_FLOAT_EQ(KvPlayerData::upgradeBoost, 1.2f);
    KvPlayerData::LevelUp();
    EXPECT_EQ(KvPlayerData::upgrade(), 4);
    // After one level the extra 0.2 has shrunk by 0.8 three times, to 0.1024, so the boost is
    // 1.1024.
    EXPECT_FLOAT_EQ(KvPlayerData::upgradeBoost, 1 + 0.2f * 0.8f * 0.8f * 0.8f);
    // Writing the level it already has also ends the boost that is running.
    KvPlayerData::attack(1);
    EXPECT_EQ(KvPlayerData::upgrade(), 0) << "setting the same level is no upgrade";
    EXPECT_FLOAT_EQ(KvPlayerData::upgradeBoost, 1);
}

TEST_F(KvPlayerDataTest, BankedCoinsAreRoundedUpAndCounted) {
    KvPlayerData data;
    KvPlayerData::collectedCoins(3);
    KvPlayerData::collectedLateCoins(2);
    // Both counters are added before the multiplier is applied: 5 times 1.5 is 7.5, banked as 8.
    // The wallet, the lifetime total and the "coins" key all take the 8, and the counters go back
    // to zero so that nothing is banked twice.
    EXPECT_EQ(KvPlayerData::CollectCollectedCoins(1.5f), 8);
    EXPECT_EQ(Gems(), 8);
    EXPECT_EQ(KvPlayerData::totalCoinsEverCollected(), 8);
    EXPECT_EQ(Preferences::GetInt("coins"), 8);
    EXPECT_EQ(KvPlayerData::collectedCoins() + KvPlayerData::collectedLateCoins(), 0);

    // The setter replaces the balance, so this is a fall from 8 to 5. A negative amount ends at
    // zero.
    KvPlayerData::coins(5);
    EXPECT_EQ(KvPlayerData::totalCoinsEverCollected(), 8) << "spending adds nothing to the total";
    KvPlayerData::coins(-20);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(KvPlayerDataTest, TotalsHoldAtTheLargestIntInsteadOfWrapping) {
    KvPlayerData data;
    KvPlayerData::coins(std::numeric_limits<int>::max());
    // Emptying the wallet makes the next 100 a gain, which would push a total already at the
    // largest int over its limit.
    KvPlayerData::coins(0);
    KvPlayerData::coins(100);
    EXPECT_EQ(KvPlayerData::totalCoinsEverCollected(), std::numeric_limits<int>::max());
    KvPlayerData::coins(std::numeric_limits<int>::max());
    KvPlayerData::collectedCoins(std::numeric_limits<int>::max());
    // The sum of the two counters is past the int range even before it is doubled, and the wallet
    // is full as well, so each of these steps has to stop at the limit.
    KvPlayerData::collectedLateCoins(5);
    EXPECT_EQ(KvPlayerData::CollectCollectedCoins(2), std::numeric_limits<int>::max());
    EXPECT_EQ(Gems(), std::numeric_limits<int>::max());
}

TEST_F(KvPlayerDataTest, TheLegacySaveIsTakenOnce) {
    // The stream is a temporary and closes with this statement, so the constructor below finds a
    // complete file.
    std::ofstream(directory + "player.data")
        << R"({"record": "PlayerData", "fields": {"Level": 12, "Coins": 300, "transferred": false}})";
    KvPlayerData first;
    EXPECT_EQ(KvPlayerData::levelIndex(), 12);
    EXPECT_EQ(Gems(), 300);
    // Both values are moved away from the saved 300 and 12, so a second take-over would show at
    // once.
    KvPlayerData::coins(100);
    KvPlayerData::levelIndex(2);
    KvPlayerData second;
    EXPECT_EQ(Gems(), 100) << "already transferred";
    EXPECT_EQ(KvPlayerData::levelIndex(), 2);
    // The newest object becomes the instance even though the first one is still alive.
    EXPECT_EQ(KvPlayerData::instance.Get(), &second);
}

TEST_F(KvPlayerDataTest, AnEmptyNameShowsTheLocalisedDefault) {
    KvPlayerData data;
    // No name has been set yet, so the getter supplies this text; a name that is set replaces it
    // and goes to Preferences.
    EXPECT_EQ(KvPlayerData::username(), "你");
    KvPlayerData::username("Sandy");
    EXPECT_EQ(KvPlayerData::username(), "Sandy");
    EXPECT_EQ(Preferences::GetString("username"), "Sandy");
}

} // namespace
} // namespace fortsack
