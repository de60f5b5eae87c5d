/*
 * Evaluates the easing curves at their ends, outside their range and at a few points that tell one
 * shape from another.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fortsack {
namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The enumerators are listed through Boost.Describe, so an ease added to the described enum is
    // tested without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto enumerator) {
        const Ease ease = enumerator.value;
        EXPECT_EQ(Evaluate(ease, 0), 0) << enumerator.name;
        EXPECT_EQ(Evaluate(ease, 1), 1) << enumerator.name;
        // Times outside 0 to 1 are held at the ends, even for curves that overshoot in between.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0) << enumerator.name;
        EXPECT_EQ(Evaluate(ease, 2), 1) << enumerator.name;
        // A step of 1/64 is exact in binary, so the last t is exactly 1.
        for (float t = 0; t <= 1; t += 1 / 64.f)
            EXPECT_TRUE(std::isfinite(Evaluate(ease, t))) << enumerator.name << " at " << t;
    });
}

TEST(Ease, ShapesHaveTheirCharacter) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    // In squares the time, 0.5 * 0.5 = 0.25; Out mirrors it, 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
    // Back eases pull past their ends; bounce and elastic ones stay continuous at the halfway join.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_NEAR(Evaluate(Ease::InOutBounce, 0.5f - 1e-4f), Evaluate(Ease::InOutBounce, 0.5f + 1e-4f), 1e-3f);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.5f - 1e-4f), Evaluate(Ease::InOutElastic, 0.5f + 1e-4f),
                1e-2f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 - 1e-4f), 1, 1e-3f);
}

} // namespace
} // namespace fortsack
