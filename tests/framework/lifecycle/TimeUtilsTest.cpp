/*
 * Checks time formatting, parsing and differences against a virtual device whose UTC clock is set
 * to one fixed moment for each test, so that exact strings and durations can be expected.
 * Unreadable text gives an empty optional from the parser, and zero plus a logged warning from the
 * elapsed time.
 */
#include "framework/lifecycle/TimeUtils.h"

#include "framework/LogCapture.h"
#include "host/VirtualDevice.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

class TimeUtilsTest : public ::testing::Test {
protected:
    TimeUtilsTest() {
        auto owned = std::make_unique<VirtualDevice>("/nonexistent/");
        // The raw pointer is taken before the move, because Device::Install takes over ownership
        // and leaves owned empty.
        device = owned.get();
        Device::Install(std::move(owned));
        // 2023-05-17 14:03:09 UTC
        device->SetUtcNow(1684332189);
    }

    VirtualDevice* device;
};

TEST_F(TimeUtilsTest, FormatsTheClockTheOneStoredWay) {
    EXPECT_EQ(TimeUtils::GetFormattedNow(), "05/17/2023 14:03:09");
    // Eight hours ahead of UTC turns 14:03:09 into 22:03:09 on the same day.
    device->SetUtcOffset(8 * 3600);
    EXPECT_EQ(TimeUtils::GetFormattedTimestamp(TimeUtils::DeviceNow()), "05/17/2023 22:03:09");
    EXPECT_EQ(TimeUtils::GetFormattedTimestamp(sys_days(year(2024) / 1 / 2) + seconds(5)),
              "01/02/2024 00:00:05");
}

TEST_F(TimeUtilsTest, ReadsTimestampsLeniently) {
    // Missing seconds or a missing time count as zero, and single digits and outer spaces are
    // accepted. An impossible date or hour, another layout or trailing text gives no value at all.
    const struct {
        const char* text;
        std::optional<DateTime> time;
    } cases[] = {
        {"05/17/2023 14:03:09", TimeUtils::Now()},
        {" 5/7/2023 4:03 ", sys_days(year(2023) / 5 / 7) + hours(4) + minutes(3)},
        {"12/31/1999", sys_days(year(1999) / 12 / 31)},
        {"02/30/2023 00:00:00", std::nullopt},
        {"2023-05-17T14:03:09Z", std::nullopt},
        {"05/17/2023 25:00:00", std::nullopt},
        {"05/17/2023 14:03:09 junk", std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TimeUtils::GetDateFromFormattedTimestamp(each.text), each.time) << each.text;
}

TEST_F(TimeUtilsTest, ElapsedTimeOfNothingOrOfBrokenTextIsZero) {
    testing::LogCapture log;
    // Empty text means no time and is not worth a warning: the log checked below holds just the
    // line for "yesterday".
    EXPECT_EQ(TimeUtils::GetElapsedTime(""), seconds(0));
    EXPECT_EQ(TimeUtils::GetElapsedTime("05/17/2023 13:03:09"), hours(1));
    EXPECT_EQ(TimeUtils::GetElapsedTime("yesterday"), seconds(0));
    EXPECT_THAT(log.lines, ElementsAre("warning: Unreadable timestamp \"yesterday\", taken as none"));
    EXPECT_EQ(TimeUtils::GetRemainingTime(TimeUtils::Now() + minutes(2)), minutes(2));
}

TEST_F(TimeUtilsTest, TimeStringsShowDaysOnlyWithADayText) {
    // 26:03:04 in all. Without a day text the whole day is dropped and 2:03:04 remains, and below
    // one hour the hour part is left out too, as in 03:04.
    const seconds long_ = days(1) + hours(2) + minutes(3) + seconds(4);
    EXPECT_EQ(TimeUtils::GetTimeString(long_, "{0}d {1}h"), "1d 2h");
    EXPECT_EQ(TimeUtils::GetTimeString(long_), "2:03:04");
    EXPECT_EQ(TimeUtils::GetTimeString(minutes(3) + seconds(4), "{0}d {1}h"), "03:04");
    EXPECT_EQ(TimeUtils::GetTimeString(hours(12)), "12:00:00");
    testing::LogCapture log;
    // The unclosed brace cannot be formatted, so the plain time string is returned and one line is
    // logged.
    EXPECT_EQ(TimeUtils::GetTimeString(long_, "{0}d {"), "2:03:04") << "a broken day text falls back";
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace fortsack
