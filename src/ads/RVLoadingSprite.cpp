/*
 * Turns the image of a rewarded-video button into a spinning wheel while no video is loaded, and
 * puts it back once one is. Both wheels go through `PrepareCheckRV`, which after a short wait
 * calls their own `DoCheckRV`; that either restores the image at once or spins it and subscribes,
 * and the later answer lands in `OnRVReady`. The one tween handle holds first the pending check
 * and then the spin. The image's own look is saved before the first check and is what `Restore`
 * puts back.
 */
#include "ads/RVLoadingSprite.h"

#include "ads/QNAdInnerCore.h"
#include "ads/VexaAdManager.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "services/LumoQuib.h"

namespace fortsack {

namespace {

/// Real seconds between asking for a check and making it.
constexpr float CheckDelay = 0.1f;
/// Game seconds between enabling a reporting wheel and its first check.
constexpr float FirstCheckDelay = 0.2f;
/// Seconds of one turn of the wheel.
constexpr float TurnSeconds = 0.5f;
constexpr const char* WheelSprite = "Sprites/LoadingWheel";
/// The scenario under which the facade's wheels report their checks.
constexpr const char* FacadeScenario = "打点kanlog";

} // namespace

void RVLoadingSpriteBase::Describe(Fields& fields) {
    fields("DefaultImage", DefaultImage);
    fields("RVButton", RVButton);
    fields("HandleInteractivity", HandleInteractivity);
}

// A reference set through the fields wins; only an empty one is looked up from the own node. It
// may stay empty, so later uses test it first.
void RVLoadingSpriteBase::FillFromOwnNode() {
    if (!RVButton.Get())
        RVButton = GetNode().Find<Button>();
    if (!DefaultImage.Get())
        DefaultImage = GetNode().Find<UiImage>();
}

// Stops the pending check or the spin, but leaves the image as it is: the next check decides
// whether it is restored or spins again.
void RVLoadingSpriteBase::WhenDisabled() {
    _currentTween.Kill();
    Unsubscribe();
}

void RVLoadingSpriteBase::PrepareCheckRV() {
    // Cancels a check that is still waiting: two taps 0.05 s apart give one check, 0.1 s after the
    // second.
    _currentTween.Kill();
    if (UiImage* image = DefaultImage.Get()) {
        // Saved once only: at a later call the image may already show the wheel, which would then
        // be saved as its own look.
        if (!_remembered) {
            _defaultSprite = image->GetSprite();
            _defaultColor = image->GetColor();
            _remembered = true;
        }
        image->GetNode().SetLocalRotation({});
    }
    Preparing();
    const Ref<RVLoadingSpriteBase> self(this);
    _currentTween = Tweens::DelayedCall(
        CheckDelay,
        [self] {
            if (RVLoadingSpriteBase* wheel = self.Get())
                wheel->DoCheckRV();
        },
        true);
}

void RVLoadingSpriteBase::ShowWheel(const Color& tint) {
    UiImage* image = DefaultImage.Get();
    if (!image)
        return;
    if (LoadingSprite)
        image->SetSprite(LoadingSprite);
    image->SetColor(tint);
    // Loops without end, two turns a second, until the handle is killed.
    _currentTween = Tweens::LocalRotateBy(image->GetNode(), Vec3(0, 0, 360), TurnSeconds).SetLoops(-1);
}

void RVLoadingSpriteBase::Restore() {
    if (UiImage* image = DefaultImage.Get()) {
        // Before the first `PrepareCheckRV` nothing has been saved, and writing the empty defaults
        // would wipe the image; only the angle is reset then.
        if (_remembered) {
            image->SetSprite(_defaultSprite);
            image->SetColor(_defaultColor);
        }
        image->GetNode().SetLocalRotation({});
    }
}

// A false answer leaves the wheel spinning and the subscription in place, so that a later true one
// can still end it.
void RVLoadingSpriteBase::OnRVReady(bool success) {
    _suscribed = false;
    if (!success)
        return;
    if (HandleInteractivity)
        if (Button* button = RVButton.Get())
            button->SetInteractable(true);
    // The spin is stopped before the image is put back, so that it can't turn it once more.
    _currentTween.Kill();
    Restore();
}

void RVLoadingSpriteBase::Subscribe() {
    // One subscription at most: an earlier one is replaced, never doubled.
    Unsubscribe();
    _suscribed = true;
    _subscribed = true;
    const Ref<RVLoadingSpriteBase> self(this);
    LumoQuib::SubscribeOnRewardedVideoLoaded(this, [self](bool loaded) {
        if (RVLoadingSpriteBase* wheel = self.Get())
            wheel->OnRVReady(loaded);
    });
}

void RVLoadingSpriteBase::Unsubscribe() {
    // The flag that the answer clears can't tell whether the subscription still stands, so this one does.
    if (_subscribed)
        LumoQuib::UnSubscribeOnRewardedVideoLoaded(this);
    _subscribed = false;
}

namespace QnUtil {

void RVLoadingSprite::Describe(Fields& fields) {
    RVLoadingSpriteBase::Describe(fields);
    fields("EventName", EventName);
    fields("color", color);
    fields("Report", Report);
    fields.Action("rvClose", this, &RVLoadingSprite::rvClose);
    fields.Action("OnEnableFalse", this, &RVLoadingSprite::OnEnableFalse);
}

void RVLoadingSprite::Wake() {
    FillFromOwnNode();
    // The reference is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its own frame, while the captures would die with the temporary lambda at the first wait.
    StartRoutine([](Ref<RVLoadingSprite> self) -> Routine {
        co_await WaitSeconds(FirstCheckDelay);
        if (RVLoadingSprite* wheel = self.Get()) {
            const Button* button = wheel->RVButton.Get();
            Log::Error("trackEvent: RVButton   {}", button ? button->GetNode().name : std::string());
        }
    }(Ref<RVLoadingSprite>(this)));
}

void RVLoadingSprite::WhenEnabled() {
    LoadingSprite = Content::Find<Sprite>(WheelSprite);
    StartRoutine([](Ref<RVLoadingSprite> self) -> Routine {
        co_await WaitSeconds(FirstCheckDelay);
        if (RVLoadingSprite* wheel = self.Get())
            wheel->PrepareCheckRV();
    }(Ref<RVLoadingSprite>(this)));
}

// When two wheels check after one ended load, the first takes the token and starts a load; the
// second finds it cleared and only spins and waits.
void RVLoadingSprite::DoCheckRV() {
    // Read once, so that the report and the branch below agree even if an SDK thread changes the
    // flag in between.
    const bool loaded = QNAdInnerCore::RewardLoaded;
    if (Report)
        Util::reportRewardEvent(EventName, loaded);
    if (loaded) {
        OnRVReady1(true);
        return;
    }
    // Only the first wheel to see an ended load starts the next one.
    if (QNAdInnerCore::RewardLoadedResult.exchange(false))
        QNAdInnerCore::Instance().loadRewardedVideo();
    ShowWheel(color);
    if (HandleInteractivity)
        if (Button* button = RVButton.Get())
            button->SetInteractable(false);
    Subscribe();
}

// Kills no tween, unlike `OnRVReady`: `PrepareCheckRV` has already stopped the earlier spin before
// the check. Without an image the button is left alone too.
void RVLoadingSprite::OnRVReady1(bool success) {
    if (success && DefaultImage.Get()) {
        if (HandleInteractivity)
            if (Button* button = RVButton.Get())
                button->SetInteractable(true);
        Restore();
    }
    _suscribed = false;
}

// Changes the look only; it makes no check and no subscription of its own.
void RVLoadingSprite::rvClose() {
    ShowWheel(color);
}

// Makes the button pressable even when `HandleInteractivity` is off.
void RVLoadingSprite::OnEnableFalse() {
    SetEnabled(false);
    if (Button* button = RVButton.Get())
        button->SetInteractable(true);
    Restore();
}

} // namespace QnUtil

template class Registered<QnUtil::RVLoadingSprite>;

void RVLoadingSprite::Describe(Fields& fields) {
    RVLoadingSpriteBase::Describe(fields);
    // Authored per component here, while the other wheel loads its sprite by path; so the base
    // doesn't list this field.
    fields("LoadingSprite", LoadingSprite);
}

void RVLoadingSprite::Wake() {
    FillFromOwnNode();
    if (Button* button = RVButton.Get())
        button->clicked.Add(this, [this] { PrepareCheckRV(); });
}

void RVLoadingSprite::WhenEnabled() {
    PrepareCheckRV();
}

// Locks the button before the check, where the other wheel locks it only after finding no video.
// The constructor turns `HandleInteractivity` off, so this acts only when the field turns it on.
void RVLoadingSprite::Preparing() {
    if (HandleInteractivity)
        if (Button* button = RVButton.Get())
            button->SetInteractable(false);
}

void RVLoadingSprite::DoCheckRV() {
    if (LumoQuib::IsRewardedVideoAvailable(FacadeScenario)) {
        OnRVReady(true);
        return;
    }
    ShowWheel(Color{});
    Subscribe();
}

template class Registered<RVLoadingSprite>;

} // namespace fortsack
