/*
 * Runs the end of a won level as a chain of delayed calls. Show resets the screen's state and
 * takes the scores, then DelayedShow leads into InterstitialDone, which reveals the content and
 * either schedules the banking or opens the bonus picker. The picker's answer arrives through
 * ShowRV and ShowRVResult or through CancelRV, and all roads meet in SaveCoins, which schedules
 * the leaderboard and the next-level control. Two flags, cleared in Show, keep the banking and the
 * level's advance to one each per showing, however the roads overlap.
 */
#include "flow/screens/LevelCompletedScreen.h"

#include "ads/AdsManager.h"
#include "ads/QNAdInnerCore.h"
#include "ads/SkipitDisplay.h"
#include "ads/VexaAdManager.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/audio/SoundManager.h"
#include "app/feedback/HapticManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "flow/GameGlobalsRemote.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/LeaderBoardScript.h"
#include "flow/screens/BonusRVScript.h"
#include "flow/screens/CoinManager.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/RunTexts.h"
#include "gameplay/level/LevelManager.h"
#include "services/analytics/KvCohorts.h"

#include <fmt/format.h>

#include <cmath>

namespace fortsack {

template class Registered<LevelCompletedScreen>;

namespace {

// Seconds. Without an offer the coins are banked 1 s after the content appears, so the leaderboard
// follows at 1.2 s and the next-level control at 3 s.
constexpr float BankAfterNoOffer = 1;
constexpr float BankAfterVideo = 0.05f;
constexpr float LeaderboardAfterBanking = 0.2f;
constexpr float NextButtonAfterBanking = 2;
constexpr const char* OfferScenario = "scenario_rv_show_3";
constexpr const char* VideoScenario = "scenario_rv_click_3";
constexpr const char* NativeScenario = "scenario_native_3";
constexpr const char* InterstitialScenario = "scenario_inter_3";
constexpr const char* InterstitialTag = "inters_tag_old";
constexpr const char* NativeTag = "success";

// Rounds up, so a fraction of a coin counts as a whole one: 7 collected at a multiplier of 1.5 is
// 10.5 and gives 11. Coins collected late count like the others.
int LevelCoins(float multiplier) {
    const int collected = KvPlayerData::collectedCoins() + KvPlayerData::collectedLateCoins();
    return static_cast<int>(std::ceil(multiplier * static_cast<float>(collected)));
}

} // namespace

void LevelCompletedScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("tapObject", _tapObject);
    fields("delay", delay);
    fields("confetti", _confetti);
    fields("restartButton", _restartButton);
    fields("bonusRV", _bonusRV);
    fields("leaderBoard", _leaderBoard);
    fields("skipitDisplay", _skipitDisplay);
    fields("collectedGuysText", _collectedGuysText);
    // An injected service that may stay null; InterstitialDone then makes no offer and ShowRV goes
    // straight to the failed result.
    fields.Inject(_adsManager);
    fields("totalGems", _totalGems);
    fields("levelText", _levelText);
    fields("collectedCoinsText", _collectedCoinsText);
    fields("ribbon", _ribbon);
    fields("fakeCP", _fakeCP);
    fields.Action("NextButtonTapped", this, &LevelCompletedScreen::NextButtonTapped);
    fields.Action("destoryNative", this, &LevelCompletedScreen::destoryNative);
}

bool LevelCompletedScreen::TapObjectActive() const {
    return _tapObject && _tapObject->IsActive();
}

void LevelCompletedScreen::Wake() {
    view = this;
    ViewScript::Wake();
}

void LevelCompletedScreen::Start() {
    ViewScript::Start();
    // Show, SaveCoins and ShowLeaderboard all branch on this, so it has to keep one value through
    // a whole showing; players outside the coins cohort get the troops board.
    isTroopsLeaderBoard = !KvCohorts::IsCohort(LeaderBoardScript::CoinsCohort);
}

// Prepares the screen without calling the base Show, which waits for InterstitialDone after the
// delay. Every field the later steps rely on is reset here, since the same object serves level
// after level.
void LevelCompletedScreen::Show() {
    _levelAdvanced = false;
    _coinsBanked = false;
    if (_restartButton)
        _restartButton->SetActive(!KvGameGlobals::hideRestartButtonInLevelCompleted);
    if (_collectedGuysText)
        _collectedGuysText->GetNode().SetActive(false);
    // Without this, a bonus picked on an earlier level would still be in force when this level's
    // coins are banked without a video.
    bonusMultiplier = 1;
    if (BonusRVScript* picker = _bonusRV)
        picker->Hide();
    // Later steps bring these back: InterstitialDone the ribbon, title and gems, ShowNextButton
    // the tap object. Until that last step TapObjectActive stays false.
    for (Node* hidden : {_ribbon ? &_ribbon->GetNode() : nullptr,
                         _levelText ? &_levelText->GetNode() : nullptr, _tapObject.Get(), _totalGems.Get()})
        if (hidden)
            hidden->SetActive(false);
    // Only a preview at the multiplier held before any bonus; SaveCoins overwrites the text with
    // the amount earned.
    const float multiplier = CoinManager::instance ? CoinManager::instance->multiplier : 1;
    if (_collectedCoinsText)
        _collectedCoinsText->SetText(fmt::format("+{}", LevelCoins(multiplier)));
    const int survivors =
        LevelManager::instance ? static_cast<int>(LevelManager::instance->goodGuys.size()) : 0;
    if (isTroopsLeaderBoard) {
        // The old total has to be read before the new one is written. With 120 saved so far and 8
        // survivors, fromScore is 120 and 128 is written, then read back as toScore.
        fromScore = KvPlayerData::totalTroopsEverSurvive();
        KvPlayerData::totalTroopsEverSurvive(fromScore + survivors);
        toScore = KvPlayerData::totalTroopsEverSurvive();
        if (_collectedGuysText)
            _collectedGuysText->SetText(std::to_string(survivors));
    } else {
        // The troops saved still count; the board ranks coins, whose total is known once banked.
        KvPlayerData::totalTroopsEverSurvive(KvPlayerData::totalTroopsEverSurvive() + survivors);
        // Equal for now, as nothing is banked yet; SaveCoins raises toScore and leaves fromScore
        // as the starting point.
        fromScore = toScore = KvPlayerData::totalCoinsEverCollected();
    }
    if (LeaderBoardScript* board = _leaderBoard)
        board->Hide();
    CallAfter("DelayedShow", delay, [this] { DelayedShow(); });
    if (_fakeCP) {
        const auto tune = KvGameManager::gameGlobalsRemoteTune();
        _fakeCP->SetActive(tune && tune->crossPromoAtLevelComplete);
    }
}

void LevelCompletedScreen::Hide() {
    ViewScript::Hide();
    // A DelayedShow left pending would end in the base Show and bring the hidden screen back.
    CancelCall("DelayedShow");
    CancelCall("InterstitialDone");
    CancelCall("ShowNextButton");
}

void LevelCompletedScreen::DelayedShow() {
    InterstitialDone();
    QNAdInnerCore::Instance().showNativeAd(NativeTag, NativeScenario);
}

void LevelCompletedScreen::InterstitialDone() {
    if (_totalGems)
        _totalGems->SetActive(true);
    if (_ribbon)
        _ribbon->GetNode().SetActive(true);
    Log::Error("{}", RunText("level-x-completed", "{0} Level completed"));
    // Built before AdvanceLevel can run below, so the title carries the number of the level just
    // won.
    const std::string title =
        RunText("level-x-completed", "{0} Level completed", KvPlayerData::levelNumber());
    if (_levelText) {
        _levelText->SetText(title);
        _levelText->GetNode().SetActive(true);
    }
    // Without a video to watch there is nothing to pick: the coins are banked as they are.
    BonusRVScript* picker = _bonusRV;
    if (!picker || !_adsManager || !_adsManager->IsRewardedVideoAvailable(OfferScenario)) {
        CallAfter("SaveCoins", BankAfterNoOffer, [this] { SaveCoins(); });
        // The level moves on at once while the banking waits its second. In the other branch
        // neither happens until the picker is answered or SettleWin steps in.
        AdvanceLevel();
    } else {
        picker->Show();
    }
    ViewScript::Show();
    if (_ribbon)
        _ribbon->Play("BigBounce");
    if (GameScreen* game = GameScreen::view)
        game->Hide();
    // The confetti is a few systems of a colour pair each, played together.
    if (ParticleSystem* confetti = _confetti)
        for (ParticleSystem* system : confetti->GetNode().AllInChildren<ParticleSystem>())
            system->Play();
}

// More than one road can get here for the same win: SettleWin, for instance, after
// InterstitialDone found no offer. The flag makes the second call do nothing, so a level is never
// skipped.
void LevelCompletedScreen::AdvanceLevel() {
    if (_levelAdvanced)
        return;
    _levelAdvanced = true;
    KvPlayerData::LevelUp();
    if (LevelManager* level = LevelManager::instance)
        level->LevelUp();
}

// The multiplier is stored before the video starts because the callback reports only success or
// failure; ShowRVResult takes it back to 1 on failure.
void LevelCompletedScreen::ShowRV(float multiplier) {
    bonusMultiplier = multiplier;
    if (!_adsManager) {
        ShowRVResult(false);
        return;
    }
    _adsManager->ShowRewardedVideo([this](bool success) { ShowRVResult(success); }, VideoScenario);
}

// A failed video costs the player only the bonus: a chosen 3 falls back to 1, and the coins are
// still banked and the level still advances.
void LevelCompletedScreen::ShowRVResult(bool success) {
    if (!success) {
        if (BonusRVScript* picker = _bonusRV)
            picker->Hide();
        bonusMultiplier = 1;
    }
    // Runs on both outcomes, also when ShowRV had no ads service and played nothing.
    if (SoundManager* sound = SoundManager::Instance())
        sound->EndInterstitial();
    CallAfter("SaveCoins", BankAfterVideo, [this] { SaveCoins(); });
    AdvanceLevel();
}

void LevelCompletedScreen::CancelRV() {
    bonusMultiplier = 1;
    SaveCoins();
    AdvanceLevel();
}

void LevelCompletedScreen::SettleWin() {
    // After the banking the multiplier keeps the value that was paid out, and SaveCoins below
    // returns at its flag.
    if (!_coinsBanked)
        bonusMultiplier = 1;
    SaveCoins();
    AdvanceLevel();
}

void LevelCompletedScreen::SaveCoins() {
    // Banked once a screen: a late call after a cancel must not bank the level again.
    if (_coinsBanked)
        return;
    _coinsBanked = true;
    // CancelRV and SettleWin call in directly, so a delayed banking may still be waiting; it's
    // dropped here.
    CancelCall("SaveCoins");
    if (CoinManager* coins = CoinManager::instance) {
        // The bonus multiplies what the coin manager already holds: 1.5 with a bonus of 3 banks at
        // 4.5. Without a manager the bonus alone is applied to the collected coins.
        coins->multiplier *= bonusMultiplier;
        coins->SaveCoins();
    } else {
        KvPlayerData::CollectCollectedCoins(bonusMultiplier);
    }
    if (_collectedCoinsText)
        _collectedCoinsText->SetText(fmt::format("+{}", KvPlayerData::earnedCoins));
    Log::Info("LevelCompletedScreen() – show collected coins:{}", KvPlayerData::earnedCoins);
    if (HapticManager* haptics = HapticManager::instance)
        haptics->Vibrate(HapticTypes::Success);
    // Has to follow the banking above, which is what changes the total.
    if (!isTroopsLeaderBoard)
        toScore = KvPlayerData::totalCoinsEverCollected();
    // Both delays count from the banking, so the board has 1.8 s before the next-level control
    // appears.
    CallAfter("ShowLeaderboard", LeaderboardAfterBanking, [this] { ShowLeaderboard(); });
    CallAfter("ShowNextButton", NextButtonAfterBanking, [this] { ShowNextButton(); });
}

void LevelCompletedScreen::ShowLeaderboard() {
    if (_fakeCP)
        _fakeCP->SetActive(false);
    if (isTroopsLeaderBoard && _collectedGuysText)
        _collectedGuysText->GetNode().SetActive(true);
    if (BonusRVScript* picker = _bonusRV)
        picker->Hide();
    if (LeaderBoardScript* board = _leaderBoard) {
        // The places of the two counters are handed to the board; either is null when its text
        // isn't bound.
        UiRect* coins = _collectedCoinsText ? _collectedCoinsText->GetNode().Find<UiRect>() : nullptr;
        UiRect* guys = _collectedGuysText ? _collectedGuysText->GetNode().Find<UiRect>() : nullptr;
        board->Show(fromScore, toScore, coins, guys);
    }
}

void LevelCompletedScreen::ShowNextButton() {
    if (_tapObject)
        _tapObject->SetActive(true);
}

void LevelCompletedScreen::NextButtonTapped() {
    if (KvGameManager* run = KvGameManager::instance)
        run->ClickScreen();
}

void LevelCompletedScreen::destoryNative() {
    QNAdInnerCore& core = QNAdInnerCore::Instance();
    // The next-level control appears after AdvanceLevel has run, so this index, like the one in
    // the event below, is read after the level-up.
    if (KvPlayerData::levelIndex() <= 1) {
        core.ShowBannerAd();
        core.ShowMiniNative("");
    }
    // The callback is empty because nothing waits for the interstitial: the report and the native
    // ad's removal follow at once.
    core.showInterstitial([] {}, InterstitialScenario, InterstitialTag);
    // The doubled braces are the format library's escape for single ones: index 4 gives
    // {"click_result":"1","level":"4"}.
    VexaAdManager::reportCustomEvent("click_next_level", fmt::format(R"({{"click_result":"1","level":"{}"}})",
                                                                     KvPlayerData::levelIndex()));
    core.destoryNative(NativeTag);
}

} // namespace fortsack
