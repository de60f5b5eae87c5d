/*
 * Pins down the exact number sequence of KvRandom and how draws turn into ranges. The generator
 * has one static state, so each test sets it first, through SetSeed or directly through seed, and
 * each draw moves it on. StateBefore computes a state that makes the next step land on a wanted
 * value, which lets the tests force rare draws such as exactly 1.
 */
#include "commons/random/KvRandom.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

// The state whose next step is `state`: the step's product wraps at 32 bits, so its inverse is one too.
std::uint32_t StateBefore(std::uint32_t state) {
    std::uint32_t inverse = 16807;
    // Newton's method for an inverse modulo 2^32, which exists because 16807 is odd. The starting
    // value is right in its lowest 3 bits and each round doubles that, so five rounds cover all
    // 32.
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - 16807 * inverse;
    return state * inverse;
}

TEST(KvRandom, StepsWithAWrappingProduct) {
    KvRandom::SetSeed(1);
    // Setting the seed already takes one step, so seed 1 is read back as 16807.
    std::vector<std::uint32_t> states = {KvRandom::GetSeed()};
    for (int i = 0; i < 3; ++i)
        states.push_back(KvRandom::Generate());
    EXPECT_THAT(states, ElementsAre(16807u, 282475249u, 1622647863u, 947787490u));
    EXPECT_NE(states[2], 16807ull * 16807 * 16807 % 2147483647) << "not the 64-bit product";
}

TEST(KvRandom, SeedsZeroAndOneAndTheSameBitsGiveOneSequence) {
    // Generic, so that signed and unsigned seeds are each passed in their own type.
    const auto draws = [](auto seed) {
        KvRandom::SetSeed(seed);
        std::vector<float> values;
        for (int i = 0; i < 4; ++i)
            values.push_back(KvRandom::NextDouble());
        return values;
    };
    EXPECT_EQ(draws(0u), draws(1u));
    EXPECT_EQ(draws(-5), draws(static_cast<std::uint32_t>(-5)));
}

TEST(KvRandom, AZeroStateStaysZero) {
    KvRandom::seed = StateBefore(0); // the product wraps to exactly 2147483647
    // Zero times the factor is zero again, so the sequence can't leave it and each draw below
    // gives the lower end of its range.
    EXPECT_EQ(KvRandom::Generate(), 0u);
    EXPECT_EQ(KvRandom::NextDouble(), 0.f);
    EXPECT_EQ(KvRandom::Range(3, 9, true), 3);
    EXPECT_EQ(KvRandom::Random(5), 0);
}

TEST(KvRandom, ADrawOfExactlyOneStaysInsideWholeNumberRanges) {
    const std::uint32_t top = 2147483600; // converts to 2^31, so the draw is 1
    const struct {
        int (*draw)();
        int expected;
    } cases[] = {
        {[] { return KvRandom::Range(2, 5, false); }, 4},
        {[] { return KvRandom::Range(2, 5, true); }, 5},
        {[] { return KvRandom::Random(3); }, 3},
        {[] { return KvRandom::WeightedRandom(1, 6, 2); }, 6},
        {[] { return KvRandom::Range(4, 4, false); }, 4},
        {[] { return KvRandom::Range(4, 4, true); }, 4},
    };
    for (const auto& each : cases) {
        // Set again for each case, because a draw moves the state on.
        KvRandom::seed = StateBefore(top);
        EXPECT_EQ(each.draw(), each.expected);
    }
    KvRandom::seed = StateBefore(top);
    EXPECT_EQ(KvRandom::NextDouble(), 1.f) << "the float result itself is unchanged";
    KvRandom::seed = StateBefore(top);
    EXPECT_EQ(KvRandom::Range(0.f, 8.f), 8.f);
}

TEST(KvRandom, WholeNumberDrawsFollowTheFloatProduct) {
    KvRandom::SetSeed(1);
    const float first = KvRandom::NextDouble();
    EXPECT_FLOAT_EQ(first, 282475249 * 0x1p-31f);
    KvRandom::SetSeed(1);
    EXPECT_EQ(KvRandom::Range(10, 20, false), 10 + static_cast<int>(std::floor(first * 10.f)));
    KvRandom::SetSeed(1);
    // Including the upper end makes seven values of -3 to 3. The first draw is about 0.13, so 0.92
    // is floored to 0 and the result is -3.
    EXPECT_EQ(KvRandom::Range(-3, 3, true), -3 + static_cast<int>(std::floor(first * 7.f)));
}

TEST(KvRandom, ShuffleNeitherRepeatsNorTouchesTheSeed) {
    KvRandom::SetSeed(42);
    const std::uint32_t seed = KvRandom::GetSeed();
    const std::vector<std::string> list = {"a", "b", "c", "d", "e"};
    std::vector<std::string> shuffled = KvRandom::Shuffle(list);
    EXPECT_EQ(KvRandom::GetSeed(), seed);
    // The order after shuffling isn't predictable here, so sorting checks only that each element
    // is still there once.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    EXPECT_EQ(KvRandom::Clone(list), list);
}

} // namespace
} // namespace fortsack
