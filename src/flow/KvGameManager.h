#pragma once

#include "engine/scene/Component.h"
#include "flow/GameGlobalsRemote.h"

#include <optional>
#include <string_view>

namespace fortsack {

/// The states of a run.
enum class GameState { mainMenu, game, gameover, levelCompleted, upgrade, loading };

/// The run driver: the state machine of a run, from building a level to its result. So far only what
/// digging and the idle timeout read of it; without it in the scene there is no run, so nothing is in play.
class KvGameManager : public Component {
public:
    using GameGlobalsRemote = fortsack::GameGlobalsRemote;

    static inline Ref<KvGameManager> instance;
    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The remote item of the global settings; none before remote configuration is ready.
    static std::optional<GameGlobalsRemote> gameGlobalsRemoteTune() { return std::nullopt; }

    GameState state = GameState::mainMenu;

    /// Restarts the level, after an interstitial of that scenario.
    void RestartButtonTapped(std::string_view interstitialScenario);
};

} // namespace fortsack
