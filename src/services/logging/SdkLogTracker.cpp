#include "services/logging/SdkLogTracker.h"

#include "framework/lifecycle/TimeUtils.h"
#include "sdk/publisher/SdkDebugger.h"

#include <algorithm>
#include <cstdio>

namespace fortsack {
namespace {

// "HH:mm" of the stored timestamp form "MM/dd/yyyy HH:mm:ss"; empty before there is a clock, since the log
// must never throw at its caller.
std::string ShortTime() {
    try {
        return TimeUtils::GetFormattedTimestamp(TimeUtils::DeviceNow()).substr(11, 5);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void SdkLogTracker::EnableLogs() {
    if (_issues)
        return;
    _issues = std::make_unique<FixedSizedQueue<LogMessage>>(Limit);
    Log::SetWatcher([](LogLevel level, std::string_view line) { Track(level, line); });
    // The SDK's debugger lists how many problems it keeps, and of which kind.
    SdkDebugger::logIssues = [] {
        return "日志问题: " + std::to_string(IssueCount()) + "\n错误 " +
               std::to_string(IssueCount(LogLevel::Error)) + "，警告 " +
               std::to_string(IssueCount(LogLevel::Warning)) + "，异常 " +
               std::to_string(IssueCount(LogLevel::Fault));
    };
}

void SdkLogTracker::Track(LogLevel level, std::string_view line) {
    if (!_issues || level == LogLevel::Info)
        return;
    LogMessage message{level, ShortTime(), std::string(line), {}};
    _issues->Enqueue(message);
    issueReceived(message);
}

std::shared_ptr<const FixedSizedQueue<LogMessage>::Entries> SdkLogTracker::Issues() {
    return _issues ? _issues->GetReadOnlyCollection()
                   : std::make_shared<const FixedSizedQueue<LogMessage>::Entries>();
}

std::size_t SdkLogTracker::IssueCount() {
    return Issues()->size();
}

std::size_t SdkLogTracker::IssueCount(LogLevel type) {
    const auto issues = Issues();
    return static_cast<std::size_t>(std::ranges::count_if(
        *issues, [type](const LogMessage& message) { return message.LogType == type; }));
}

void SdkLogTracker::Clear() {
    if (_issues)
        _issues->Clear();
}

} // namespace fortsack
