#include "ads/AdsSettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace fortsack {
namespace {

// Remote configuration may send any number: the units' price never turns negative or wraps.
TEST(UnitsWithGemsSettings, PricesStayWithinTheRangeOfAWholeNumberAndNeverBelowZero) {
    constexpr int Max = std::numeric_limits<int>::max();
    const struct {
        int cost, increase, levelIndex, price;
    } cases[] = {
        {50, 25, 0, 50},   {50, 25, 4, 150},    {Max, 25, 10, Max},
        {50, Max, 3, Max}, {-1000, 25, 2, 100}, // a negative cost is refused for its default, 50
        {50, -25, 2, 100},                      // and so is a negative growth, 25
        {50, 25, -3, 50},                       // a level below the first counts as the first
    };
    for (const auto& test : cases) {
        UnitsWithGemsSettings settings;
        settings.cost = test.cost;
        settings.costIncreasePerLevel = test.increase;
        EXPECT_EQ(settings.Checked().CostAt(test.levelIndex), test.price)
            << test.cost << " + " << test.levelIndex << " x " << test.increase;
    }
    UnitsWithGemsSettings units;
    units.amountOfUnits = -20;
    EXPECT_EQ(units.Checked().amountOfUnits, UnitsWithGemsSettings{}.amountOfUnits);
}

} // namespace
} // namespace fortsack
