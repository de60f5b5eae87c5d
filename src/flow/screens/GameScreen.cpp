/*
 * Runs the HUD shown during a level and passes its buttons on to the run, the survival screen or
 * the idle timer. KvGameManager::isSurvival decides the label's text, which button appears and
 * whether the survival indicators show. Other screens adjust the HUD through the static view, as
 * ClassicScreen does to hide the buttons and show the hand. The restart and quit taps both finish
 * by announcing the end of the mode.
 */
#include "flow/screens/GameScreen.h"

#include "app/KvPlayerData.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "flow/rewards/GemUIAnimator.h"
#include "flow/screens/RunTexts.h"
#include "flow/upgrades/UpgradeScreen.h"
#include "framework/signals/Signals.h"
#include "framework/ui/StarParty.h"
#include "gameplay/level/idle/IdleTimer.h"

namespace fortsack {

template class Registered<GameScreen>;

namespace {
constexpr const char* RestartScenario = "scenario_inter_1";
}

void GameScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("overlay", _overlay);
    fields("levelLabel", _levelLabel);
    fields("tutHand", _tutHand);
    fields("restartButton", _restartButton);
    fields("quitButton", _quitButton);
    fields.Inject(_signalHub);
    fields.Action("RestartButtonTapped", this, &GameScreen::RestartButtonTapped);
    fields.Action("QuitButtonTapped", this, &GameScreen::QuitButtonTapped);
    fields.Action("ContinueButtonTapped", this, &GameScreen::ContinueButtonTapped);
}

// Hands its own rectangle to StarParty as well as publishing the view, so both are set before the
// base class wakes.
void GameScreen::Wake() {
    view = this;
    StarParty::gameScreen = GetNode().Find<UiRect>();
    ViewScript::Wake();
}

void GameScreen::SetButtons(bool restart, bool quit) {
    if (_restartButton)
        _restartButton->SetActive(restart);
    if (_quitButton)
        _quitButton->SetActive(quit);
}

// Leaves the quit button as it is, unlike SetButtons, which sets both.
void GameScreen::SetRestartButton(bool on) {
    if (_restartButton)
        _restartButton->SetActive(on);
}

void GameScreen::Show() {
    ViewScript::Show();
    if (GemUIAnimator* gems = GemUIAnimator::instance)
        gems->Show();
    if (_levelLabel)
        _levelLabel->SetText(
            KvGameManager::isSurvival
                ? RunText("survival-level", "Survival Level {0}", KvPlayerData::survivalLevel())
                : RunText("level-x", "Level {0}", KvPlayerData::levelNumber()));
    // Over the upgrade screen the restart would rebuild the level behind it.
    const UpgradeScreen* upgrade = UpgradeScreen::view;
    const bool upgradeShowing = upgrade && upgrade->active;
    // At most one of the two shows: survival gets quit, classic gets restart, and classic under an
    // active upgrade screen gets neither.
    SetButtons(!KvGameManager::isSurvival && !upgradeShowing, KvGameManager::isSurvival);
    SurvivalScreen::ShowIndicators(KvGameManager::isSurvival);
}

void GameScreen::Hide() {
    if (_overlay)
        for (Node* marker : _overlay->Children())
            marker->Destroy();
    ViewScript::Hide();
    SetButtons(false, false);
}

void GameScreen::SetTutorial(bool on) {
    if (_tutHand)
        _tutHand->SetActive(on);
}

// The mode is read at the moment of dispatch, which both callers reach after their own action has
// run. Without a signal hub nothing is sent.
void GameScreen::AnnounceGameModeEnd() {
    if (_signalHub)
        _signalHub->Get<GameModeEndSignal>().Dispatch(KvGameManager::isSurvival ? GameMode::Survival
                                                                                : GameMode::Main);
}

// The announcement goes out even when no run exists to restart.
void GameScreen::RestartButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->RestartButtonTapped(RestartScenario);
    AnnounceGameModeEnd();
}

void GameScreen::QuitButtonTapped() {
    // Quitting a survival level spends an extra life when one is held, else ends the run.
    SurvivalScreen::RestartSurvivalLevelButtonTapped();
    AnnounceGameModeEnd();
}

void GameScreen::ContinueButtonTapped() {
    if (IdleTimer* idle = IdleTimer::instance)
        idle->StartCountdown();
}

} // namespace fortsack
