#pragma once

#include "ads/AdsSettings.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "flow/GameGlobalsRemote.h"
#include "gameplay/level/database/LevelDatabaseSettings.h"
#include "meta/castle/CastleSettings.h"

#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace fortsack {

class AdsManager;
class KvPlayerData;
class CharacterStatData;
class SignalHub;
class UIFrame;
struct LevelProgressionSettings;
struct PowerSettings;
namespace Game {
struct GameInfo;
}

/// The states of a run: a built level waiting for its start, play, loss, win, the upgrade screen before the
/// level, and the restart routine clearing and rebuilding.
BOOST_DEFINE_ENUM_CLASS(GameState, mainMenu, game, gameover, levelCompleted, upgrade, loading)

/// The run driver: the state machine of a classic or survival run. It builds each level, starts play on the
/// first drag on the start screen, tests for loss and win every frame, offers the revive, shows the result
/// screens and moves on to the next level through one restart routine.
class KvGameManager : public Component {
public:
    using GameGlobalsRemote = fortsack::GameGlobalsRemote;

    KvGameManager();
    ~KvGameManager() override;

    /// The one driver; set when it wakes.
    static inline Ref<KvGameManager> instance;
    /// True while survival is the running mode.
    static inline bool isSurvival = false;

    // The remote items, each looked up again at every call; none, with an error logged, before remote
    // configuration is ready or without a bridge.

    /// The global settings.
    static std::optional<GameGlobalsRemote> gameGlobalsRemoteTune();
    /// Which level database plays.
    static std::optional<LevelDatabaseSettings> GetLevelDatabaseSettings();
    static std::optional<fortsack::LevelProgressionSettings> LevelProgressionSettings();
    /// The start screen's boost of units for a video, and the one bought with gems.
    static std::optional<fortsack::AdditionalUnitsRVSettings> AdditionalUnitsRvSettings();
    static std::optional<fortsack::UnitsWithGemsSettings> UnitsWithGemsSettings();
    /// Whether the castle meta runs rather than the older city.
    static std::optional<fortsack::CastleSettings> CastleSettings();
    /// The powers' remote settings.
    static std::optional<fortsack::PowerSettings> PowerSettings();

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void WhenDestroyed() override;

    // Level setup and play.

    /// Builds the level and shows the pre-level screen that is due.
    void ShowStartScreen();
    /// Builds the current level from its index and waits for the start.
    void SetupLevel();
    /// The one entry for every restart and next level: clears and rebuilds through the restart routine.
    void ResetLevel();
    /// Shows the survival lobby, the upgrade screen when due, or the classic start screen.
    void ShowMainScreen();
    void ShowUpgradeScreen();
    void HideUpgradeScreen();
    /// Starts play.
    void StartLevel();
    /// Drops the level and leaves survival, for a way out of the run.
    void ClearLevel();
    /// Freezes and thaws every unit, keeping their velocities.
    void PausePhysics();
    void ResumePhysics();
    /// The final battle has engaged.
    void FinalBattleStarts();
    /// The crowd has passed a checkpoint of the track.
    void CheckpointFS();
    void SettingsButtonTapped();
    /// Opens the heroes screen over the run.
    void HeroesButtonTapped();
    /// Sets the level index and rebuilds, for the debug options.
    static void SetPlayerLevelCheat(int newLevel);
    /// Where the main camera's ray through the screen point (pixels) meets the level plane through
    /// `camPosition`; none without a camera, or when the ray runs alongside the plane or away from it.
    static std::optional<Vec3> GetWorldPositionOnPlane(Vec2 screenPosition, Vec3 camPosition);

    // Results.

    /// The loss: offers the one revive, else ends the level.
    void GameOver();
    /// The win.
    void LevelCompleted();
    /// The run's one tap entry, called by the start screen's drag catcher and the next-level controls.
    void ClickScreen();
    /// Restarts the level, after an interstitial of that scenario.
    void RestartButtonTapped(std::string_view interstitialScenario);
    void RestartAfterInterstitial();
    /// Skips to the next level at once, for a control bound to it.
    void ContinueButtonTapped();
    /// After the end chest: the chest room, if its keys are held, then the next level.
    void OnEndChestViewDone();
    void OnChestRoomClosed();
    /// A new survival run from its first level, after the last one ended.
    void RestartSurvivalButtonTapped();
    /// The same survival level again: an extra life or a revive.
    void RestartSurvivalLevelButtonTapped();

    /// The growth rules of unit attack and health in the level-progression modes.
    std::shared_ptr<CharacterStatData> characterStatData;

    GameState state = GameState::mainMenu;
    /// Scaled time at which the current level started.
    float startTime = 0;
    /// The self-playing bot already cancelled the bonus multiplier on this result screen.
    bool cancelButtonTapped = false;

    Event<> onFinalBattleStart;
    /// Raised on every loss, before anything else of it.
    Event<> onGameOver;
    /// Raised on every win, before anything else of it.
    Event<> onLevelCompleted;
    /// Raised at the end of each level setup.
    Event<> onLevelLoaded;

private:
    Routine ClearAndSetupLevel();
    void StartRestartRoutine();
    void ReportLevelResult(bool won) const;
    void AnnounceGameModeEnd();
    void SetPlayInput(bool enabled);
    bool RewardedVideoAvailable(std::string_view scenario) const;
    void ShowInterstitial(std::function<void()> done, std::string_view scenario);
    void HandleSelfPlaying();
    void BroadcastToUnits(std::string_view message);

    /// The ad service; without one no video is offered and every interstitial is over at once.
    AdsManager* Ads() const { return _adsManager; }

    /// The clearing and building of the next level, while it runs.
    RoutineHandle _rebuild;
    /// The player store, made when the driver wakes; it reads every progress key and imports the legacy file.
    std::unique_ptr<KvPlayerData> _playerData;
    AdsManager* _adsManager = nullptr;
    Game::GameInfo* _gameInfo = nullptr;
    SignalHub* _signalHub = nullptr;
    UIFrame* _uiFrame = nullptr;
};

} // namespace fortsack
