#pragma once

#include <exception>
#include <string>
#include <string_view>

/// Faults are the program's own mistakes: escaped exceptions and broken content. They always reach stderr,
/// and they fail any test that meets one.
namespace fortsack::Faults {

void Report(std::string_view message);
void Report(std::string_view where, const std::exception& error);

int Count();
std::string Last();

/// Runs a callback and turns an exception into a fault, so that the frame goes on.
template <class Callback>
void Guard(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(where, error);
    }
}

} // namespace fortsack::Faults
