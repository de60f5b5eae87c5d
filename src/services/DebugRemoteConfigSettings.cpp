#include "services/DebugRemoteConfigSettings.h"

#include "engine/content/Registered.h"

namespace fortsack {

void DebugRemoteConfigSettings::Describe(Fields& fields) {
    fields("Enabled", Enabled);
    fields("GameGlobalsRemote", _gameGlobalsRemote);
}

template class Registered<DebugRemoteConfigSettings>;

} // namespace fortsack
