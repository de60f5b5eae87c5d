#include "sdk/publisher/PublisherSdk.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "sdk/SdkSettings.h"

namespace fortsack::PublisherSdk {

namespace {

constexpr const char* PremiumKey = "LumoPremium";

bool started = false;
bool initialised = false;

} // namespace

void Start(std::function<void()> finished) {
    if (started)
        return;
    started = true;
    // Next frame at the earliest: callers subscribe during the frame they start it in.
    Engine::CallNextFrame([finished = std::move(finished)] {
        initialised = true;
        if (finished)
            finished();
    });
}

bool IsInitialised() {
    return initialised;
}

std::optional<std::string> RemoteItem(const std::string& name) {
    const auto& remote = SdkSettings::Current().remote;
    const auto found = remote.find(name);
    if (found == remote.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> Cohort() {
    return SdkSettings::Current().cohort;
}

bool IsPremium() {
    return Preferences::GetInt(PremiumKey, 0) == 1;
}

void SetPremium(bool premium) {
    Preferences::SetInt(PremiumKey, premium ? 1 : 0);
}

} // namespace fortsack::PublisherSdk
