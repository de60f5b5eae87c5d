#include "flow/screens/ReviveScreen.h"

#include "ads/AdsManager.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/KvGameManager.h"
#include "flow/screens/GameScreen.h"
#include "gameplay/crowd/spawners/ReviveManager.h"

#include <cmath>

namespace fortsack {

template class Registered<ReviveScreen>;

namespace {
constexpr const char* CountdownRoutine = "Countdown";
constexpr const char* ReviveScenario = "scenario_rv_click_2";
constexpr float HideAfterVideo = 1;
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
    StopCountdown();
    StartRoutine(CountdownRoutine, Countdown());
}

void ReviveScreen::Hide() {
    StopCountdown();
    CancelCall("Hide");
    ViewScript::Hide();
}

void ReviveScreen::StopCountdown() {
    StopRoutine(CountdownRoutine);
}

Routine ReviveScreen::Countdown() {
    const float seconds = TimeToRevive();
    float progress = 0;
    while (progress < 1) {
        progress += Time::Delta() / seconds;
        if (_fillImage)
            _fillImage->SetFillAmount(1 - progress);
        if (_fillText)
            _fillText->SetText(std::to_string(
                static_cast<int>(seconds - std::nearbyint(seconds * std::min(progress, 1.f)))));
        co_await WaitFrame();
    }
    alreadyUse = true;
    Hide();
    if (KvGameManager* run = KvGameManager::instance)
        run->GameOver();
}

void ReviveScreen::OnReviveClicked() {
    if (alreadyUse)
        return;
    alreadyUse = true;
    StopCountdown();
    if (_adsManager)
        _adsManager->ShowRewardedVideo([this](bool success) { RVDone(success); }, ReviveScenario);
    else
        RVDone(false);
}

void ReviveScreen::RVDone(bool success) {
    KvGameManager* run = KvGameManager::instance;
    if (success) {
        if (ReviveManager* keeper = ReviveManager::Instance())
            keeper->ReviveGuy(true);
        if (run)
            run->state = GameState::game;
    } else if (run) {
        run->GameOver();
    }
    CallAfter("Hide", HideAfterVideo, [this] { Hide(); });
}

} // namespace fortsack
