/*
 * Runs the tapping meter of the final battle. The battle zone's events drive it: LevelSetUp clears
 * and hides it, BattleEngaged shows it and starts listening for taps. Each tap raises
 * _damagePercentage, which Update drains over time and draws, until the zone is conquered or the
 * crowd is gone.
 */
#include "gameplay/level/tutorial/TapTapUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/input/TouchManager.h"

#include <cmath>
#include <stdexcept>

namespace fortsack {

template class Registered<TapTapUI>;

void TapTapUI::Describe(Fields& fields) {
    fields.Required("window", _window);
    fields("input", _input);
    fields("finalBattleZone", _finalBattleZone);
    fields.Required("fill", _fill);
    fields("tapPercentage", _tapPercentage);
    fields("damageDescreaseSpeed", _damageDescreaseSpeed);
    fields("low", _low);
    fields("medium", _medium);
    fields("high", _high);
    fields.Required("handContainer", _handContainer);
    fields("hideAfterTaps", _hideAfterTaps);
    fields("handScaleOffset", _handScaleOffset);
    fields("tapAnimFreq", _tapAnimFreq);
    fields("tapSound", _tapSound);
}

void TapTapUI::Check() const {
    // A negative value would turn the meter round, with taps draining it or time filling it.
    if (_tapPercentage < 0 || _damageDescreaseSpeed < 0)
        throw std::invalid_argument("tapPercentage, damageDescreaseSpeed: a tap fills and time drains");
}

void TapTapUI::Wake() {
    if (!_input)
        _input = TouchManager::instance;
    // A meter placed inside the final zone belongs to it.
    if (!_finalBattleZone)
        _finalBattleZone = GetNode().FindInParents<BattleZone>();
    if (BattleZone* zone = _finalBattleZone) {
        zone->OnBattleInit.Remove(this);
        zone->OnInit.Remove(this);
        zone->OnBattleInit.Add(this, [this] { BattleEngaged(); });
        zone->OnInit.Add(this, [this] { LevelSetUp(); });
    }
    // Update pulses the hint around this scale, so it is taken before the first pulse changes it.
    _baseHandScale = _handContainer->GetNode().LocalScale();
}

void TapTapUI::WhenDestroyed() {
    StopListening();
    if (BattleZone* zone = _finalBattleZone) {
        zone->OnBattleInit.Remove(this);
        zone->OnInit.Remove(this);
    }
}

void TapTapUI::StopListening() {
    if (TouchManager* input = _input)
        input->OnTouchDown.Remove(this);
}

bool TapTapUI::IsShowing() const {
    return _window->IsEnabled();
}

void TapTapUI::LevelSetUp() {
    // Taps from an earlier level's battle must not reach the meter while it is hidden.
    StopListening();
    _tapCount = 0;
    _fill->SetFillAmount(0);
    _window->SetEnabled(false);
}

void TapTapUI::BattleEngaged() {
    // The level may be built before the run's touch manager wakes, so it is looked up again here.
    if (!_input)
        _input = TouchManager::instance;
    // Taken off first, so that a battle told twice still counts each tap once.
    StopListening();
    if (TouchManager* input = _input)
        input->OnTouchDown.Add(this, [this] { Tap(); });
    // Only the fill starts over here; the tap count is cleared in LevelSetUp.
    _damagePercentage = 0;
    _window->SetEnabled(true);
    _handContainer->GetNode().SetActive(true);
}

void TapTapUI::Tap() {
    if (!IsShowing())
        return;
    ++_tapCount;
    // Not clamped until the next Update, so listeners can be told more than 1: 0.95 plus a tap of
    // 0.1 raises the event with 1.05.
    _damagePercentage += _tapPercentage;
    // The run camera's shaker listens to this and shakes for the tap.
    OnDamageIncreased.RaiseGuarded(_damagePercentage);
    if (_tapSound)
        _tapSound->Play();
}

void TapTapUI::Update() {
    // Won, or lost with nobody left to cheer on: the meter has nothing more to do.
    const LevelManager* level = LevelManager::instance;
    // An empty crowd counts as a loss only while the meter is showing, and a missing level manager
    // never does.
    const bool lost = IsShowing() && level && level->goodGuys.empty();
    if ((_finalBattleZone && _finalBattleZone->Conquered()) || lost) {
        _handContainer->GetNode().SetActive(false);
        _window->SetEnabled(false);
        StopListening();
        return;
    }
    // Draining by frame time keeps the speed independent of the frame rate, and the clamp stops
    // the meter at 0 and 1.
    _damagePercentage = Clamp01(_damagePercentage - _damageDescreaseSpeed * Time::Delta());
    _fill->SetColor(GetFillColor(_damagePercentage));
    _fill->SetFillAmount(_damagePercentage);

    Node& hint = _handContainer->GetNode();
    // The hint outlasts the given number of taps and goes with the next one: a setting of 5 hides
    // it at the sixth.
    if (_tapCount > _hideAfterTaps) {
        hint.SetActive(false);
        return;
    }
    // Computed from the stored base scale each frame, so the pulse swings by the offset either way
    // and never drifts.
    hint.SetLocalScale(_baseHandScale + _handScaleOffset * std::sin(Time::Now() * _tapAnimFreq));
}

Color TapTapUI::GetFillColor(float value) const {
    // Both limits are inclusive, so a value exactly on a limit keeps the lower band's colour.
    if (value <= LowUpTo)
        return _low;
    if (value <= MediumUpTo)
        return _medium;
    return _high;
}

} // namespace fortsack
