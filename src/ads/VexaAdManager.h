#pragma once

#include <string>

namespace fortsack {

/// The facade over the ad SDK. So far only the custom-event report of the run; with no ad SDK in the game
/// there is nobody to tell.
class VexaAdManager {
public:
    /// Reports an event of the game, its values as a JSON object of strings.
    static void reportCustomEvent(const std::string& /*eventKey*/, const std::string& /*eventJsonStr*/) {}
};

} // namespace fortsack
