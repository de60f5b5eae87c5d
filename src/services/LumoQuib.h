#pragma once

#include <optional>
#include <string>

namespace fortsack {

/// The one door to the publisher's SDK. Only the player's test group is here so far.
class LumoQuib {
public:
    /// The player's A/B test group; this local SDK runs no tests, so there is none.
    static std::optional<std::string> GetPlayerCohort() { return std::nullopt; }
};

} // namespace fortsack
