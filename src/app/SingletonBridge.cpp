/*
 * Keeps the first bridge as the shared instance; a later one still has its services injected but
 * does not replace it.
 */
#include "app/SingletonBridge.h"

#include "app/CurrencyData.h"
#include "app/PlayerModel.h"
#include "engine/content/Fields.h"
#include "services/RemoteConfigManager.h"

namespace fortsack {

SingletonBridge::SingletonBridge() {
    if (!_instance)
        _instance = this;
}

void SingletonBridge::Describe(Fields& fields) {
    fields.Inject(remoteConfigManager);
    fields.Inject(playerModel);
    fields.Inject(crossVersionData);
}

} // namespace fortsack
