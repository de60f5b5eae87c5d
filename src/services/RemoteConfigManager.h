#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "services/DebugRemoteConfigSettings.h"
#include "services/LumoQuib.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fortsack {

/// The game's door to remote configuration. Until the publisher's SDK has finished starting, lookups give
/// nothing and listeners wait; afterwards lookups answer and new listeners run at once. While the attached
/// debug settings are enabled, their items stand in for the remote ones.
class RemoteConfigManager final : public Object {
public:
    using Listener = std::function<void()>;

    bool IsReady() const { return _isReady; }

    /// Runs the listener now when ready, else queues it. Returns a number that `RemoveOnReady` takes.
    int AddOnReady(Listener listener);
    /// Takes a queued listener out; one that has run is gone already.
    void RemoveOnReady(int id);

    /// Called once, when the SDK has finished starting; `debugSettings` may be null.
    void Initialize(std::shared_ptr<DebugRemoteConfigSettings> debugSettings);
    /// Switches the attached debug settings off; without any it does nothing.
    void ForceDebugDisabled();

    /// The current item T, or none before the SDK is ready.
    template <class T>
    std::optional<T> GetConfig() const {
        if (!_isReady) {
            Log::Error(
                "LumoQuib is not ready yet, subscribe to `RemoteConfigManager.OnReady` to be notified");
            return std::nullopt;
        }
        if (_debugRemoteConfigSettings && _debugRemoteConfigSettings->Enabled)
            if (const T* item = _debugRemoteConfigSettings->GetConfig<T>())
                return *item;
        return LumoQuib::GetItemOrDefault<T>();
    }

private:
    struct Queued {
        int id;
        Listener listener;
    };

    std::vector<Queued> _onReadyInternal;
    std::shared_ptr<DebugRemoteConfigSettings> _debugRemoteConfigSettings;
    bool _isReady = false;
    int _nextId = 1;
};

} // namespace fortsack
