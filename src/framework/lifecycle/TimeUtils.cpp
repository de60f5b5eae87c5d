/*
 * Reads the clock in whole seconds, converts moments to and from the stored text form, and formats
 * time spans for display. Parse eats the text from the front with ReadNumber and Skip, each of
 * which shortens the view only on success, and gives no value at the first mismatch. Elapsed and
 * remaining times are both measured against Now, so they are in UTC.
 */
#include "framework/lifecycle/TimeUtils.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace fortsack::TimeUtils {

namespace {

using namespace std::chrono;

// Reads the digits at the front of the text, then one of the separators, if any is left.
bool ReadNumber(std::string_view& text, int& value, int maxDigits) {
    // Looks at no more than maxDigits characters: of "051/" with 2 it takes "05", and the "1" left
    // over then fails the Skip for '/'.
    const char* end = text.data() + std::min<std::size_t>(text.size(), maxDigits);
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus, so "-5" has to be refused here.
    if (error != std::errc() || value < 0)
        return false;
    text.remove_prefix(stop - text.data());
    return true;
}

bool Skip(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<DateTime> Parse(std::string_view text) {
    // The zeros stand in for a missing time of day: "05/17/2023" reads as midnight.
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, month, 2) || !Skip(text, '/') || !ReadNumber(text, day, 2) || !Skip(text, '/') ||
        !ReadNumber(text, year, 4))
        return std::nullopt;
    if (!text.empty()) {
        if (!Skip(text, ' '))
            return std::nullopt;
        text = Trimmed(text);
        if (!ReadNumber(text, hour, 2) || !Skip(text, ':') || !ReadNumber(text, minute, 2))
            return std::nullopt;
        // Seconds may be left out, but not after a colon: "14:03" is 14:03:00, while "14:03:" is
        // refused.
        if (Skip(text, ':') && !ReadNumber(text, second, 2))
            return std::nullopt;
        if (!text.empty() || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    // Catches days that pass the digit checks but aren't in the calendar, such as 02/30/2023.
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok())
        return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

DateTime Now() {
    const double now = Device::Get().GetClock().UtcNow();
    return DateTime(seconds(static_cast<std::int64_t>(std::floor(now))));
}

DateTime DeviceNow() {
    // Shifted by the offset, so it must not be compared with Now or with stored UTC times.
    return Now() + seconds(Device::Get().GetClock().UtcOffset());
}

std::string GetFormattedNow() {
    return GetFormattedTimestamp(Now());
}

std::string GetFormattedTimestamp(DateTime time) {
    // Rounds down even before 1970, so the time of day below is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> GetDateFromFormattedTimestamp(std::string_view text) {
    const std::optional<DateTime> time = Parse(Trimmed(text));
    // A broken record must not stop the game: its time counts as never set.
    if (!time)
        Log::Warning("Unreadable timestamp \"{}\", taken as none", text);
    return time;
}

TimeSpan GetElapsedTime(std::string_view text) {
    // Empty text means nothing was stored, so it skips the parser and its warning.
    if (text.empty())
        return TimeSpan(0);
    const std::optional<DateTime> then = GetDateFromFormattedTimestamp(text);
    // Negative when the stored time lies ahead of the clock.
    return then ? Now() - *then : TimeSpan(0);
}

TimeSpan GetRemainingTime(DateTime time) {
    return time - Now();
}

std::string GetTimeString(TimeSpan span, std::string_view localizedTimeText) {
    const std::int64_t total = span.count();
    // For 93784 seconds the parts are 1 day, 2 hours, 3 minutes and 4 seconds, which the day text
    // "{0}d {1}h" turns into "1d 2h".
    const std::int64_t daysPart = total / 86400, hoursPart = total / 3600 % 24;
    const std::int64_t minutesPart = total / 60 % 60, secondsPart = total % 60;
    if (daysPart > 0 && !localizedTimeText.empty()) {
        // The text is known only at run time, so a bad format shows up as an exception; it is
        // logged and the clock form below is used.
        try {
            return fmt::format(fmt::runtime(localizedTimeText), daysPart, hoursPart);
        } catch (const fmt::format_error& error) {
            Log::Error("Day text \"{}\" is no format: {}", localizedTimeText, error.what());
        }
    }
    if (hoursPart > 0)
        return fmt::format("{}:{:02}:{:02}", hoursPart, minutesPart, secondsPart);
    return fmt::format("{:02}:{:02}", minutesPart, secondsPart);
}

} // namespace fortsack::TimeUtils
