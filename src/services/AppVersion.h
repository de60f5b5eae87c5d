#pragma once

#include <string_view>

namespace fortsack {

/// The version of the game that runs, such as "1.0.0".
std::string_view AppVersion();

} // namespace fortsack
