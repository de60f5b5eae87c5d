#pragma once

#include "engine/content/Codecs.h"
#include "engine/core/TypeName.h"
#include "sdk/publisher/SdkHelpers.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

class IPurchaseDelegate;

/// The one door to the publisher SDK: its init-finished event, remote items, the player's cohort, and the ad
/// calls, which this edition routes to the ad core. Purchases are disabled, and custom analytics events are
/// dropped. Main thread only.
class LumoQuib {
public:
    /// Analytics parameters by name.
    using Properties = std::map<std::string, int, std::less<>>;

    /// Runs the callback once: at once when the SDK has finished initialising, else when it finishes, after
    /// every earlier subscriber.
    static void SubscribeOnInitFinishedEvent(std::function<void()> callback, const void* owner = nullptr);
    /// Forgets the queued callbacks of that owner.
    static void UnSubscribeOnInitFinishedEvent(const void* owner);
    static bool IsInitialised();

    /// The SDK's remote value of the item, or a T with its class's defaults. T describes its fields; the
    /// item's name is `T::RemoteName` when T has one, else T's own name.
    template <class T>
    static T GetItemOrDefault() {
        T item;
        if constexpr (requires(Fields & fields) { item.Describe(fields); }) {
            std::string name;
            if constexpr (requires { T::RemoteName; })
                name = T::RemoteName;
            else
                name = TypeName<T>();
            Fields fields = Fields::Of(item);
            if (!ReadRemoteItem(name, fields))
                return T();
        }
        return item;
    }

    /// The player's A/B cohort, if any.
    static std::optional<std::string> GetPlayerCohort();

    /// Always false in this edition (the SDK's settings must exist all the same).
    static bool IsIAPEnabled();
    static bool IsPremium();

    /// The ad core's interstitial, with its done action, scenario name and tag.
    static void ShowInterstitial(std::function<void()> callback, const std::string& eventName,
                                 const std::string& tag);
    static void ShowRewardedVideo(std::function<void(bool)> callback, const std::string& eventName);
    static bool IsRewardedVideoAvailable(const std::string& eventName);
    /// Adds the listener to the ad core's loaded event and calls it at once with whether a video is loaded.
    static void SubscribeOnRewardedVideoLoaded(const Object* owner, std::function<void(bool)> callback);
    static void UnSubscribeOnRewardedVideoLoaded(const Object* owner);
    /// The SDK's banner; the display callback is kept for the SDK's interface and never called.
    static void ShowBanner(const std::function<void()>& onDisplay = {});
    static void HideBanner();

    /// Dropped in this edition.
    static void TrackCustomEvent(std::string_view eventName, const Properties& properties = {});
    /// The SDK's reports of a level's start and end.
    static void OnGameStarted(std::string_view levelNumber);
    static void OnGameFinished(bool levelCompleted, float score, std::string_view levelNumber,
                               const Properties& properties = {});

    /// The purchase core has no store in this edition: the delegate hears at once that it failed to start or
    /// that a purchase failed; a restore shows the store saying that there is nothing to restore, and reports
    /// no success when that closes; prices are empty.
    static void RegisterPurchaseDelegate(IPurchaseDelegate* purchaseDelegate);
    static void Purchase(const std::string& productId, IPurchaseDelegate* caller);
    static void RestorePurchases(std::function<void(bool)> callback);
    static std::string GetLocalizedProductPrice(const std::string& productId);

    /// Cross promotion and the privacy banner don't exist in this edition; the callbacks are never called.
    static void ShowCrossPromo(std::function<void()> success, std::function<void()> failure);
    static void HideCrossPromo();
    static void ShowGDPRBanner();
    /// The SDK's privacy settings: a card that says what is kept; the callback runs when the player closes
    /// it.
    static void ShowGDPRSettings(std::function<void()> callback);
    /// The SDK's debugger, which shows the player's cohort among the rest.
    static void ShowCohortDebugMenu();
    /// Kept by the SDK; nothing shows interstitials by it in this edition.
    static void SetInterstitialAdsDisplayConditions(int delayBeforeFirst, int delayBetween, int gamesBetween,
                                                    int delayAfterRewarded);

private:
    /// Reads the item into the fields; false when the SDK has none or it doesn't read, which is logged.
    static bool ReadRemoteItem(const std::string& name, Fields& fields);
};

} // namespace fortsack
