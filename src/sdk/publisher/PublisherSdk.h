#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fortsack {

/// Our local stand-in for the publisher SDK's core, with no network: its remote configuration and the
/// player's cohort come from "sdk.json" (see `SdkSettings`). It finishes initialising on a later frame than
/// the one it was started in, always, and then calls back once. Main thread only.
namespace PublisherSdk {

/// Starts the initialisation; `finished` runs on a later frame. A second start does nothing.
void Start(std::function<void()> finished);
bool IsInitialised();

/// The JSON text of the remote item's fields, when the configuration has the item.
std::optional<std::string> RemoteItem(const std::string& name);
/// The player's A/B cohort, if any.
std::optional<std::string> Cohort();

/// The no-ads state, kept in the SDK's own preference key.
bool IsPremium();
void SetPremium(bool premium);

} // namespace PublisherSdk

} // namespace fortsack
