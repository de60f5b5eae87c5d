#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace fortsack::testing {

/// Takes the log's lines for as long as it lives, each with its level's name in front: "info: ...".
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            static constexpr const char* names[] = {"info: ", "warning: ", "error: ", "fault: "};
            lines.push_back(names[static_cast<int>(level)] + std::string(line));
        });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

} // namespace fortsack::testing
