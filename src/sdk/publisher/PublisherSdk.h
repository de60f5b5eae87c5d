#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

/// Our local stand-in for the publisher SDK's core, with no network: its remote configuration and the
/// player's cohort come from "sdk.json" (see `SdkSettings`). It finishes initialising on a later frame than
/// the one it was started in, always, and then calls back once. Main thread only.
namespace PublisherSdk {

/// Starts the initialisation, which finishes on a later frame. A second start does nothing.
void Start();
bool IsInitialised();

/// Runs the callback once: at once when initialised, else when the initialisation finishes, after every
/// earlier subscriber. Waiting starts the SDK if nothing has yet.
void SubscribeOnInitFinished(const void* owner, std::function<void()> callback);
/// Forgets the waiting callbacks of that owner.
void UnsubscribeOnInitFinished(const void* owner);

/// The game's start and end of a level, as the SDK's analytics would report them.
void ReportGame(std::string report);
/// Every game report so far.
const std::vector<std::string>& GameReports();

/// The JSON text of the remote item's fields, when the configuration has the item.
std::optional<std::string> RemoteItem(const std::string& name);
/// The player's A/B cohort, if any.
std::optional<std::string> Cohort();

/// The no-ads state, kept in the SDK's own preference key.
bool IsPremium();
void SetPremium(bool premium);

} // namespace PublisherSdk

} // namespace fortsack
