#pragma once

#include "engine/scene/Component.h"
#include "flow/GameGlobalsRemote.h"
#include "gameplay/level/database/LevelDatabaseSettings.h"

#include <memory>
#include <optional>
#include <string_view>

namespace fortsack {

class CharacterStatData;
struct LevelProgressionSettings;

/// The states of a run.
enum class GameState { mainMenu, game, gameover, levelCompleted, upgrade, loading };

/// The run driver: the state machine of a run, from building a level to its result. So far only what the
/// sand, the idle timeout, player data and services read of it; without it in the scene there is no run, so
/// nothing is in play.
class KvGameManager : public Component {
public:
    using GameGlobalsRemote = fortsack::GameGlobalsRemote;

    static inline Ref<KvGameManager> instance;
    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    /// The remote item of the global settings; none, with an error logged, before remote configuration is
    /// ready or without a bridge.
    static std::optional<GameGlobalsRemote> gameGlobalsRemoteTune();
    /// The remote item that picks the level database; none, with an error logged, before remote
    /// configuration is ready or without a bridge.
    static std::optional<LevelDatabaseSettings> GetLevelDatabaseSettings();
    /// The remote item of level progression; none, with an error logged, before remote configuration is
    /// ready or without a bridge.
    static std::optional<fortsack::LevelProgressionSettings> LevelProgressionSettings();

    void Describe(Fields& fields) override;
    /// The growth rules of unit attack and health in the level-progression modes.
    std::shared_ptr<CharacterStatData> characterStatData;

    GameState state = GameState::mainMenu;

    /// Freezes and thaws every unit, keeping their velocities.
    void PausePhysics();
    void ResumePhysics();

    /// A checkpoint of the run was passed: the interstitial group would see an ad here. The game has no ad
    /// network, so only the group's log line is written.
    void CheckpointFS();
    /// Restarts the level, after an interstitial of that scenario.
    void RestartButtonTapped(std::string_view interstitialScenario);
};

} // namespace fortsack
