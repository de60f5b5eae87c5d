#include "services/LumoQuib.h"

#include "engine/device/Device.h"

namespace fortsack {
std::optional<std::string> LumoQuib::GetPlayerCohort() {
    // No A/B test runs without the publisher's service.
    return std::nullopt;
}

void LumoQuib::TrackCustomEvent(std::string_view /*eventName*/, const Properties& /*properties*/) {}

void LumoQuib::OnGameStarted(std::string_view /*levelNumber*/) {}

void LumoQuib::OnGameFinished(bool /*levelCompleted*/, float /*score*/, std::string_view /*levelNumber*/,
                              const Properties& /*properties*/) {}

std::string PrivacyUtils::GetLocale() {
    // The device gives its language only; the game is made for one country.
    return Device::Get().Language() == "zh" ? "CN" : "";
}

} // namespace fortsack
