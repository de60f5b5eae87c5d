#pragma once

#include <string>
#include <string_view>

namespace fortsack {

/// The localised, upper-cased text of a key whose "{0}" takes `value`.
std::string RunText(std::string_view key, std::string_view english, int value);
/// The localised, upper-cased text of a key.
std::string RunText(std::string_view key, std::string_view english);

} // namespace fortsack
