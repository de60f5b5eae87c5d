/*
 * Checks the player record through the calls that change it: balances, pending output, buildings,
 * level keys and the written text. Two listeners count the model's notices, so a test can also see
 * how often a change was announced. The currencies and the building are filled in by hand with
 * just a Uid, while the last test loads the shipped settings instead.
 */
#include "app/PlayerModel.h"

#include "app/CurrencyData.h"
#include "engine/content/Records.h"
#include "meta/castle/BuildingData.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

#include <limits>

namespace fortsack {
namespace {

class PlayerModelTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        gem.Uid = "gem";
        // The Uid differs from the member's name, and it is the Uid that turns up in the record,
        // as "coin" does in CurrencyId below.
        gold.Uid = "coin";
        mine.Uid = "GoldMine";
        model.OnChanged().Add([this] { ++changes; });
        model.OnCurrencyChanged.Add([this](const CurrencyData&) { ++currencyChanges; });
    }

    PlayerModel model;
    CurrencyData gem;
    CurrencyData gold;
    BuildingData mine;
    // GoogleTest builds a new fixture for each test, so both counts start at 0 and cover only that
    // test's calls.
    int changes = 0;
    int currencyChanges = 0;
};

// Compares the exact text, so a member that is renamed, reordered or added fails here, as does a
// different empty value.
TEST_F(PlayerModelTest, ANewRecordHasItsSixMembersInOrder) {
    EXPECT_EQ(WriteRecord(model.save),
              R"({"Currencies":{},"PendingCurrencies":{},"Buildings":{},"LevelKeys":[],)"
              R"("LastRaidedTimestamp":null,"UnitOverflowCount":0})");
}

TEST_F(PlayerModelTest, BalancesStayBetweenZeroAndTheLargestInt) {
    model.ChangeCurrency(gem, 30);
    // 30 - 50 would be -20; the balance stops at 0, and the call still counts as a change for both
    // listeners.
    model.ChangeCurrency(gem, -50);
    EXPECT_EQ(model.GetCurrencyValue(gem), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(currencyChanges, 2);

    model.ChangeCurrency(gem, std::numeric_limits<int>::max());
    model.ChangeCurrency(gem, 1000);
    EXPECT_EQ(model.GetCurrencyValue(gem), std::numeric_limits<int>::max()) << "held, not wrapped below zero";
    EXPECT_EQ(model.GetCurrencyValue(gold), 0) << "an absent currency holds nothing";
}

TEST_F(PlayerModelTest, PendingOutputIsMadeOnFirstAskAndStamped) {
    const CurrencyGenSave& pending = model.GetPendingCurrency(mine, gold);
    EXPECT_EQ(pending.Value, 0);
    EXPECT_EQ(pending.CurrencyId, "coin");
    EXPECT_FALSE(pending.LastRefillTimestamp.empty());
    EXPECT_EQ(changes, 1) << "making the entry changes the record";
    // Asking made the entry and gave the first notice; this adds 12 to its 0 and gives the second.
    // The repeated ask below finds the entry and gives none.
    model.ChangePendingCurrency(mine, gold, 12);
    EXPECT_EQ(model.GetPendingCurrency(mine, gold).Value, 12);
    EXPECT_EQ(changes, 2);
}

TEST_F(PlayerModelTest, BuildingsAreBuiltWithFullHealthAndKeepItWhenUpgraded) {
    EXPECT_EQ(model.GetBuilding(mine), nullptr);
    model.ChangeNormalizedHp(mine, 0.5f);
    EXPECT_EQ(model.GetBuilding(mine), nullptr) << "health of a building not built changes nothing";
    model.UpgradeBuilding(mine);
    EXPECT_EQ(model.GetBuildingLevel(mine), 1);
    EXPECT_EQ(model.GetBuilding(mine)->NormalizedHp, 1);
    model.ChangeNormalizedHp(mine, 0.25f);
    model.UpgradeBuilding(mine);
    EXPECT_EQ(model.GetBuildingLevel(mine), 2);
    EXPECT_EQ(model.GetBuilding(mine)->NormalizedHp, 0.25f);
    // Two health calls and two upgrades were made, and the total matches one notice for each, the
    // health call before the first upgrade included.
    EXPECT_EQ(changes, 4);
}

TEST_F(PlayerModelTest, ALevelKeyIsKeptOnce) {
    model.AddLevelKey(4);
    model.AddLevelKey(4);
    model.AddLevelKey(2);
    // Keys stay in the order they were added, not sorted. The second 4 neither adds an entry nor
    // raises a notice: three calls, two changes.
    EXPECT_EQ(model.save.LevelKeys, (std::vector<int>{4, 2}));
    EXPECT_TRUE(model.HasLevelKey(2));
    EXPECT_FALSE(model.HasLevelKey(3));
    EXPECT_EQ(changes, 2);
}

TEST_F(PlayerModelTest, ARecordReadsBackWhatItWrote) {
    model.ChangeCurrency(gem, 70);
    model.UpgradeBuilding(mine);
    model.ChangeRaidedTimestamp();
    model.ChangeUnitOverflow(3);
    PlayerModel copy;
    ReadRecord(WriteRecord(model.save), "player", copy.save);
    // Comparing the written texts covers the whole record at once, so a member set above that is
    // not read back shows up here.
    EXPECT_EQ(WriteRecord(copy.save), WriteRecord(model.save));
}

TEST_F(PlayerModelTest, TheShippedCurrenciesAreFoundByUid) {
    const auto config = Content::Load<CurrencyConfigData>("Settings/Currencies");
    for (const char* uid : {"unit", "coin", "gem", "skipit"})
        EXPECT_EQ(config->GetCurrencyById(uid).Uid, uid);
    EXPECT_THROW(config->GetCurrencyById("Gem"), std::out_of_range) << "uids match exactly";
    EXPECT_EQ(Content::Load<CrossVersionData>("Settings/CrossVersion")->GemCurrency->Uid, "gem");
}

} // namespace
} // namespace fortsack
