#pragma once

#include "flow/GameGlobalsRemote.h"

#include <optional>

namespace fortsack {

/// The run driver. So far only what the shell reads of it.
class KvGameManager {
public:
    using GameGlobalsRemote = fortsack::GameGlobalsRemote;

    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The remote item of the global settings; none before remote configuration is ready.
    static std::optional<GameGlobalsRemote> gameGlobalsRemoteTune() { return std::nullopt; }
};

} // namespace fortsack
