/*
 * Keeps a single waiting request and plays it from `Update`. A touch or a caller of `Vibrate` only
 * records the preset, so a later request overwrites an earlier one until the minimum interval has
 * passed.
 */
#include "app/feedback/HapticManager.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "flow/KvGameManager.h"
#include "flow/SettingsView.h"
#include "gameplay/level/input/TouchManager.h"

namespace fortsack {

namespace {

/// The remote tuning, or its defaults until remote configuration is ready.
GameGlobalsRemote Tune() {
    return KvGameManager::gameGlobalsRemoteTune().value_or(GameGlobalsRemote{});
}

} // namespace

void HapticManager::Describe(Fields& fields) {
    fields("input", _input);
}

void HapticManager::Wake() {
    instance = Ref<HapticManager>(*this);
    if (TouchManager* input = _input)
        input->OnTouchDown.Set(this, [this] { Vibrate(); });
    // Counts waking as a vibration, so the first buzz also waits out the interval.
    _lastVibrationTime = Time::Now();
}

void HapticManager::WhenDestroyed() {
    // The listener captures this component, so it must not stay on an input that outlives it.
    if (TouchManager* input = _input)
        input->OnTouchDown.Remove(this);
}

void HapticManager::Vibrate(HapticTypes type) {
    if (KvGameManager::isSurvival && !Tune().hapticInSurvival)
        return;
    _eventRaised = true;
    _hapticType = type;
}

void HapticManager::Update() {
    if (!_eventRaised)
        return;
    const GameGlobalsRemote tune = Tune();
    const float now = Time::Now();
    // The request keeps waiting. With an interval of 0.1 and a last buzz at 5.0, one made at 5.05
    // plays on the first frame after 5.1.
    if (now <= _lastVibrationTime + tune.hapticMinTime)
        return;
    _lastVibrationTime = now;
    // The request is used up even when a switch forbids the buzz, so turning vibration on later
    // doesn't release an old one.
    if (SettingsView::VibrateOn() && tune.hapticEnabled)
        PlayHaptic(_hapticType);
    _eventRaised = false;
}

void HapticManager::AddAndroidPermission() {
    Device::Get().PlayHaptic(Haptic::MediumImpact);
}

template class Registered<HapticManager>;

} // namespace fortsack
