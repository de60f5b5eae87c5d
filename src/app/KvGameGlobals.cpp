/*
 * Looks up prices and end rewards by index. Two pairs of price tables exist, and each price call
 * asks whether the player is in the cohort to choose between them. Indexes outside a table get a
 * fixed price or, for the cohort's extra units, a linear formula; end rewards come from a list of
 * steps shared by all players.
 */
#include "app/KvGameGlobals.h"

#include "services/analytics/KvCohorts.h"

#include <array>
#include <iterator>
#include <span>

namespace fortsack {
namespace {

// The cohort that plays with the second price tables.
constexpr std::string_view PriceCohort = "Counter187";

constexpr int PriceBeyondTable = 50000;
constexpr int AddedGuysPriceBeyondTable = 100000;
// Beyond its table, the cohort's extra-units price grows by this much a level from 100000 at index 16.
constexpr int CohortAddedGuysStep = 100000;
constexpr int CohortAddedGuysOffset = 1500000;

constexpr std::array PricesDefault{15,  25,   35,   40,   45,   50,   60,   70,   80,   90,    100,
                                   110, 120,  130,  140,  150,  160,  170,  180,  190,  200,   210,
                                   220, 230,  240,  250,  260,  270,  280,  300,  350,  400,   550,
                                   750, 1000, 1250, 1500, 1800, 2500, 3500, 5000, 7500, 10000, 25000};
constexpr std::array PricesCohort{25,   50,   75,   100,  150,  175,  200,  225,  250,  275,  300,   120,
                                  140,  160,  180,  200,  220,  240,  260,  280,  300,  325,  350,   375,
                                  400,  425,  450,  475,  500,  525,  550,  575,  600,  625,  650,   675,
                                  700,  725,  750,  800,  850,  900,  950,  1000, 1100, 1200, 1300,  1400,
                                  1500, 1750, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7500, 10000, 25000};
constexpr std::array AddedGuysDefault{20, 30, 45, 60, 80, 110, 200, 300, 500, 1000, 2000, 4000, 8000, 10000};
constexpr std::array AddedGuysCohort{25,   50,   100,  200,  300,   400,   500,   750,
                                     1000, 1500, 2500, 5000, 10000, 20000, 50000, 100000};

// The array sizes are deduced from the entries, so a dropped or doubled number would shift later
// prices unnoticed without these checks.
static_assert(PricesDefault.size() == 44 && PricesCohort.size() == 60);
static_assert(AddedGuysDefault.size() == 14 && AddedGuysCohort.size() == 16);

bool InPriceCohort() {
    return KvCohorts::IsCohort(PriceCohort);
}

// The sign is tested as well, so a negative index never reaches the table.
bool Within(std::span<const int> table, int index) {
    return index >= 0 && index < static_cast<int>(table.size());
}

struct RewardStep {
    int lastIndex;
    int reward;
};

// Must stay sorted by lastIndex, because the first step that fits is taken.
constexpr std::array EndRewardSteps{RewardStep{10, 5},   RewardStep{20, 10}, RewardStep{30, 15},
                                    RewardStep{40, 20},  RewardStep{50, 30}, RewardStep{60, 40},
                                    RewardStep{70, 50},  RewardStep{89, 60}, RewardStep{109, 70},
                                    RewardStep{129, 80}, RewardStep{149, 90}};
constexpr int EndRewardTop = 100;

} // namespace

int KvGameGlobals::GetPrice(int index) {
    // The two arrays differ in length and so in type; the explicit span gives both branches a
    // common one. Default index 0 costs 15 and index 43 costs 25000; from 44 on, as below zero,
    // the price is 50000.
    const std::span<const int> table = InPriceCohort() ? std::span<const int>(PricesCohort) : PricesDefault;
    return Within(table, index) ? table[index] : PriceBeyondTable;
}

int KvGameGlobals::GetBasicAddedGuysPrice(int index) {
    if (!InPriceCohort())
        return Within(AddedGuysDefault, index) ? AddedGuysDefault[index] : AddedGuysPriceBeyondTable;
    if (Within(AddedGuysCohort, index))
        return AddedGuysCohort[index];
    // Index 16 gives 1600000 - 1500000 = 100000, the same as the table's last entry, and index 17
    // gives 200000.
    return index * CohortAddedGuysStep - CohortAddedGuysOffset;
}

// The bounds are inclusive: index 10 gives 5, 11 gives 10, 89 gives 60, 90 gives 70, and from 150
// on it is 100. Anything below zero falls into the first step.
int KvGameGlobals::GetNewBalancingEndReward(int index) {
    for (const RewardStep& step : EndRewardSteps)
        if (index <= step.lastIndex)
            return step.reward;
    return EndRewardTop;
}

} // namespace fortsack
