/*
 * Stages a lost level: Show resets the controls, picks the picture or the cross-promotion, and
 * starts the routine that reveals the retry button later. Hide cancels that routine and clears
 * what Show put up. Restarting itself is left to the run.
 */
#include "flow/screens/GameOverScreen.h"

#include "ads/QNAdInnerCore.h"
#include "ads/VexaAdManager.h"
#include "app/KvPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "flow/screens/RunTexts.h"
#include "services/LumoQuib.h"

#include <fmt/format.h>

namespace fortsack {

template class Registered<GameOverScreen>;

namespace {
constexpr const char* RetryScenario = "scenario_inter_2";
constexpr const char* NativeTag = "setting";
constexpr const char* NativeScenario = "scenario_native_4";
} // namespace

void GameOverScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("retryButton", _retryButton);
    fields("headingLabel", _headingLabel);
    fields("ribbonAnim", _ribbonAnim);
    fields("fakeCP", _fakeCP);
    fields("defeatedImage", _defeatedImage);
    fields.Action("RestartButtonTapped", this, &GameOverScreen::RestartButtonTapped);
    fields.Action("destoryNative", this, &GameOverScreen::destoryNative);
}

void GameOverScreen::Wake() {
    view = this;
    ViewScript::Wake();
}

void GameOverScreen::Show() {
    ViewScript::Show();
    if (_retryButton)
        _retryButton->SetActive(false);
    if (_ribbonAnim)
        _ribbonAnim->Play("Bounce");
    // Missing remote settings count as no cross-promotion, so the defeated picture is the default.
    // The same flag drives both nodes in opposite ways, which keeps them from showing together.
    const auto tune = KvGameManager::gameGlobalsRemoteTune();
    const bool crossPromo = tune && tune->crossPromoAtGameOver;
    if (_fakeCP)
        _fakeCP->SetActive(crossPromo);
    if (crossPromo)
        LumoQuib::ShowCrossPromo({}, {});
    if (_defeatedImage)
        _defeatedImage->SetActive(!crossPromo);
    if (_headingLabel)
        _headingLabel->SetText(RunText("level-failed", "Level Failed"));
    // Restarted rather than started, so a wait left from an earlier Show can't reveal the button
    // too soon.
    RestartRoutine("GameOver_CR", GameOver_CR());
    QNAdInnerCore::Instance().showNativeAd(NativeTag, NativeScenario);
}

void GameOverScreen::Hide() {
    // The wait must end with the screen, or it would switch the retry button back on after it was
    // hidden.
    StopRoutine("GameOver_CR");
    if (_retryButton)
        _retryButton->SetActive(false);
    ViewScript::Hide();
    LumoQuib::HideCrossPromo();
}

Routine GameOverScreen::GameOver_CR() {
    co_await WaitSeconds(RetryDelay);
    if (_retryButton)
        _retryButton->SetActive(true);
}

bool GameOverScreen::RetryShowing() const {
    return active && _retryButton && _retryButton->IsActive();
}

void GameOverScreen::RestartButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->RestartButtonTapped(RetryScenario);
}

// Doubled braces in the format stand for single literal ones, and the level is sent as a quoted
// string: level 12 yields "level":"12". The ad is addressed by the same tag that Show used.
void GameOverScreen::destoryNative() {
    VexaAdManager::reportCustomEvent("click_next_level", fmt::format(R"({{"click_result":"0","level":"{}"}})",
                                                                     KvPlayerData::levelNumber()));
    QNAdInnerCore::Instance().destoryNative(NativeTag);
}

} // namespace fortsack
