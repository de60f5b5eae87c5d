/*
 * Records which signals each owner listens on, so that one call can drop them all.
 */
#include "framework/signals/SignalHub.h"

namespace fortsack {

SignalHub::SignalHub() {
    _signalsByObject.clear();
}

void SignalHub::RemoveAllListeners(const Object* attachedObject) {
    const auto found = _signalsByObject.find(attachedObject);
    if (found == _signalsByObject.end())
        return;
    // The owner's list is emptied before the loop, while its entry stays in the map.
    for (ABaseSignal* signal : std::exchange(found->second, {}))
        signal->RemoveListener(attachedObject);
}

void SignalHub::Attach(const Object* attachedObject, ABaseSignal& signalObject) {
    _signalsByObject[attachedObject].push_back(&signalObject);
}

} // namespace fortsack
