#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "services/logging/FixedSizedQueue.h"

#include <cstddef>
#include <memory>
#include <string>

namespace fortsack {

/// An error, warning or fault of the log, as the SDK's debug screens list it.
struct LogMessage {
    LogLevel LogType = LogLevel::Error;
    /// Local time of day, "HH:mm".
    std::string Time;
    std::string Condition;
    std::string Trace;
};

/// Keeps the latest problems of the log while the SDK's logging is on.
class SdkLogTracker {
public:
    static constexpr std::size_t Limit = 200;

    /// Starts recording; later calls do nothing. The log's lines still go where they went.
    static void EnableLogs();
    /// Records a line when it is a problem; what the log hands to the tracker.
    static void Track(LogLevel level, std::string_view line);

    static std::shared_ptr<const FixedSizedQueue<LogMessage>::Entries> Issues();
    static std::size_t IssueCount();
    static std::size_t IssueCount(LogLevel type);
    static void Clear();

    /// Raised on the thread that logged, with each recorded problem.
    static inline Event<const LogMessage&> issueReceived;

private:
    static inline std::unique_ptr<FixedSizedQueue<LogMessage>> _issues;
};

} // namespace fortsack
