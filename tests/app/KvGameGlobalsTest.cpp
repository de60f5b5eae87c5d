/*
 * Checks the price and reward tables at the indexes where their values change or the tables end.
 */
#include "app/KvGameGlobals.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

// Without a test group the player pays the first tables, and the fixed prices beyond them.
TEST(KvGameGlobals, PricesOutsideTheCohortEndAtTheTables) {
    struct Case {
        int index;
        int price;
        int addedGuysPrice;
    };
    // The two tables differ in length. Added guys leave theirs after index 13, so 14 already costs
    // the fixed 100000, while prices go on to 43 and become the fixed 50000 at 44. A negative
    // index gets the fixed prices too, not the first entry.
    for (const Case& c : {Case{0, 15, 20}, Case{13, 130, 10000}, Case{14, 140, 100000},
                          Case{43, 25000, 100000}, Case{44, 50000, 100000}, Case{-1, 50000, 100000}}) {
        EXPECT_EQ(KvGameGlobals::GetPrice(c.index), c.price) << c.index;
        EXPECT_EQ(KvGameGlobals::GetBasicAddedGuysPrice(c.index), c.addedGuysPrice) << c.index;
    }
}

TEST(KvGameGlobals, EndRewardStepsAtTheirBounds) {
    // The rows come in pairs around a step: 10 still gives 5 and 11 gives 10, while the later
    // steps begin on the round number, at 90 and 150. Indexes below zero get the lowest reward and
    // huge ones the highest.
    for (const auto& [index, reward] : {std::pair{-5, 5},
                                        {10, 5},
                                        {11, 10},
                                        {30, 15},
                                        {31, 20},
                                        {89, 60},
                                        {90, 70},
                                        {149, 90},
                                        {150, 100},
                                        {100000, 100}})
        EXPECT_EQ(KvGameGlobals::GetNewBalancingEndReward(index), reward) << index;
}

} // namespace
} // namespace fortsack
