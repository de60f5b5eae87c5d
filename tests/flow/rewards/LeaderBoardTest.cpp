#include "engine/math/Random.h"
#include "flow/rewards/LeaderBoardScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace fortsack {
namespace {

TEST(LeaderBoard, TheShowLastsByRanksOrScoreGainedUpToNineSeconds) {
    struct Case {
        int steps, from, to;
        float seconds;
    };
    for (const Case& c : {Case{0, 100, 100, 0}, Case{0, 0, 1000, (std::log(1001.f) - 1) * 0.7f},
                          Case{20, 100, 101, std::log(21.f)}, Case{0, 0, 2000000000, 9},
                          Case{50, 0, 0, std::log(51.f)}, Case{3, 500, 400, std::log(4.f)}})
        EXPECT_NEAR(LeaderBoardScript::Duration(c.steps, c.from, c.to), c.seconds, 1e-4)
            << c.steps << " ranks, " << c.from << " to " << c.to;
}

TEST(LeaderBoard, NicknamesNeverRepeatAndTheLastIsAsLikelyAsAny) {
    Random::Seed(7);
    EXPECT_EQ(LeaderBoardScript::GetNames(80).size(), 51u);
    EXPECT_TRUE(LeaderBoardScript::GetNames(0).empty());
    int lastDrawnFirst = 0;
    constexpr int Draws = 5100;
    for (int draw = 0; draw < Draws; ++draw) {
        const std::vector<std::string> names = LeaderBoardScript::GetNames(51);
        ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        lastDrawnFirst += names.front() == "埃门" ? 1 : 0;
    }
    // Evenly drawn, the last nickname leads about once in 51 boards.
    EXPECT_NEAR(lastDrawnFirst, Draws / 51, 35);
}

} // namespace
} // namespace fortsack
