#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

/// The one door to the publisher's SDK: remote items, the player's test group and analytics. Only the
/// operations that player data and services use are here.
class LumoQuib {
public:
    /// Analytics parameters by name.
    using Properties = std::map<std::string, int, std::less<>>;

    /// Runs the callback once the SDK has finished starting. This local SDK has nothing to fetch and no
    /// consent to wait for, so it has finished before anyone asks, and the callback runs now.
    static void SubscribeOnInitFinishedEvent(const std::function<void()>& callback) { callback(); }

    /// The SDK's remote value of item T, or a new T with its defaults when the SDK has none. This local SDK
    /// fetches nothing, so every item carries its defaults.
    template <class T>
    static T GetItemOrDefault() {
        return T();
    }

    /// The player's A/B test group; none while the player takes part in no running test.
    static std::optional<std::string> GetPlayerCohort();

    /// Dropped in this edition.
    static void TrackCustomEvent(std::string_view eventName, const Properties& properties = {});
    /// The SDK's own game reports; this local SDK sends none.
    static void OnGameStarted(std::string_view levelNumber);
    static void OnGameFinished(bool levelCompleted, float score, std::string_view levelNumber,
                               const Properties& properties);
};

/// Privacy helpers of the SDK.
class PrivacyUtils {
public:
    /// The device's country code, such as "CN"; empty when the device names none.
    static std::string GetLocale();
};

} // namespace fortsack
