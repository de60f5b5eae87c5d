#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

/// A moment, to the second. `TimeUtils::Now` is UTC; `DeviceNow` is the device's local time in the same form.
using DateTime = std::chrono::sys_seconds;
using TimeSpan = std::chrono::seconds;

/// The clock as the game reads it, and the one form of stored timestamps: "MM/dd/yyyy HH:mm:ss", for
/// example "05/17/2023 14:03:09", the same in every locale.
namespace TimeUtils {

/// From the device's wall clock.
DateTime Now();
DateTime DeviceNow();

std::string GetFormattedNow();
std::string GetFormattedTimestamp(DateTime time);
/// Also takes one-digit fields and a missing time of day. Text that doesn't parse is logged and reads as
/// no time at all.
std::optional<DateTime> GetDateFromFormattedTimestamp(std::string_view text);

/// Since the stored UTC time; zero for empty or unreadable text.
TimeSpan GetElapsedTime(std::string_view text);
TimeSpan GetRemainingTime(DateTime time);

/// "2:03:04", or "03:04" under an hour. With a day or more and a day text such as "{0}d {1}h", that text
/// with the days and the remaining hours.
std::string GetTimeString(TimeSpan span, std::string_view localizedTimeText = {});

} // namespace TimeUtils
} // namespace fortsack
