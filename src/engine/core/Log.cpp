#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace fortsack::Log {

namespace {

std::mutex sinkLock;
Sink sink;
Sink watcher;
std::atomic<bool> enabled = true;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Fault: return "fault: ";
    }
    return "";
}

} // namespace

void SetSink(Sink newSink) {
    const std::lock_guard lock(sinkLock);
    sink = std::move(newSink);
}

void SetWatcher(Sink newWatcher) {
    const std::lock_guard lock(sinkLock);
    watcher = std::move(newWatcher);
}

void SetEnabled(bool on) {
    enabled = on;
}
bool IsEnabled() {
    return enabled;
}

void Write(LogLevel level, std::string_view line) {
    if (!enabled && level != LogLevel::Fault)
        return;
    Sink watching;
    {
        const std::lock_guard lock(sinkLock);
        watching = watcher;
    }
    // Outside the lock, so that what the watcher raises may log in turn.
    if (watching)
        watching(level, line);
    const std::lock_guard lock(sinkLock);
    if (sink) {
        sink(level, line);
        // A fault reaches stderr even when somebody else takes the log.
        if (level != LogLevel::Fault)
            return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

} // namespace fortsack::Log
