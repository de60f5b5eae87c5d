#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

/// Faults are the program's own mistakes: escaped exceptions and broken content. They always reach stderr,
/// and they fail any test that meets one.
namespace fortsack::Faults {

void Report(std::string_view message);
void Report(std::string_view where, const std::exception& error);

int Count();
std::string Last();

/// Runs a callback and turns an exception into a fault, so that the frame goes on. `where` names the place:
/// a text, or a function that makes the text, which is called only when there is a fault, so that guards
/// in every frame's hot paths cost no string.
template <class Where, class Callback>
void Guard(Where&& where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        if constexpr (std::is_invocable_v<Where&>)
            Report(std::string_view(where()), error);
        else
            Report(std::string_view(where), error);
    }
}

} // namespace fortsack::Faults
