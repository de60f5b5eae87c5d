#pragma once

#include <string_view>

namespace fortsack {

/// The version of the game that runs, such as "1.0.0".
std::string_view AppVersion();

/// The identifier under which the game is published, such as "com.orvel.brightmoor".
std::string_view AppIdentifier();

} // namespace fortsack
