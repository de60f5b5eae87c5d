/*
 * Turns the events and counts of a `BattleZone` into what the player sees and hears at the fort.
 * The components subscribe in `Wake` or `Start` and must have done so before the zone's `Init`, or
 * they miss the `OnInit` that resets them. The bridge and the particle effects react to
 * `OnConquered`, while the counter compares `RemainingBadGuys` at every update. Bridge and counter
 * share `Bounce` for their motion, each driven by its own clock.
 */
#include "gameplay/crowd/battle/BattleZoneBridge.h"

#include "app/audio/SoundManager.h"
#include "commons/interpolation/Easing.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/WorldText.h"
#include "flow/SettingsView.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/pickups/Coin.h"

#include <algorithm>

namespace fortsack {

template class Registered<BattleZoneBridge>;
template class Registered<BattleZoneUI>;
template class Registered<BattleZoneTriggerEffect>;
template class Registered<BonusEnding>;

namespace {

/// How far along an eased bounce of that length the clock is, held at the end.
float Bounce(float timePassed, float seconds) {
    // A length of 0 or less counts as finished, which also avoids the division. At 0.2 s of a 0.4
    // s bounce, t is 0.5 before easing.
    const float t = seconds > 0 ? std::clamp(timePassed / seconds, 0.f, 1.f) : 1.f;
    return EasingUtility::Evaluate01(Ease::EaseOutBounce, t);
}

} // namespace

void BattleZoneBridge::Describe(Fields& fields) {
    fields("barriers", _barriers);
    fields("startingDegrees", _startingDegrees);
    fields("targetDegrees", _targetDegrees);
    fields("lowerSeconds", _lowerSeconds);
    fields("audioSource", audioSource);
}

// Without a zone among its parents the bridge gets no events and stays in the pose it was given.
void BattleZoneBridge::Wake() {
    _startingRot = Euler(_startingDegrees, 0, 0);
    _targetRot = Euler(_targetDegrees, 0, 0);
    if (BattleZone* zone = GetNode().FindInParents<BattleZone>()) {
        zone->OnInit.Set(this, [this] { ResetBridge(); });
        zone->OnConquered.Set(this, [this] { LowerBridge(); });
    }
}

// Restores everything a drop changes, including the clock. `LowerBridge` does not zero it, so each
// new drop relies on a reset before it.
void BattleZoneBridge::ResetBridge() {
    GetNode().SetLocalRotation(_startingRot);
    _lowering = false;
    _timePassed = 0;
    for (const Ref<Collider>& barrier : _barriers)
        if (barrier)
            barrier->SetEnabled(true);
}

// Only sets the drop going; `Update` does the turning. The sound setting is checked here for the
// bridge's own sound, not for the music.
void BattleZoneBridge::LowerBridge() {
    _lowering = true;
    if (AudioSource* sound = audioSource; sound && SettingsView::SoundOn())
        sound->Play();
    if (SoundManager* music = SoundManager::Instance())
        music->PlayWinMusic();
}

void BattleZoneBridge::Update() {
    if (!_lowering)
        return;
    _timePassed += Time::Delta();
    GetNode().SetLocalRotation(Slerp(_startingRot, _targetRot, Bounce(_timePassed, _lowerSeconds)));
    // With the default drop of 1 s, the way opens after a fifth of it. `_lowering` stays set after
    // the drop, so the final rotation and the open barriers are applied again at each update until
    // the next reset.
    if (_timePassed >= OpenAfterSeconds)
        for (const Ref<Collider>& barrier : _barriers)
            if (barrier)
                barrier->SetEnabled(false);
}

void BattleZoneUI::Describe(Fields& fields) {
    fields("animationMaxScale", _animationMaxScale);
    fields("animSeconds", _animSeconds);
    fields("battleZone", _battleZone);
    fields("remaining", _remaining);
    fields("zoneCleared", _zoneCleared);
}

void BattleZoneUI::Wake() {
    // A counter on the fort counts its own zone unless it is told another.
    if (!_battleZone)
        _battleZone = GetNode().FindInParents<BattleZone>();
    if (BattleZone* zone = _battleZone)
        zone->OnInit.Set(this, [this] { ZoneInit(); });
    const Vec3 scale = GetNode().LocalScale();
    // The maximum is an absolute scale for x and y, not a factor on the node's own, and z stays as
    // it is. The node's scale at this moment becomes its resting scale.
    _startAnimation = {_animationMaxScale, _animationMaxScale, scale.z};
    _targetAnimation = scale;
    // A clock that already stands at the end keeps the counter from popping before anything has
    // changed.
    _timePassed = _animSeconds;
}

void BattleZoneUI::ZoneInit() {
    const BattleZone* zone = _battleZone;
    if (auto* label = _remaining.Get()) {
        // The parent is shown again because `Update` hides it when the count reaches 0.
        if (Node* parent = label->GetNode().Parent())
            parent->SetActive(true);
        // Storing the new count here means `Update` sees no change, so a fresh army of 40 appears
        // without a pop.
        _previousRemaining = zone ? zone->RemainingBadGuys() : 0;
        label->SetText(std::to_string(_previousRemaining));
    }
    if (Node* cleared = _zoneCleared)
        cleared->SetActive(false);
}

void BattleZoneUI::Update() {
    const BattleZone* zone = _battleZone;
    if (!zone)
        return;
    _timePassed += Time::Delta();
    if (const int remaining = zone->RemainingBadGuys(); remaining != _previousRemaining) {
        _previousRemaining = remaining;
        auto* label = _remaining.Get();
        if (remaining != 0) {
            if (label)
                label->SetText(std::to_string(remaining));
        } else {
            // Hiding the parent takes the whole counter away, not just its number.
            if (label && label->GetNode().Parent())
                label->GetNode().Parent()->SetActive(false);
            if (Node* cleared = _zoneCleared)
                cleared->SetActive(true);
        }
        // Restarts the pop. With a resting scale of 1 and a maximum of 1.4, x and y jump to 1.4
        // and bounce back to 1.
        _timePassed = 0;
    }
    const float t = Bounce(_timePassed, _animSeconds);
    GetNode().SetLocalScale(_startAnimation + (_targetAnimation - _startAnimation) * t);
}

void BattleZoneTriggerEffect::Describe(Fields& fields) {
    fields("onZoneConquered", _onZoneConquered);
}

// The effects are played by the event alone, so this component needs no update of its own.
void BattleZoneTriggerEffect::Wake() {
    _zone = GetNode().FindInParents<BattleZone>();
    if (BattleZone* zone = _zone)
        zone->OnConquered.Set(this, [this] {
            for (const Ref<ParticleSystem>& effect : _onZoneConquered)
                if (effect)
                    effect->Play();
        });
}

void BonusEnding::Describe(Fields& fields) {
    fields("zone", _zone);
}

// The node hides itself last, once the coins are gathered and the zone's event is hooked up; that
// event is what shows it again.
void BonusEnding::Start() {
    _coins.clear();
    for (Coin* coin : GetNode().AllInChildren<Coin>(Search::All))
        _coins.emplace_back(coin);
    if (BattleZone* zone = _zone)
        zone->OnInit.Set(this, [this] { ZoneInit(); });
    GetNode().SetActive(false);
}

void BonusEnding::ZoneInit() {
    const BattleZone* zone = _zone;
    // Reads 0 only if the zone fielded nobody, because the count is set before `OnInit` is raised.
    // Without a zone the gems stay hidden.
    const bool empty = zone && zone->RemainingBadGuys() <= 0;
    if (empty)
        for (const Ref<Coin>& coin : _coins)
            if (coin)
                coin->Init();
    GetNode().SetActive(empty);
}

} // namespace fortsack
