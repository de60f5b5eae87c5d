#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace fortsack {

enum class LogLevel { Info, Warning, Error, Fault };

/// The engine's log. Any thread may write to it.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the destination of the lines, which is stderr at first. An empty sink restores that.
void SetSink(Sink sink);

/// Also hands every line that is written to `watcher`, before its destination; an empty one stops that.
/// The watcher runs on the writing thread.
void SetWatcher(Sink watcher);

/// Switches everything but faults on or off.
void SetEnabled(bool enabled);
bool IsEnabled();

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace fortsack
