/*
 * Keeps listeners waiting until Initialize, then runs them in the order they were added. Lookups
 * go by the same ready flag.
 */
#include "services/RemoteConfigManager.h"

#include <algorithm>

namespace fortsack {

int RemoteConfigManager::AddOnReady(Listener listener) {
    // A listener that runs at once gets a number too; removing it later finds nothing and does no
    // harm.
    const int id = _nextId++;
    if (_isReady)
        listener();
    else
        _onReadyInternal.push_back({id, std::move(listener)});
    return id;
}

void RemoteConfigManager::RemoveOnReady(int id) {
    std::erase_if(_onReadyInternal, [id](const Queued& queued) { return queued.id == id; });
}

void RemoteConfigManager::Initialize(std::shared_ptr<DebugRemoteConfigSettings> debugSettings) {
    _debugRemoteConfigSettings = std::move(debugSettings);
    // Set before the listeners run, because they may call GetConfig, which gives nothing until
    // this is true.
    _isReady = true;
    // A listener may add another, which then runs at once.
    std::vector<Queued> queued = std::move(_onReadyInternal);
    // A moved-from vector has no guaranteed content, so this makes it surely empty.
    _onReadyInternal.clear();
    for (Queued& entry : queued)
        entry.listener();
}

void RemoteConfigManager::ForceDebugDisabled() {
    if (_debugRemoteConfigSettings)
        _debugRemoteConfigSettings->Enabled = false;
}

} // namespace fortsack
