#include "flow/screens/LevelCompletedScreen.h"

#include "ads/VexaAdManager.h"
#include "app/KvPlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "flow/KvGameManager.h"
#include "flow/screens/CoinManager.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/RunTexts.h"
#include "gameplay/level/LevelManager.h"

#include <fmt/format.h>

#include <cmath>

namespace fortsack {

template class Registered<LevelCompletedScreen>;

namespace {

constexpr float BankAfterNoOffer = 1;
constexpr float BankAfterVideo = 0.05f;
constexpr float NextButtonAfterBanking = 2;

int LevelCoins(float multiplier) {
    const int collected = KvPlayerData::collectedCoins() + KvPlayerData::collectedLateCoins();
    return static_cast<int>(std::ceil(multiplier * static_cast<float>(collected)));
}

} // namespace

void LevelCompletedScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("tapObject", _tapObject);
    fields("delay", delay);
    fields("totalGems", _totalGems);
    fields("levelText", _levelText);
    fields("collectedCoinsText", _collectedCoinsText);
    fields("ribbon", _ribbon);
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

void LevelCompletedScreen::Show() {
    _levelAdvanced = false;
    _coinsBanked = false;
    bonusMultiplier = 1;
    for (Node* hidden : {_ribbon ? &_ribbon->GetNode() : nullptr,
                         _levelText ? &_levelText->GetNode() : nullptr, _tapObject.Get(), _totalGems.Get()})
        if (hidden)
            hidden->SetActive(false);
    const float multiplier = CoinManager::instance ? CoinManager::instance->multiplier : 1;
    if (_collectedCoinsText)
        _collectedCoinsText->SetText(fmt::format("+{}", LevelCoins(multiplier)));
    const int survivors =
        LevelManager::instance ? static_cast<int>(LevelManager::instance->goodGuys.size()) : 0;
    KvPlayerData::totalTroopsEverSurvive(KvPlayerData::totalTroopsEverSurvive() + survivors);
    CallAfter("DelayedShow", delay, [this] { DelayedShow(); });
}

void LevelCompletedScreen::Hide() {
    ViewScript::Hide();
    CancelCall("DelayedShow");
    CancelCall("InterstitialDone");
    CancelCall("ShowNextButton");
}

void LevelCompletedScreen::DelayedShow() {
    InterstitialDone();
}

void LevelCompletedScreen::InterstitialDone() {
    if (_totalGems)
        _totalGems->SetActive(true);
    if (_ribbon)
        _ribbon->GetNode().SetActive(true);
    const std::string title =
        RunText("level-x-completed", "{0} Level completed", KvPlayerData::levelNumber());
    if (_levelText) {
        _levelText->SetText(title);
        _levelText->GetNode().SetActive(true);
    }
    // The bonus multiplier's picker is not in this game yet, so no video is offered: the level's coins are
    // banked as they are, and the player moves on.
    CallAfter("SaveCoins", BankAfterNoOffer, [this] { SaveCoins(); });
    AdvanceLevel();
    ViewScript::Show();
    if (_ribbon)
        _ribbon->Play("BigBounce");
    if (GameScreen* game = GameScreen::view)
        game->Hide();
}

void LevelCompletedScreen::AdvanceLevel() {
    if (_levelAdvanced)
        return;
    _levelAdvanced = true;
    KvPlayerData::LevelUp();
    if (LevelManager* level = LevelManager::instance)
        level->LevelUp();
}

void LevelCompletedScreen::ShowRVResult(bool success) {
    if (!success)
        bonusMultiplier = 1;
    CallAfter("SaveCoins", BankAfterVideo, [this] { SaveCoins(); });
    AdvanceLevel();
}

void LevelCompletedScreen::CancelRV() {
    bonusMultiplier = 1;
    SaveCoins();
    AdvanceLevel();
}

void LevelCompletedScreen::SaveCoins() {
    // Banked once a screen: a late call after a cancel must not bank the level again.
    if (_coinsBanked)
        return;
    _coinsBanked = true;
    CancelCall("SaveCoins");
    if (CoinManager* coins = CoinManager::instance) {
        coins->multiplier *= bonusMultiplier;
        coins->SaveCoins();
    } else {
        KvPlayerData::CollectCollectedCoins(bonusMultiplier);
    }
    if (_collectedCoinsText)
        _collectedCoinsText->SetText(fmt::format("+{}", KvPlayerData::earnedCoins));
    Log::Info("LevelCompletedScreen() – show collected coins:{}", KvPlayerData::earnedCoins);
    CallAfter("ShowNextButton", NextButtonAfterBanking, [this] { ShowNextButton(); });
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
    VexaAdManager::reportCustomEvent("click_next_level", fmt::format(R"({{"click_result":"1","level":"{}"}})",
                                                                     KvPlayerData::levelIndex()));
}

} // namespace fortsack
