/*
 * Runs the two ends of a survival level. The win banks the saved troops at once, shows an
 * interstitial, and only then opens and plays out a chain of delayed calls: coins, leaderboard,
 * next button. The loss opens at once and takes one of three roads: an extra life already owned, a
 * rewarded video offered against a countdown, or the final leaderboard. The revives and their
 * limits live in static members of `SurvivalScreen`, so they outlast the screen. Each `Hide` stops
 * what is still pending, because the later steps act on the screen without checking that it still
 * shows.
 */
#include "flow/survival/SurvivalResultScreens.h"

#include "ads/AdsManager.h"
#include "ads/QNAdInnerCore.h"
#include "app/KvPlayerData.h"
#include "app/feedback/HapticManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "flow/rewards/LeaderBoardScript.h"
#include "flow/screens/CoinManager.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/RunTexts.h"
#include "gameplay/level/LevelManager.h"

#include <cmath>

namespace fortsack {

template class Registered<SurvivalLevelCompletedScreen>;
template class Registered<SurvivalGameOverScreen>;

namespace {
constexpr const char* WinInterstitial = "scenario_inter_4";
constexpr const char* RestartInterstitial = "scenario_inter_5";
constexpr const char* RestartInterstitialTag = "inters_tag_old";
constexpr const char* ReviveShowScenario = "scenario_rv_show_11";
constexpr const char* ReviveClickScenario = "scenario_rv_click_11";
constexpr const char* ReviveNativeTag = "revive";
constexpr const char* ReviveNativeScenario = "scenario_native_5";
constexpr const char* EndNativeTag = "setting";
constexpr const char* EndNativeScenario = "scenario_native_6";
constexpr float SaveCoinsAfter = 1;
constexpr float LeaderboardAfter = 0.2f;
constexpr float NextAfter = 2;
constexpr float ExtraLifeBounceAfter = 0.25f;
constexpr float ExtraLifeRestartAfter = 1;
constexpr float QuickestVideo = 1.5f;

void ShowNode(Node* node, bool on) {
    if (node)
        node->SetActive(on);
}

template <class T>
void ShowPart(T* part, bool on) {
    if (part)
        part->GetNode().SetActive(on);
}

// Takes a missing text, so callers can pass on an unset label and get null.
UiRect* RectOf(Text* text) {
    return text ? text->GetNode().Find<UiRect>() : nullptr;
}
} // namespace

// The win.

void SurvivalLevelCompletedScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("tapObject", _tapObject);
    fields("delay", delay);
    fields("confetti", _confetti);
    fields("levelText", _levelText);
    fields("ribbon", _ribbon);
    fields("leaderBoard", _leaderBoard);
    fields("collectedGuysText", _collectedGuysText);
    fields.Inject(_adsManager);
    fields.Action("NextButtonTapped", this, &SurvivalLevelCompletedScreen::NextButtonTapped);
}

void SurvivalLevelCompletedScreen::Wake() {
    view = this;
    ViewScript::Wake();
}

void SurvivalLevelCompletedScreen::WhenDestroyed() {
    if (view.Get() == this)
        view = nullptr;
}

bool SurvivalLevelCompletedScreen::TapObjectActive() const {
    // `active` stays false until the interstitial is over, so this can't be true while the win is
    // still waiting for it.
    return active && _tapObject && _tapObject->IsActive();
}

// Only prepares the win: the parts are switched off and the score is counted, but
// `ViewScript::Show` doesn't run until `InterstitialDone`.
void SurvivalLevelCompletedScreen::Show() {
    ShowPart(_collectedGuysText.Get(), false);
    ShowPart(_ribbon.Get(), false);
    ShowPart(_levelText.Get(), false);
    ShowNode(_tapObject.Get(), false);
    CallAfter("DelayedShow", delay, [this] { DelayedShow(); });
    const LevelManager* level = LevelManager::instance;
    const int saved = level ? static_cast<int>(level->goodGuys.size()) : 0;
    // Both ends are kept for the leaderboard, which opens seconds later. With 40 points so far and
    // 12 troops left, it climbs from 40 to 52.
    fromScore = KvPlayerData::survivalScore;
    KvPlayerData::survivalScore += saved;
    toScore = KvPlayerData::survivalScore;
    if (Text* text = _collectedGuysText)
        text->SetText(std::to_string(saved));
    ShowPart(_leaderBoard.Get(), false);
}

void SurvivalLevelCompletedScreen::DelayedShow() {
    Ref<SurvivalLevelCompletedScreen> self = *this;
    auto done = [self] {
        // Even with no delay this goes through a named call, so that `Hide` can cancel it. The
        // `Ref` covers a screen destroyed while the ad was up.
        if (SurvivalLevelCompletedScreen* live = self)
            live->CallAfter("InterstitialDone", 0, [live] { live->InterstitialDone(); });
    };
    // Without an ads manager the callback is run directly, so the win never depends on an ad to go
    // on.
    if (_adsManager)
        _adsManager->ShowInterstitial(done, WinInterstitial);
    else
        done();
}

void SurvivalLevelCompletedScreen::InterstitialDone() {
    ViewScript::Show();
    ShowPart(_ribbon.Get(), true);
    if (Text* text = _levelText) {
        // Must be read before `LevelUp` below raises the level, or winning level 7 would announce
        // level 8.
        text->SetText(RunText("level-x-completed", "Level {0} completed", KvPlayerData::survivalLevel()));
        text->GetNode().SetActive(true);
    }
    CallAfter("SaveCoins", SaveCoinsAfter, [this] { SaveCoins(); });
    KvPlayerData::LevelUp();
    if (LevelManager* level = LevelManager::instance)
        level->LevelUp();
    if (Animator* ribbon = _ribbon)
        ribbon->Play("BigBounce");
    if (GameScreen* game = GameScreen::view)
        game->Hide();
    // The confetti may be made of several systems, so those among its children are started as
    // well.
    if (ParticleSystem* confetti = _confetti)
        for (ParticleSystem* system : confetti->GetNode().AllInChildren<ParticleSystem>())
            system->Play();
}

void SurvivalLevelCompletedScreen::SaveCoins() {
    if (CoinManager* coins = CoinManager::instance)
        coins->SaveCoins();
    if (HapticManager* haptics = HapticManager::instance)
        haptics->Vibrate(HapticTypes::Success);
    // Both delays count from here, a second after the screen opened: the leaderboard comes at 1.2
    // seconds and the next button at 3.
    CallAfter("ShowLeaderboard", LeaderboardAfter, [this] { ShowLeaderboard(); });
    CallAfter("ShowNextButton", NextAfter, [this] { ShowNextButton(); });
}

void SurvivalLevelCompletedScreen::ShowLeaderboard() {
    ShowPart(_collectedGuysText.Get(), true);
    if (LeaderBoardScript* board = _leaderBoard) {
        board->GetNode().SetActive(true);
        UiRect* rect = RectOf(_collectedGuysText);
        // The label with the saved troops serves as both of the board's rects.
        board->Show(fromScore, toScore, rect, rect);
    }
}

void SurvivalLevelCompletedScreen::ShowNextButton() {
    ShowNode(_tapObject.Get(), true);
}

void SurvivalLevelCompletedScreen::NextButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->ClickScreen();
}

void SurvivalLevelCompletedScreen::Hide() {
    ViewScript::Hide();
    // Any of these would otherwise still run on the hidden screen; `InterstitialDone`, for one,
    // would show it again and raise the level.
    for (const char* call :
         {"DelayedShow", "InterstitialDone", "SaveCoins", "ShowLeaderboard", "ShowNextButton"})
        CancelCall(call);
}

// The loss.

void SurvivalGameOverScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("leaderboard", _leaderboard);
    fields("reviveButton", _reviveButton);
    fields("retryButton", _retryButton);
    fields("headingLabel", _headingLabel);
    fields("ribbonAnim", _ribbonAnim);
    fields("reviveAnim", _reviveAnim);
    fields("troopsLabel", _troopsLabel);
    fields("bestLabel", _bestLabel);
    fields("countdownLabel", _countdownLabel);
    fields.Inject(_adsManager);
    fields.Action("RestartButtonTapped", this, &SurvivalGameOverScreen::RestartButtonTapped);
}

void SurvivalGameOverScreen::Wake() {
    view = this;
    ViewScript::Wake();
    if (Button* revive = _reviveButton) {
        // Removing first keeps a single listener even if the screen wakes more than once; with
        // two, one tap would ask for two videos.
        revive->clicked.Remove(this);
        revive->clicked.Add(this, [this] { OnReviveClicked(); });
    }
}

void SurvivalGameOverScreen::WhenDestroyed() {
    if (view.Get() == this)
        view = nullptr;
}

// Stops the revive flows but leaves the native ad up: `ShowRVResult` and `Hide` follow this with
// `DestroyReviveNative`.
void SurvivalGameOverScreen::StopRoutines() {
    StopRoutine("GameOverExtraLife_CR");
    StopRoutine("GameOverBoostExtraLife_CR");
    CancelCall("ExtraLifeBounce");
    CancelCall("RestartSurvivalLevel");
}

void SurvivalGameOverScreen::Show() {
    ViewScript::Show();
    // Everything optional goes off first, and the road chosen below switches on just what it
    // needs, so nothing is left from an earlier loss.
    ShowPart(_retryButton.Get(), false);
    ShowPart(_reviveButton.Get(), false);
    ShowPart(_reviveAnim.Get(), false);
    ShowPart(_leaderboard.Get(), false);
    ShowPart(_troopsLabel.Get(), false);
    ShowPart(_bestLabel.Get(), false);
    ShowPart(_countdownLabel.Get(), false);
    if (Animator* ribbon = _ribbonAnim)
        ribbon->Play("Bounce");
    if (GameScreen* game = GameScreen::view)
        game->SetButtons(false, false);
    if (Text* heading = _headingLabel)
        heading->SetText(RunText("survival-no-troops", "Out of Troops"));
    StopRoutines();
    // An owned extra life goes first and needs no video. With `reviveLevel` at 2 and `reviveUsed`
    // already set, the second life is passed over and the video offer is tried instead. That offer
    // needs both a count below the limit and a video ready to play; failing either, the run ends.
    if (SurvivalScreen::reviveLevel > 0 && !SurvivalScreen::reviveUsed)
        StartRoutine("GameOverExtraLife_CR", GameOverExtraLife_CR());
    else if (SurvivalScreen::reviveRVUsed < SurvivalScreen::reviveRVLimit && _adsManager &&
             _adsManager->IsRewardedVideoAvailable(ReviveShowScenario))
        StartRoutine("GameOverBoostExtraLife_CR", GameOverBoostExtraLife_CR());
    else
        ShowLeaderboard();
}

Routine SurvivalGameOverScreen::GameOverExtraLife_CR() {
    // The life is spent before the first wait, so stopping the routine halfway doesn't give it
    // back.
    --SurvivalScreen::reviveLevel;
    SurvivalScreen::reviveUsed = true;
    co_await WaitSeconds(ExtraLifeBounceAfter);
    if (Animator* anim = _reviveAnim) {
        anim->GetNode().SetActive(true);
        anim->Play("Bounce");
    }
    // The revive animation gets a second to play, so the level restarts 1.25 seconds after the
    // loss.
    co_await WaitSeconds(ExtraLifeRestartAfter);
    if (KvGameManager* run = KvGameManager::instance)
        run->RestartSurvivalLevelButtonTapped();
}

Routine SurvivalGameOverScreen::GameOverBoostExtraLife_CR() {
    ShowPart(_reviveButton.Get(), true);
    ShowPart(_countdownLabel.Get(), true);
    QNAdInnerCore::Instance().showNativeAd(ReviveNativeTag, ReviveNativeScenario);
    _reviveNative = true;
    // A member rather than a local, because `ShowRVResult` sets it back to 0 to start the
    // countdown over while this loop goes on running.
    lerpValue = 0;
    while (true) {
        // Tested before the step, so the label shows 0 for a frame before the leaderboard replaces
        // the offer.
        if (lerpValue >= 1) {
            DestroyReviveNative();
            ShowLeaderboard();
            co_return;
        }
        lerpValue += Time::Delta() / CountdownSeconds;
        // The elapsed part is rounded, not cut off. If `CountdownSeconds` were 5, a value of 0.25
        // would be 1.25 seconds, rounded to 1, and the label would read 4. The cap at 1 keeps the
        // last step from going below 0.
        if (Text* label = _countdownLabel)
            label->SetText(std::to_string(static_cast<int>(
                CountdownSeconds - std::nearbyint(std::min(lerpValue, 1.f) * CountdownSeconds))));
        co_await WaitFrame();
    }
}

void SurvivalGameOverScreen::DestroyReviveNative() {
    // The countdown's end, the video's result and `Hide` can each get here, so the flag makes sure
    // that a native shown once is destroyed once.
    if (!_reviveNative)
        return;
    _reviveNative = false;
    QNAdInnerCore::Instance().destoryNative(ReviveNativeTag);
}

void SurvivalGameOverScreen::OnReviveClicked() {
    // Taken on the unscaled clock, which `ShowRVResult` reads too, so stopping the game's time for
    // the video doesn't shorten the measured wait.
    reviveClickTime = Time::UnscaledNow();
    Ref<SurvivalGameOverScreen> self = *this;
    auto result = [self](bool success) {
        if (SurvivalGameOverScreen* live = self)
            live->ShowRVResult(success);
    };
    if (_adsManager)
        _adsManager->ShowRewardedVideo(result, ReviveClickScenario);
    else
        result(false);
}

void SurvivalGameOverScreen::ShowRVResult(bool success) {
    const float elapsed = Time::UnscaledNow() - reviveClickTime;
    // A video that fails within 1.5 seconds doesn't cost the player the offer: failing after 0.8
    // seconds restarts the countdown, failing after 4 ends the run. Success is accepted however
    // quickly it comes.
    if (!success && elapsed < QuickestVideo) {
        Log::Info("RV was aborted too quickly! t={} secs", elapsed);
        lerpValue = 0;
        return;
    }
    // The countdown has to stop before either outcome, or it would run out later and open the
    // leaderboard over a revived level or a second time.
    StopRoutines();
    DestroyReviveNative();
    if (!success) {
        ShowLeaderboard();
        return;
    }
    // Counted only for a video that succeeded; `Show` holds this against `reviveRVLimit` at the
    // next loss.
    ++SurvivalScreen::reviveRVUsed;
    if (KvGameManager* run = KvGameManager::instance)
        run->RestartSurvivalLevelButtonTapped();
}

// The end shared by every road without a revive: none to offer, the countdown run out, or the
// video failed. It therefore clears away the offer's button and countdown itself, whether or not
// they were showing.
void SurvivalGameOverScreen::ShowLeaderboard() {
    if (Text* heading = _headingLabel)
        heading->SetText(RunText("survival-ended", "Survival Ended"));
    if (Text* troops = _troopsLabel) {
        troops->SetText(std::to_string(KvPlayerData::survivalScore));
        troops->GetNode().SetActive(true);
    }
    if (Text* best = _bestLabel) {
        best->SetText(RunText("survival-best-score", "Best: {0}", KvPlayerData::bestSurvivalScore()));
        best->GetNode().SetActive(true);
    }
    ShowPart(_reviveButton.Get(), false);
    ShowPart(_countdownLabel.Get(), false);
    QNAdInnerCore::Instance().showNativeAd(EndNativeTag, EndNativeScenario);
    // Remembers that this native is up, so that `Hide` knows to take it down.
    _settingNative = true;
    if (LeaderBoardScript* board = _leaderboard) {
        board->GetNode().SetActive(true);
        // Unlike the win, which climbs from the previous score, this counts the whole run up from
        // 0. It has no starting rect to give.
        board->Show(0, KvPlayerData::survivalScore, nullptr, RectOf(_troopsLabel));
    }
    ShowPart(_retryButton.Get(), true);
    Log::Info("survival mode ended on level:{}", KvPlayerData::survivalLevel());
}

void SurvivalGameOverScreen::RestartButtonTapped() {
    SurvivalScreen::RestartSurvivalLevelButtonTapped();
    QNAdInnerCore::Instance().showInterstitial({}, RestartInterstitial, RestartInterstitialTag);
    QNAdInnerCore::Instance().destoryNative(EndNativeTag);
    // Cleared along with the native, so a later `Hide` doesn't destroy it again.
    _settingNative = false;
}

void SurvivalGameOverScreen::Hide() {
    // The routines stop before the natives go, so the countdown can't reach `ShowLeaderboard` and
    // put up another one.
    StopRoutines();
    // No road out of the screen leaves its natives up.
    DestroyReviveNative();
    if (_settingNative) {
        QNAdInnerCore::Instance().destoryNative(EndNativeTag);
        _settingNative = false;
    }
    ViewScript::Hide();
}

} // namespace fortsack
