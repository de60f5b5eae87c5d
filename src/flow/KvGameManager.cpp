/*
 * Drives the run as a state machine: `state` goes from mainMenu or upgrade to game, then to
 * gameover or levelCompleted, and back to mainMenu through a rebuild of the level. Update judges a
 * running level, ClickScreen turns a tap into the next step for the current state, and ResetLevel
 * is where the result paths end. A rebuild spans the end of a frame, so the index of the level to
 * play has to be stored before ResetLevel is called. `isSurvival` picks the level index, the
 * screens and the signals, while progress itself lives behind KvPlayerData's static accessors.
 * Screens and managers are reached through static pointers that are checked before use, so a step
 * whose target is absent is skipped.
 */
#include "flow/KvGameManager.h"

#include "ads/AdsManager.h"
#include "ads/ChestRoomKeysManager.h"
#include "ads/QNAdInnerCore.h"
#include "ads/VexaAdManager.h"
#include "ads/rewards/ChestRoomAdapter.h"
#include "app/KvPlayerData.h"
#include "app/SingletonBridge.h"
#include "app/audio/SoundManager.h"
#include "app/feedback/HapticManager.h"
#include "app/quality/OptimizeFPS.h"
#include "commons/random/KvRandom.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "flow/GameInfo.h"
#include "flow/SettingsView.h"
#include "flow/SurvivalScreen.h"
#include "flow/rewards/EndChestManager.h"
#include "flow/rewards/EndChestView.h"
#include "flow/screens/ClassicScreen.h"
#include "flow/screens/CoinManager.h"
#include "flow/screens/DangerScreen.h"
#include "flow/screens/GameOverScreen.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/LevelCompletedScreen.h"
#include "flow/screens/MainMenuScreen.h"
#include "flow/screens/ReviveScreen.h"
#include "flow/survival/SurvivalPopup.h"
#include "flow/survival/SurvivalResultScreens.h"
#include "flow/upgrades/UpgradeScreen.h"
#include "framework/scene/SceneUtilities.h"
#include "framework/signals/Signals.h"
#include "framework/ui/UIFrame.h"
#include "gameplay/crowd/camera/CrowdFollow.h"
#include "gameplay/crowd/camera/CrowdVisibilityManager.h"
#include "gameplay/crowd/ending/LevelEndManager.h"
#include "gameplay/crowd/spawners/AreaSpawner.h"
#include "gameplay/crowd/spawners/ReviveManager.h"
#include "gameplay/crowd/unit/CharacterStatData.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelProgressionSettings.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/PowerSettings.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/heroes/HeroesScreen.h"
#include "gameplay/level/heroes/HeroesUnlockScreen.h"
#include "gameplay/level/idle/IdleTimer.h"
#include "gameplay/level/input/TouchManager.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"
#include "gameplay/level/tutorial/TutorialHand.h"
#include "services/LumoQuib.h"
#include "services/RemoteConfigManager.h"
#include "services/analytics/KvAnalyticsManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace fortsack {

template class Registered<KvGameManager>;

namespace {

constexpr const char* RestartRoutineName = "ClearAndSetupLevel";
/// With no good unit left, a level is lost only after this long, so that the starting crowd can appear.
constexpr float LossGraceSeconds = 1;
constexpr const char* ReviveOfferScenario = "scenario_rv_show_2";
// Serves both FinalBattleStarts and CheckpointFS, so changing it moves both placements.
constexpr const char* FinalBattleInterstitial = "scenario_inter_4";
constexpr const char* BattleInterstitialCohort = "BattleFS";
constexpr const char* CheckpointInterstitialCohort = "Ads-45-45-3-CheckpointFS";
/// Every classic win asks for an interstitial of its own, and doesn't wait for it.
constexpr const char* WinInterstitial = "scenario_inter_6";
constexpr const char* WinInterstitialTag = "inters_tag_half_id";
/// The small native below the run; the empty tag is the one the run uses.
constexpr const char* MiniNativeTag = "";
/// Up to this level index the restart brings the banner and the small native back.
constexpr int EarlyLevelIndex = 1;
/// The self-playing bot acts on every this many frames, and starts a level or taps on multiples of these.
constexpr int BotFrameStep = 10;
// Has to be a multiple of BotFrameStep, as does BotTapFrames, because HandleSelfPlaying drops the
// frames in between. With 125 the bot would act only on frames divisible by both 10 and 125, that
// is every 250.
constexpr int BotStartFrames = 240;
constexpr int BotTapFrames = 120;
constexpr float BotStrokeRadius = 0.6f;

const char* StateName(GameState state) {
    return boost::describe::enum_to_string(state, "unknown");
}

// A player without a cohort matches nothing, not even an empty name. The comparison is exact,
// including case.
bool CohortIs(std::string_view cohort) {
    const std::optional<std::string> player = LumoQuib::GetPlayerCohort();
    return player && *player == cohort;
}

template <class Screen>
void HideScreen() {
    if (Screen* screen = Screen::view)
        screen->Hide();
}

template <class Screen>
void ShowScreen() {
    if (Screen* screen = Screen::view)
        screen->Show();
}

} // namespace

void GameGlobalsRemote::Describe(Fields& fields) {
    fields("successRatioIncreaseOnWin", successRatioIncreaseOnWin);
    fields("successRatioDecreaseOnFail", successRatioDecreaseOnFail);
    fields("creativesManagerOn", creativesManagerOn);
    fields("freezeTimeDuringAds", freezeTimeDuringAds);
    fields("crossPromoAtGameOver", crossPromoAtGameOver);
    fields("crossPromoAtLevelComplete", crossPromoAtLevelComplete);
    fields("hapticEnabled", hapticEnabled);
    fields("badGuyDeathHaptic", badGuyDeathHaptic);
    fields("goodGuyDeathHaptic", goodGuyDeathHaptic);
    fields("hapticDigging", hapticDigging);
    fields("hapticGems", hapticGems);
    fields("hapticMinTime", hapticMinTime);
    fields("hapticInSurvival", hapticInSurvival);
}

namespace {

// The one lookup behind the getters below. With no bridge or no configuration manager it logs an
// error on every call and returns nothing, so each caller needs a fallback; HandleSelfPlaying
// skips its haptic, ClickScreen falls back on a default PowerSettings.
template <class Item>
std::optional<Item> RemoteItem() {
    SingletonBridge* bridge = SingletonBridge::Instance();
    if (!bridge || !bridge->remoteConfigManager) {
        Log::Error("KvGameManager: no remote configuration to read");
        return std::nullopt;
    }
    return bridge->remoteConfigManager->GetConfig<Item>();
}

} // namespace

std::optional<GameGlobalsRemote> KvGameManager::gameGlobalsRemoteTune() {
    return RemoteItem<GameGlobalsRemote>();
}

std::optional<LevelDatabaseSettings> KvGameManager::GetLevelDatabaseSettings() {
    return RemoteItem<LevelDatabaseSettings>();
}

// Inside the class this method's name hides the type of the same name, so the type is written with
// its namespace. The same holds for the getters below and for the local in ClickScreen.
std::optional<LevelProgressionSettings> KvGameManager::LevelProgressionSettings() {
    return RemoteItem<fortsack::LevelProgressionSettings>();
}

std::optional<AdditionalUnitsRVSettings> KvGameManager::AdditionalUnitsRvSettings() {
    return RemoteItem<fortsack::AdditionalUnitsRVSettings>();
}

std::optional<PowerSettings> KvGameManager::PowerSettings() {
    return RemoteItem<fortsack::PowerSettings>();
}

std::optional<UnitsWithGemsSettings> KvGameManager::UnitsWithGemsSettings() {
    return RemoteItem<fortsack::UnitsWithGemsSettings>();
}

std::optional<CastleSettings> KvGameManager::CastleSettings() {
    return RemoteItem<fortsack::CastleSettings>();
}

void KvGameManager::Describe(Fields& fields) {
    fields("characterStatData", characterStatData);
    // GameInstaller binds a GameInfo, and a SignalHub of its own if none is bound yet. The code
    // below checks the injected services for null before using them.
    fields.Inject(_gameInfo);
    fields.Inject(_signalHub);
    fields.Inject(_adsManager);
    fields.Inject(_uiFrame);
    fields.Action("ClickScreen", this, &KvGameManager::ClickScreen);
    fields.Action("SettingsButtonTapped", this, &KvGameManager::SettingsButtonTapped);
    fields.Action("HeroesButtonTapped", this, &KvGameManager::HeroesButtonTapped);
    fields.Action("ContinueButtonTapped", this, &KvGameManager::ContinueButtonTapped);
}

// Both are defined here, where KvPlayerData is a complete type, because deleting `_playerData`
// needs it.
KvGameManager::KvGameManager() = default;
KvGameManager::~KvGameManager() = default;

// The last manager to wake becomes `instance`; WhenDestroyed relies on that.
void KvGameManager::Wake() {
    instance = this;
    _playerData = std::make_unique<KvPlayerData>();
}

void KvGameManager::Start() {
    // What a game stopped in the middle of a chest left owed.
    ChestRoomAdapter::PayOwedRewards();
    EndChestManager::Restore();
    if (LevelManager* level = LevelManager::instance) {
        level->ClearLevel();
        level->Init();
    }
    // Builds the level within this call, unlike ResetLevel, which leaves the build to a routine
    // that waits for the end of the frame.
    ShowStartScreen();
}

void KvGameManager::WhenDestroyed() {
    // A newer manager may already have taken the pointer; destroying the older one must not clear
    // it.
    if (instance.Get() == this)
        instance = nullptr;
}

// Level setup and play.

void KvGameManager::ShowStartScreen() {
    // Read before the setup: looking for an upgrade offer needs the levels and coins as they stand.
    const bool upgradeDue = UpgradeScreen::showButton();
    // Has to run before the upgrade screen is shown: it sets `state` to mainMenu and would
    // overwrite the upgrade state.
    SetupLevel();
    if (upgradeDue)
        ShowUpgradeScreen();
    else
        ShowScreen<ClassicScreen>();
}

// Builds the level that KvPlayerData names and leaves it waiting in mainMenu. The callers here
// clear the old level first. The order matters: the admin level comes before everything that reads
// the index, the seed before the level and crowd are made, and the level before the crowd that is
// spawned into it.
void KvGameManager::SetupLevel() {
    // One revive for each built level: GameOver makes no offer once this is set.
    ReviveScreen::alreadyUse = false;
    HideScreen<GameScreen>();
    state = GameState::mainMenu;
    if (SoundManager* sound = SoundManager::Instance())
        sound->Reset();
    // The start screen may already be up with the level it was shown for: the admin screen's level, coming
    // in force here, names it again once the level is built.
    bool levelOverridden = false;
    if (const AdminSettingsView* admin = AdminSettingsView::view; admin && admin->levelButton.changed) {
        // Compared before the index is overwritten, since afterwards the two are always equal.
        // With 3 stored and an override of 7 this is true and 7 is stored; the next setup finds 7
        // and 7 and gives false.
        levelOverridden = admin->levelButton.index != KvPlayerData::levelIndex();
        KvPlayerData::levelIndex(admin->levelButton.index);
    }
    // A classic level always plays the same; two survival runs differ.
    KvRandom::SetSeed(isSurvival ? Time::Frame() : KvPlayerData::levelIndex());
    // Input and haptics may still be off from the last result. The cutter is left as it is here;
    // StartLevel switches it on.
    if (TouchManager* input = TouchManager::instance)
        input->SetEnabled(true);
    if (HapticManager* haptics = HapticManager::instance)
        haptics->SetEnabled(true);
    KvPlayerData::LevelStart();
    if (OptimizeFPS* quality = OptimizeFPS::instance)
        quality->StartLevel();
    // Survival levels count from 1 and classic ones from 0, so survival level 1 and classic index
    // 0 both build index 0.
    const int index = isSurvival ? KvPlayerData::survivalLevel() - 1 : KvPlayerData::levelIndex();
    if (ThemeManager* themes = ThemeManager::instance)
        themes->SetTheme(index);
    LevelManager* level = LevelManager::instance;
    if (level)
        level->BuildLevel(index);
    if (LevelEndManager* ending = LevelEndManager::instance)
        ending->Init();
    if (AreaSpawner* spawner = AreaSpawner::instance)
        spawner->Spawn();
    if (CrowdFollow* camera = CrowdFollow::instance)
        camera->Init();
    if (CoinManager* coins = CoinManager::instance)
        coins->Init();
    if (IdleTimer* idle = IdleTimer::instance)
        idle->Init();
    // Raised only now, so that listeners find the theme, the level, the crowd and the camera in
    // place.
    onLevelLoaded.RaiseGuarded();
    // The hand keeps its visibility here: the start screen shows it. Outside a tutorial level it goes back
    // to its own swipe.
    if (TutorialHand* hand = TutorialHand::instance) {
        // `state` was set to mainMenu at the top, so that part of the test fails only if something
        // called since, such as a listener of onLevelLoaded, has moved the run on.
        if (level && level->tutorialLevel && state == GameState::mainMenu)
            hand->StartTutorial();
        else
            hand->StopTutorial();
    }
    // Runs once for a premium player: with no_ads stored, later setups skip the block.
    if (LumoQuib::IsPremium() && !KvPlayerData::no_ads()) {
        KvPlayerData::no_ads(true);
        if (UpgradeScreen* upgrade = UpgradeScreen::view)
            upgrade->HideNoAdsButton();
        LumoQuib::HideBanner();
    }
    if (ClassicScreen* start = ClassicScreen::view; levelOverridden && start && start->active)
        start->Show();
}

// Clears at once but builds only after the wait, so between the two there is no finished level to
// play. Code that starts a rebuild must not count on the new level when the call returns.
Routine KvGameManager::ClearAndSetupLevel() {
    state = GameState::loading;
    if (LevelManager* level = LevelManager::instance)
        level->ClearLevel();
    // Cleared objects go at the end of the frame; the new level is built after them.
    co_await WaitEndOfFrame();
    SetupLevel();
}

void KvGameManager::StartRestartRoutine() {
    // The handle is kept so that ClickScreen can tell whether a rebuild is still running.
    _rebuild = RestartRoutine(RestartRoutineName, ClearAndSetupLevel());
}

// Returns to the main screen from whichever state the run is in, which is why it hides the result
// screens of both modes. It returns before the new level exists. The level index is read later, in
// SetupLevel, so callers such as ContinueButtonTapped change it first.
void KvGameManager::ResetLevel() {
    KvPlayerData::ResetLevel();
    StartRestartRoutine();
    ShowMainScreen();
    HideScreen<GameOverScreen>();
    HideScreen<LevelCompletedScreen>();
    // A reset ends a revive offer too, so that its countdown can't lose the new level.
    HideScreen<ReviveScreen>();
    HideScreen<DangerScreen>();
    HideScreen<SurvivalGameOverScreen>();
    HideScreen<SurvivalLevelCompletedScreen>();
    // Whatever state the calls above have set, a reset leaves mainMenu. ClickScreen therefore
    // recognises an unfinished rebuild by `_rebuild` and not by the loading state.
    state = GameState::mainMenu;
}

// Only picks the screen for the mode; the level is built elsewhere. In a reset the upgrade check
// here runs before the new level is set up, as it does in ShowStartScreen.
void KvGameManager::ShowMainScreen() {
    if (isSurvival) {
        HideScreen<ClassicScreen>();
        HideScreen<UpgradeScreen>();
        ShowScreen<SurvivalScreen>();
    } else if (UpgradeScreen::showButton())
        ShowUpgradeScreen();
    else
        ShowScreen<ClassicScreen>();
}

void KvGameManager::ShowUpgradeScreen() {
    state = GameState::upgrade;
    HideScreen<ClassicScreen>();
    HideScreen<GameOverScreen>();
    HideScreen<LevelCompletedScreen>();
    HideScreen<SurvivalGameOverScreen>();
    HideScreen<SurvivalLevelCompletedScreen>();
    ShowScreen<UpgradeScreen>();
    // The banner and the small native stay away while upgrades are shown; HideUpgradeScreen brings
    // both back.
    LumoQuib::HideBanner();
    QNAdInnerCore::Instance().HideMiniNative(MiniNativeTag);
}

void KvGameManager::HideUpgradeScreen() {
    // The survivors counted at the last classic win are dropped when the player leaves the
    // upgrades.
    if (_gameInfo)
        _gameInfo->RemainingUnitCount = 0;
    state = GameState::mainMenu;
    ShowScreen<ClassicScreen>();
    // Shown only until the rebuild started below reaches SetupLevel, which hides it again.
    ShowScreen<GameScreen>();
    HideScreen<UpgradeScreen>();
    StartRestartRoutine();
    LumoQuib::ShowBanner();
    QNAdInnerCore::Instance().ShowMiniNative(MiniNativeTag);
}

void KvGameManager::StartLevel() {
    state = GameState::game;
    // Update measures the loss grace from here. With no unit left after 0.5 seconds the level goes
    // on; after 1.1 seconds it is lost.
    startTime = Time::Now();
    HideScreen<ClassicScreen>();
    HideScreen<UpgradeScreen>();
    ShowScreen<GameScreen>();
    if (isSurvival) {
        HideScreen<SurvivalScreen>();
        ShowScreen<DangerScreen>();
    }
    if (KvAnalyticsManager* analytics = KvAnalyticsManager::instance)
        analytics->LevelStart();
    // Without a fresh timer, time that ran before the play could count as a timeout, and Update
    // takes a timeout as a loss with no grace.
    if (CrowdVisibilityManager* watchdog = CrowdVisibilityManager::instance)
        watchdog->ResetTimer();
    if (IdleTimer* idle = IdleTimer::instance)
        idle->StartCountdown();
    SetPlayInput(true);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayGameMusic();
    // What was kept for a revive in an earlier play must not carry over into this one.
    if (ReviveManager* keeper = ReviveManager::Instance())
        keeper->Clear();
}

// Leaves the run without a level and back in classic mode. Unlike ResetLevel it starts no rebuild
// and shows no screen, so a level has to be set up before the next play.
void KvGameManager::ClearLevel() {
    KvPlayerData::ResetLevel();
    isSurvival = false;
    HideScreen<GameScreen>();
    HideScreen<DangerScreen>();
    if (LevelManager* level = LevelManager::instance)
        level->ClearLevel();
    state = GameState::mainMenu;
}

// Switches cutting and touch together. Setting up a level enables touch alone, so the player can
// tap the start screen.
void KvGameManager::SetPlayInput(bool enabled) {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(enabled);
    if (TouchManager* input = TouchManager::instance)
        input->SetEnabled(enabled);
}

void KvGameManager::BroadcastToUnits(std::string_view message) {
    const WorldObject* world = WorldObject::instance;
    if (!world || !world->guysParentNode)
        return;
    for (GuyController* guy : world->guysParentNode->AllInChildren<GuyController>()) {
        // Only the exact text "Pause" pauses; any other message resumes the units.
        if (message == "Pause")
            guy->Pause();
        else
            guy->Resume();
    }
}

void KvGameManager::PausePhysics() {
    BroadcastToUnits("Pause");
}

void KvGameManager::ResumePhysics() {
    BroadcastToUnits("Resume");
}

// For the interstitial's cohort the event waits until the ad is done, for everybody else it is
// raised at once. The idle countdown and the camera flag below don't wait in either case, so they
// can change before the event's listeners run.
void KvGameManager::FinalBattleStarts() {
    if (CohortIs(BattleInterstitialCohort)) {
        Log::Info("Final Battle Starts – ShowInterstitial()");
        // The callback holds `this`, so the manager has to outlive the ad.
        ShowInterstitial([this] { onFinalBattleStart.RaiseGuarded(); }, FinalBattleInterstitial);
    } else {
        onFinalBattleStart.RaiseGuarded();
    }
    if (IdleTimer* idle = IdleTimer::instance)
        idle->StopCountdown();
    if (CrowdFollow* camera = CrowdFollow::instance)
        camera->finalBattleStarted = true;
}

void KvGameManager::CheckpointFS() {
    if (!CohortIs(CheckpointInterstitialCohort))
        return;
    Log::Info("CheckpointFS – ShowInterstitial()");
    // The empty callback means that nothing in the run waits for this ad.
    ShowInterstitial({}, FinalBattleInterstitial);
}

void KvGameManager::SettingsButtonTapped() {
    if (SettingsView* settings = SettingsView::view)
        settings->Show();
}

void KvGameManager::HeroesButtonTapped() {
    if (UIFrame* frame = _uiFrame)
        frame->Open<HeroesScreen>();
}

// Takes an index counted from 0. With no running manager the index is only stored. An admin level
// override in force wins over it, because SetupLevel writes the override's index back.
void KvGameManager::SetPlayerLevelCheat(int newLevel) {
    KvPlayerData::levelIndex(newLevel);
    if (KvGameManager* run = instance)
        run->ResetLevel();
}

std::optional<Vec3> KvGameManager::GetWorldPositionOnPlane(Vec2 screenPosition, Vec3 camPosition) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    // Up is negative z.
    const Vec3 up(0, 0, -1);
    // The plane is level with `camPosition`, of which only z counts. For z = -5 the dot product is
    // 5 and the offset -5, and the plane holds the points with z = -5.
    const Plane plane{up, -glm::dot(up, camPosition)};
    return plane.Intersect(camera->ScreenPointToRay(screenPosition));
}

// Each frame.

void KvGameManager::Update() {
    bool lost = false;
    if (state == GameState::game) {
        const LevelManager* level = LevelManager::instance;
        // A missing level manager counts as having no units left.
        const bool noneLeft = !level || level->goodGuys.empty();
        const CrowdVisibilityManager* watchdog = CrowdVisibilityManager::instance;
        // The grace covers only the empty crowd; the watchdog's timeout loses the level at once.
        lost =
            (noneLeft && Time::Now() - startTime > LossGraceSeconds) || (watchdog && watchdog->HasTimedOut());
    }
    const LevelEndManager* ending = LevelEndManager::instance;
    // LevelCompleted leaves the game state immediately, so an ending whose flag stays set is still
    // won only once.
    const bool won = ending && ending->levelCompleted && state == GameState::game;
    // One outcome a frame: a crowd that finished the level has won it, even if its last unit fell on the
    // same frame, and a level is never both lost and won.
    if (won)
        LevelCompleted();
    else if (lost)
        GameOver();
    // Comes after the outcome, so the bot acts on the state that this frame's result has set.
    if (const AdminSettingsView* admin = AdminSettingsView::view; admin && admin->selfPlayingButton.changed)
        HandleSelfPlaying();
}

void KvGameManager::HandleSelfPlaying() {
    const int frame = Time::Frame();
    if (frame % BotFrameStep != 0)
        return;
    switch (state) {
    case GameState::mainMenu:
        // The bot starts a level on frames 240, 480 and so on, which leaves the main screen up for
        // a while.
        if (frame % BotStartFrames == 0) {
            HideScreen<MainMenuScreen>();
            StartLevel();
        }
        break;
    case GameState::game: {
        // Cleared during play, so that the bot can turn down the next result's offer once.
        cancelButtonTapped = false;
        RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance;
        if (!cutter)
            break;
        // With no unit to follow, the stroke starts 4 units ahead of the camera in y, on the
        // middle line.
        const float cameraY = CrowdFollow::instance ? CrowdFollow::instance->GetNode().Position().y : 0;
        Vec2 from{0, cameraY + 4};
        if (const LevelManager* level = LevelManager::instance; level && !level->goodGuys.empty()) {
            const std::size_t pick =
                static_cast<std::size_t>(Random::Range(0, static_cast<int>(level->goodGuys.size())));
            if (const GuyController* guy = level->goodGuys[pick])
                from = Vec2(guy->GetNode().Position());
        }
        // The stroke ends up to 2 to either side in x and up to 3 further in y. With r1 = 0.5 and
        // r2 = 0.25 it ends at x - 1 and y + 1.5.
        const float r1 = Random::Value(), r2 = Random::Value();
        cutter->CutRoundedLine(from, Vec2(from.x + 4 * r2 - 2, from.y + 3 * r1), BotStrokeRadius);
        if (PowerManager* powers = PowerManager::Instance())
            powers->IncrementMissionProgress(MissionType::Grass, 1);
        if (const auto tune = gameGlobalsRemoteTune(); tune && tune->hapticDigging)
            if (HapticManager* haptics = HapticManager::instance)
                haptics->Vibrate(HapticTypes::LightImpact);
        break;
    }
    case GameState::gameover:
        // The bot leaves a revive offer alone and taps only when none is up.
        if (frame % BotTapFrames == 0 && !(ReviveScreen::view && ReviveScreen::view->active))
            ClickScreen();
        break;
    case GameState::levelCompleted:
        if (frame % BotTapFrames == 0) {
            // The offer is cancelled once for each result, but the tap is repeated every 120
            // frames, since ClickScreen does nothing until the next control is showing.
            if (LevelCompletedScreen* screen = LevelCompletedScreen::view;
                screen && screen->active && !cancelButtonTapped) {
                screen->CancelRV();
                cancelButtonTapped = true;
            }
            ClickScreen();
        }
        break;
    case GameState::upgrade: HideUpgradeScreen(); break;
    default: Log::Info("unhandeled Selfplaying state:{}", StateName(state)); break;
    }
}

// Results.

void KvGameManager::ReportLevelResult(bool won) const {
    // The doubled braces are fmt's escape for single ones. Both values go out as text and the
    // level counts from 1: a win at index 3 sends result "1" and level "4".
    VexaAdManager::reportCustomEvent(
        "level_completed",
        fmt::format(R"({{"level_result":"{}","level":"{}"}})", won ? 1 : 0, KvPlayerData::levelIndex() + 1));
}

void KvGameManager::AnnounceGameModeEnd() {
    if (_signalHub)
        _signalHub->Get<GameModeEndSignal>().Dispatch(isSurvival ? GameMode::Survival : GameMode::Main);
}

// With no ads service nothing is available, so GameOver makes no revive offer.
bool KvGameManager::RewardedVideoAvailable(std::string_view scenario) const {
    AdsManager* ads = Ads();
    return ads && ads->IsRewardedVideoAvailable(std::string(scenario));
}

// With no ads service `done` runs before this call returns, otherwise it is handed to the service.
// Callers must finish whatever `done` depends on before calling. An empty `done` is allowed.
void KvGameManager::ShowInterstitial(std::function<void()> done, std::string_view scenario) {
    if (AdsManager* ads = Ads()) {
        ads->ShowInterstitial(std::move(done), std::string(scenario));
        return;
    }
    if (done)
        done();
}

void KvGameManager::GameOver() {
    // Set first, so that Update doesn't judge the same level again while the loss is handled.
    state = GameState::gameover;
    onGameOver.RaiseGuarded();
    if (DangerScreen* danger = DangerScreen::view)
        danger->DangerDone();
    QNAdInnerCore::Instance().HideMiniNative(MiniNativeTag);
    if (!isSurvival)
        ReportLevelResult(false);
    const ReviveScreen* revive = ReviveScreen::view;
    // Only a revive that can bring someone back is offered: with no fallen unit recorded a paid video would
    // return nobody and the level would be lost a second time.
    const bool offer = revive && !ReviveScreen::alreadyUse && !isSurvival && ReviveScreen::CanRevive() &&
                       RewardedVideoAvailable(ReviveOfferScenario);
    // The loss stays open while the offer is up: input and haptics remain on, and neither the
    // analytics nor KvPlayerData has counted a failure. The onGameOver event and the classic
    // result report have already gone out by this point.
    if (offer) {
        ReviveScreen::view->Show();
        return;
    }
    SetPlayInput(false);
    if (HapticManager* haptics = HapticManager::instance)
        haptics->SetEnabled(false);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayLoseMusic();
    if (KvAnalyticsManager* analytics = KvAnalyticsManager::instance)
        analytics->LevelFailed();
    KvPlayerData::LevelFailed();
    if (!isSurvival) {
        ShowScreen<GameOverScreen>();
        Log::Info("Game Over – ShowInterstitial()");
    } else {
        ShowScreen<SurvivalGameOverScreen>();
    }
}

void KvGameManager::LevelCompleted() {
    Log::Info("LevelCompleted()");
    state = GameState::levelCompleted;
    if (DangerScreen* danger = DangerScreen::view)
        danger->DangerDone();
    onLevelCompleted.RaiseGuarded();
    QNAdInnerCore::Instance().HideMiniNative(MiniNativeTag);
    if (isSurvival) {
        // The best level only ever rises here; a shorter run leaves it alone.
        if (KvPlayerData::bestSurvivalLevel() < KvPlayerData::survivalLevel())
            KvPlayerData::bestSurvivalLevel(KvPlayerData::survivalLevel());
        ShowScreen<SurvivalLevelCompletedScreen>();
    } else {
        ReportLevelResult(true);
        // Counted now, while the winning crowd still exists; the next reset clears the level.
        if (_gameInfo && LevelManager::instance)
            _gameInfo->RemainingUnitCount = static_cast<int>(LevelManager::instance->goodGuys.size());
        QNAdInnerCore::Instance().showInterstitial({}, WinInterstitial, WinInterstitialTag);
        ShowScreen<LevelCompletedScreen>();
    }
    SetPlayInput(false);
    if (KvAnalyticsManager* analytics = KvAnalyticsManager::instance)
        analytics->LevelCompleted();
    KvPlayerData::LevelWon();
    if (const LevelManager* level = LevelManager::instance; level && level->bonusLevel) {
        // A bonus level raises the city level by one at most, and never above a tenth of the level
        // index, rounded down. At index 25 a city level of 0 becomes 1 and 1 becomes 2, but 2
        // stays 2, as 25 / 10 is 2.
        constexpr int LevelsPerCityLevel = 10;
        KvPlayerData::cityLevel(
            std::min(KvPlayerData::cityLevel() + 1, KvPlayerData::levelIndex() / LevelsPerCityLevel));
    }
}

// After a win, one tap sets off a chain: the heroes unlock, the survival popup, the end chest, the
// chest room and last the reset in OnChestRoomClosed. Steps that aren't due are passed over.
void KvGameManager::ClickScreen() {
    Log::Error("{}", StateName(state));
    switch (state) {
    case GameState::mainMenu:
        // A level still being torn down and built again can't start: the rebuild would end the play that
        // began, and leave the new level waiting with no screen to start it from.
        if (_rebuild.IsRunning())
            break;
        if (const ClassicScreen* start = ClassicScreen::view; start && start->TapLabelActive())
            StartLevel();
        break;
    case GameState::gameover:
        // While the revive is offered the loss isn't settled: a drag then must neither end the mode nor
        // restart the level behind the offer.
        if (ReviveScreen::view && ReviveScreen::view->active)
            break;
        AnnounceGameModeEnd();
        if (const GameOverScreen* over = GameOverScreen::view; over && over->RetryShowing())
            ResetLevel();
        break;
    case GameState::upgrade: ResetLevel(); break;
    case GameState::levelCompleted: {
        // Each mode asks its own result's next control: after a relaunch straight into survival the classic
        // one has never shown.
        const LevelCompletedScreen* classic = LevelCompletedScreen::view;
        const SurvivalLevelCompletedScreen* survival = SurvivalLevelCompletedScreen::view;
        const bool next =
            isSurvival ? survival && survival->TapObjectActive() : classic && classic->TapObjectActive();
        // Until the result screen shows its next control, a tap does nothing and can simply be
        // repeated.
        if (!next)
            break;
        HideScreen<LevelCompletedScreen>();
        HideScreen<SurvivalLevelCompletedScreen>();
        Log::Error("111111");
        // The castle's unlock is not in this game yet.
        const fortsack::PowerSettings heroes = PowerSettings().value_or(fortsack::PowerSettings{});
        // Without a remote configuration the defaults of PowerSettings decide. Opening the unlock
        // screen doesn't stop the chain; the steps below still run in the same tap.
        if (heroes.heroEnabled && KvPlayerData::levelIndex() >= heroes.unlockAtLevel &&
            !HeroesUnlockScreen::WasDisplayed())
            if (UIFrame* frame = _uiFrame) {
                Log::Error("33333");
                frame->Open<HeroesUnlockScreen>();
            }
        if (!isSurvival && SurvivalPopup::Due()) {
            Log::Error("44444");
            // Announced even when there is no popup to show; in that case the chain carries on
            // below.
            if (_signalHub)
                _signalHub->Get<GameModeUnlockedSignal>().Dispatch(GameMode::Survival);
            if (SurvivalPopup* popup = SurvivalPopup::view) {
                // The chain goes on when the popup closes.
                popup->Show();
                break;
            }
        }
        // With no chest to show, the step that follows the chest is called directly.
        if (EndChestView* chest = EndChestView::instance; chest && EndChestManager::LastIsLevelUp()) {
            Log::Error("55555");
            chest->Show();
        } else {
            Log::Error("6666");
            OnEndChestViewDone();
        }
        break;
    }
    default: break;
    }
}

// Ends the mode, settles the level as won or restarted, then shows the interstitial; the reset
// comes only when that is done, so the old level stays in place behind the ad.
void KvGameManager::RestartButtonTapped(std::string_view interstitialScenario) {
    AnnounceGameModeEnd();
    // The HUD's restart is still there for a moment after a win, before the result screen covers it: a
    // level already won keeps its win and its coins, and the restart goes on to the next level.
    if (state == GameState::levelCompleted && !isSurvival) {
        if (LevelCompletedScreen* done = LevelCompletedScreen::view)
            done->SettleWin();
    } else {
        KvPlayerData::RestartLevel();
    }
    // Read after the settling above, which may have moved the index. It covers indices 0 and 1,
    // the first two levels.
    if (KvPlayerData::levelIndex() <= EarlyLevelIndex) {
        QNAdInnerCore& core = QNAdInnerCore::Instance();
        core.ShowBannerAd();
        core.ShowMiniNative(MiniNativeTag);
    }
    ShowInterstitial([this] { RestartAfterInterstitial(); }, interstitialScenario);
}

void KvGameManager::RestartAfterInterstitial() {
    Log::Info("Interstitial done callback");
    ResetLevel();
}

void KvGameManager::ContinueButtonTapped() {
    // Both level-ups come before the reset, because the rebuild takes its index from what is
    // stored.
    KvPlayerData::LevelUp();
    if (LevelManager* level = LevelManager::instance)
        level->LevelUp();
    ResetLevel();
}

// The result screens are already hidden when this runs, so the callback is the way on: it has to
// be called whether or not a chest room opens.
void KvGameManager::OnEndChestViewDone() {
    if (ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance())
        keys->TryOpenChestRoom([this] { OnChestRoomClosed(); });
    else
        OnChestRoomClosed();
}

// Gives up the whole survival run, so the end of survival is announced whatever `isSurvival` says.
void KvGameManager::RestartSurvivalButtonTapped() {
    if (_signalHub)
        _signalHub->Get<GameModeEndSignal>().Dispatch(GameMode::Survival);
    KvPlayerData::RestartLevel();
    // A new run resets the level itself.
    SurvivalScreen::Init();
}

// Plays the current survival level again: the mode goes on, so no end is announced.
void KvGameManager::RestartSurvivalLevelButtonTapped() {
    KvPlayerData::RestartLevel();
    ResetLevel();
}

void KvGameManager::OnChestRoomClosed() {
    Log::Error("isSurvival{}", isSurvival ? "True" : "False");
    // `isSurvival` is still that of the finished run, so the signal names the right mode, and the
    // reset returns to that mode's main screen.
    AnnounceGameModeEnd();
    ResetLevel();
}

} // namespace fortsack
