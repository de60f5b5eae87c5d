#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fortsack {

class DebugRemoteConfigSettings;

/// The game's door to remote configuration. Until the SDK has finished starting, lookups give nothing and
/// listeners wait; afterwards lookups answer with each item's values and new listeners run at once.
class RemoteConfigManager final : public Object {
public:
    using Listener = std::function<void()>;

    bool IsReady() const { return _isReady; }

    /// Runs the listener now when ready, else queues it.
    void AddOnReady(Listener listener) {
        if (_isReady)
            listener();
        else
            _onReady.push_back(std::move(listener));
    }

    /// Called once, when the SDK has finished starting; runs the queued listeners once, in order.
    void Initialize(std::shared_ptr<DebugRemoteConfigSettings> /*debugSettings*/) {
        _isReady = true;
        auto queued = std::move(_onReady);
        _onReady.clear();
        for (const Listener& listener : queued)
            listener();
    }

    /// The item T, which carries its defaults as no remote source overrides them; none before ready.
    template <class T>
    std::optional<T> GetConfig() const {
        if (!_isReady) {
            Log::Error("Remote configuration is not ready yet");
            return std::nullopt;
        }
        return T();
    }

private:
    std::vector<Listener> _onReady;
    bool _isReady = false;
};

} // namespace fortsack
