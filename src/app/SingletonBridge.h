#pragma once

#include "engine/core/Ref.h"

namespace fortsack {

class CrossVersionData;
class PlayerModel;
class RemoteConfigManager;

/// The door through which older static code reaches the container's services. The first one made becomes
/// `Instance`; its services come by injection.
class SingletonBridge final : public Object {
public:
    SingletonBridge();
    void Describe(Fields& fields) override;

    /// Null until the first bridge exists.
    static SingletonBridge* Instance() { return _instance; }

    Ref<RemoteConfigManager> remoteConfigManager;
    Ref<PlayerModel> playerModel;
    Ref<CrossVersionData> crossVersionData;

private:
    static inline Ref<SingletonBridge> _instance;
};

} // namespace fortsack
