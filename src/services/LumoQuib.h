#pragma once

#include <functional>

namespace fortsack {

/// The one door to the publisher's SDK. So far only its start: this edition's SDK has nothing to fetch,
/// so it has finished starting before anyone asks.
class LumoQuib {
public:
    /// Runs the callback once the SDK has finished starting: now, as it has.
    static void SubscribeOnInitFinishedEvent(const std::function<void()>& callback) { callback(); }
};

} // namespace fortsack
