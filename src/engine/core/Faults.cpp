/*
 * Counts faults and keeps the latest text before logging it; the exception form goes through the
 * text form, so each fault counts once.
 */
#include "engine/core/Faults.h"

#include "engine/core/Log.h"

namespace fortsack::Faults {

namespace {

int count = 0;
std::string last;

} // namespace

void Report(std::string_view message) {
    ++count;
    last = message;
    Log::Write(LogLevel::Fault, message);
}

void Report(std::string_view where, const std::exception& error) {
    Report(std::string(where) + ": " + error.what());
}

int Count() {
    return count;
}
std::string Last() {
    return last;
}

} // namespace fortsack::Faults
