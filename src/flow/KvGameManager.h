#pragma once

#include "flow/GameGlobalsRemote.h"

#include <optional>

namespace fortsack {

/// The run driver. So far only what player data and services read of it.
class KvGameManager {
public:
    using GameGlobalsRemote = fortsack::GameGlobalsRemote;

    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The remote item of the global settings; none, with an error logged, before remote configuration is
    /// ready or without a bridge.
    static std::optional<GameGlobalsRemote> gameGlobalsRemoteTune();
};

} // namespace fortsack
