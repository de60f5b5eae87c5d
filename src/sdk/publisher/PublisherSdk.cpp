/*
 * Holds the SDK's state for the process: whether it has started and finished, who waits for that,
 * and the game's reports. Subscribing starts it if need be; a later frame marks it finished and
 * runs the waiting callbacks in the order they subscribed, and from then on a new subscriber is
 * called at once. Remote items and the cohort are read from the current settings at each call, the
 * premium state from the preferences.
 */
#include "sdk/publisher/PublisherSdk.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "sdk/SdkSettings.h"

namespace fortsack::PublisherSdk {

namespace {

constexpr const char* PremiumKey = "LumoPremium";

struct Subscriber {
    const void* owner;
    std::function<void()> callback;
};

bool started = false;
bool initialised = false;
std::vector<Subscriber> waiting;
std::vector<std::string> reports;

void Finish() {
    // Set before the callbacks run, so that one which subscribes again is called at once and
    // doesn't join a list that nothing would run any more.
    initialised = true;
    // Taken out first, so that each runs once even if one of them subscribes again.
    std::vector<Subscriber> ready = std::move(waiting);
    waiting.clear();
    for (Subscriber& subscriber : ready)
        subscriber.callback();
}

} // namespace

void Start() {
    if (started)
        return;
    started = true;
    // A later frame, always: whoever starts it subscribes in the same frame, and expects to wait.
    Engine::CallNextFrame(Finish);
}

void SubscribeOnInitFinished(const void* owner, std::function<void()> callback) {
    if (initialised) {
        callback();
        return;
    }
    waiting.push_back({owner, std::move(callback)});
    Start();
}

void UnsubscribeOnInitFinished(const void* owner) {
    std::erase_if(waiting, [owner](const Subscriber& subscriber) { return subscriber.owner == owner; });
}

void ReportGame(std::string report) {
    reports.push_back(std::move(report));
}

const std::vector<std::string>& GameReports() {
    return reports;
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
    // A missing key reads as 0, and a stored number other than 1 counts as not premium too.
    return Preferences::GetInt(PremiumKey, 0) == 1;
}

void SetPremium(bool premium) {
    Preferences::SetInt(PremiumKey, premium ? 1 : 0);
}

} // namespace fortsack::PublisherSdk
