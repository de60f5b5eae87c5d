/*
 * Runs Faults::Guard over bodies that do and don't throw, and checks the count, the last message
 * and when the place is described.
 */
#include "engine/core/Faults.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace fortsack {
namespace {

TEST(Faults, AGuardNamesItsPlaceOnlyWhenItCatches) {
    int described = 0;
    const auto where = [&described] {
        ++described;
        return std::string("the place");
    };
    // The count may already be above zero, so the checks compare against this starting value.
    const int before = Faults::Count();
    Faults::Guard(where, [] {});
    EXPECT_EQ(described, 0);
    EXPECT_EQ(Faults::Count(), before);

    Faults::Guard(where, [] { throw std::runtime_error("broke"); });
    EXPECT_EQ(described, 1);
    EXPECT_EQ(Faults::Count(), before + 1);
    EXPECT_EQ(Faults::Last(), "the place: broke");

    Faults::Guard("a text", [] { throw std::runtime_error("also"); });
    EXPECT_EQ(Faults::Last(), "a text: also");
}

} // namespace
} // namespace fortsack
