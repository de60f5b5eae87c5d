/*
 * Offers one revive against a countdown. Show starts the Countdown routine, and the offer ends in
 * one of two ways: the ring runs out and the level is lost, or OnReviveClicked stops the ring and
 * plays a video whose result reaches RVDone. Both set the static alreadyUse, so a tap after either
 * is ignored; nothing here clears it, as that belongs to the level's setup.
 */
#include "flow/screens/ReviveScreen.h"

#include "ads/AdsManager.h"
#include "ads/QNAdInnerCore.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/KvGameManager.h"
#include "flow/screens/GameScreen.h"
#include "gameplay/crowd/spawners/ReviveManager.h"
#include "services/LumoQuib.h"

#include <cmath>

namespace fortsack {

template class Registered<ReviveScreen>;

namespace {
constexpr const char* CountdownRoutine = "Countdown";
constexpr const char* ReviveScenario = "scenario_rv_click_2";
constexpr float HideAfterVideo = 1;
constexpr const char* NativeTag = "revive";
constexpr const char* NativeScenario = "scenario_native_2";
constexpr const char* MiniNativeTag = "";
} // namespace

void ReviveScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("reviveButton", _reviveButton);
    fields("fillImage", _fillImage);
    fields("fillText", _fillText);
    fields.Inject(_adsManager);
    fields.Action("OnReviveClicked", this, &ReviveScreen::OnReviveClicked);
}

void ReviveScreen::Wake() {
    view = this;
    ViewScript::Wake();
}

bool ReviveScreen::CanRevive() {
    const ReviveManager* keeper = ReviveManager::Instance();
    return keeper && keeper->CanReviveGuy(true);
}

float ReviveScreen::TimeToRevive() {
    const ReviveManager* keeper = ReviveManager::Instance();
    return keeper ? keeper->Datas().timeToRevive : DefaultTimeToRevive;
}

void ReviveScreen::Show() {
    ViewScript::Show();
    if (GameScreen* game = GameScreen::view)
        game->SetRestartButton(false);
    // A repeated Show drops the running countdown, and the new one starts from a full ring.
    StopCountdown();
    if (const auto tune = KvGameManager::gameGlobalsRemoteTune(); tune && tune->crossPromoAtGameOver)
        LumoQuib::ShowCrossPromo({}, {});
    StartRoutine(CountdownRoutine, Countdown());
    QNAdInnerCore::Instance().showNativeAd(NativeTag, NativeScenario);
}

void ReviveScreen::Hide() {
    StopCountdown();
    // RVDone leaves a delayed Hide behind; still pending, it could close a later offer.
    CancelCall("Hide");
    if (GameScreen* game = GameScreen::view)
        game->SetRestartButton(true);
    LumoQuib::HideCrossPromo();
    ViewScript::Hide();
}

void ReviveScreen::StopCountdown() {
    StopRoutine(CountdownRoutine);
}

Routine ReviveScreen::Countdown() {
    const float seconds = TimeToRevive();
    float progress = 0;
    while (progress < 1) {
        // Progress is the share of the time gone: at 5 seconds, a frame of 0.1 s adds 0.02.
        progress += Time::Delta() / seconds;
        if (_fillImage)
            _fillImage->SetFillAmount(1 - progress);
        // Shows whole seconds left: of 5 s with 1.4 s gone, 1.4 rounds to 1 and the text reads 4.
        // The clamp keeps a last frame that overshoots from giving a negative number.
        if (_fillText)
            _fillText->SetText(std::to_string(
                static_cast<int>(seconds - std::nearbyint(seconds * std::min(progress, 1.f)))));
        co_await WaitFrame();
    }
    alreadyUse = true;
    Hide();
    QNAdInnerCore::Instance().destoryNative(NativeTag);
    if (KvGameManager* run = KvGameManager::instance)
        run->GameOver();
}

void ReviveScreen::OnReviveClicked() {
    if (alreadyUse)
        return;
    alreadyUse = true;
    // The ring has to stop before the video starts, or it could run out meanwhile and end the
    // game.
    StopCountdown();
    if (_adsManager)
        _adsManager->ShowRewardedVideo([this](bool success) { RVDone(success); }, ReviveScenario);
    else
        RVDone(false);
    // Removed right after the request, without waiting for the video's result.
    QNAdInnerCore::Instance().destoryNative(NativeTag);
}

void ReviveScreen::RVDone(bool success) {
    KvGameManager* run = KvGameManager::instance;
    if (success) {
        if (ReviveManager* keeper = ReviveManager::Instance())
            keeper->ReviveGuy(true);
        if (run)
            run->state = GameState::game;
        QNAdInnerCore::Instance().ShowMiniNative(MiniNativeTag);
    } else if (run) {
        run->GameOver();
    }
    // Success and failure both leave the screen up for another second.
    CallAfter("Hide", HideAfterVideo, [this] { Hide(); });
}

} // namespace fortsack
