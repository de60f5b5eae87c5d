/*
 * Teleports units, opens and times gates, and moves sliders, jumpers and bulls. Except for the
 * bull, which walks by itself, a trigger entry sets a little state, such as a flag, a clock or a
 * list of units, and where there is motion or a countdown Update carries it on. Portals report
 * entries to their PortalSet, which moves the unit; GateManager retires gate timers, and lamps
 * read their timer each frame. Gates, timers and sliders return to their starting state through
 * Init.
 */
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/camera/CameraShaker.h"
#include "gameplay/crowd/obstacles/BullScript.h"
#include "gameplay/crowd/obstacles/Gate.h"
#include "gameplay/crowd/obstacles/Mover.h"
#include "gameplay/crowd/obstacles/ObstacleBehaviours.h"
#include "gameplay/crowd/obstacles/Portal.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"

#include <algorithm>

namespace fortsack {

void Portal::Describe(Fields& fields) {
    fields("sound", _sound);
}

void Portal::Wake() {
    _scale = GetNode().LocalScale();
}

Vec3 Portal::Position() const {
    return GetNode().Position();
}

void Portal::TriggerEnter(Collider& other) {
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&other);
    if (!guy || !guy->IsGood())
        return;
    PortalEntered.RaiseGuarded(*this, *guy);
}

void Portal::PlayEffects() {
    // A pop still running is left alone and the sound skipped with it, so units arriving close
    // together give one pop.
    if (Tweens::IsTweening(GetNode()))
        return;
    GetNode().SetLocalScale(_scale * PopScale);
    Tweens::Scale(GetNode(), _scale, PopSeconds);
    if (_sound)
        _sound->Play();
}

void PortalSet::Describe(Fields& fields) {
    fields.Required("portalA", portalA);
    fields.Required("portalB", portalB);
}

void PortalSet::WhenEnabled() {
    // Units that passed before may pass again once the set is re-enabled.
    _guys.clear();
    for (Portal* portal : {portalA.Get(), portalB.Get()})
        if (portal)
            portal->PortalEntered.Set(
                this, [this](Portal& entered, GuyController& guy) { OnPortalEntered(entered, guy); });
}

bool PortalSet::HasPassed(const GuyController& guy) const {
    // A pooled unit comes back as the same object, so the pointer alone would turn away a
    // newcomer; the life number tells them apart.
    const unsigned life = guy.GetNode().Life();
    return std::any_of(_guys.begin(), _guys.end(),
                       [&](const Passed& passed) { return passed.guy.Get() == &guy && passed.life == life; });
}

void PortalSet::OnPortalEntered(Portal& portal, GuyController& guy) {
    if (HasPassed(guy) || !portalA || !portalB)
        return;
    // Recorded before the move, because the entry at the other portal must find the unit here or
    // it would be sent straight back. It also means a unit can't return through the pair in the
    // same life.
    _guys.push_back({&guy, guy.GetNode().Life()});
    Portal& other = &portal == portalA.Get() ? *portalB : *portalA;
    portal.PlayEffects();
    other.PlayEffects();
    // The unit keeps its offset from the portal and its velocity; it lands inside the other portal's
    // trigger, whose entry it ignores, having passed already.
    const Vec3 moved = guy.GetNode().Position() - portal.Position() + other.Position();
    if (Rigidbody* body = guy.GetRigidbody())
        body->SetPosition({moved.x, moved.y});
}

void Gate::Describe(Fields& fields) {
    fields("walls", _walls);
    fields("effects", _effects);
    fields("shaker", _shaker);
    fields("sound", _sound);
}

void Gate::Init() {
    _activated = false;
    WallsSetActive(true);
}

void Gate::WallsSetActive(bool active) {
    for (const Ref<Node>& wall : _walls)
        if (wall)
            wall->SetActive(active);
}

void Gate::TriggerEnter(Collider&) {
    // The gate opens once, for whatever comes in first; later entries do nothing until Init puts
    // the walls back.
    if (_activated)
        return;
    _activated = true;
    WallsSetActive(false);
    for (const Ref<ParticleSystem>& effect : _effects)
        if (effect)
            effect->Play();
    if (_sound)
        _sound->Play();
    // The run camera's shaker, unless the template names another.
    CameraShaker* shaker = _shaker ? _shaker.Get() : CameraShaker::instance.Get();
    if (shaker)
        shaker->PlayLightShake();
}

void GateTimer::Describe(Fields& fields) {
    fields("countdownSeconds", _countdownSeconds);
}

void GateTimer::Init() {
    _crossed = false;
    _remainingSeconds = _countdownSeconds;
}

// Each entry starts the countdown afresh: with 5 seconds, entries at 0 and 3 put the end at 8.
void GateTimer::TriggerEnter(Collider&) {
    _crossed = true;
    _remainingSeconds = _countdownSeconds;
}

void GateTimer::Update() {
    if (_crossed)
        _remainingSeconds -= Time::Delta();
}

bool GateTimer::HasTimedOut() const {
    // A timer switched off by GateManager no longer counts, even if its seconds had run out.
    return _remainingSeconds <= 0 && IsEnabled();
}

void GateManager::Describe(Fields& fields) {
    fields("gates", _gates);
}

void GateManager::Update() {
    // The crowd has passed the earlier gates once a later one is crossed; the first gate alone changes
    // nothing.
    for (int i = static_cast<int>(_gates.size()) - 1; i >= 1; --i) {
        if (!_gates[i] || !_gates[i]->Crossed())
            continue;
        // Searching from the last gate finds the furthest one crossed. With four gates and i = 2,
        // gates 0 and 1 are switched off while 2 and 3 stay on.
        for (int before = 0; before < i; ++before)
            if (_gates[before])
                _gates[before]->SetEnabled(false);
        return;
    }
}

void GateManager::Init() {
    for (const Ref<GateTimer>& gate : _gates)
        if (gate) {
            // Undoes what Update retired; otherwise the earlier gates would stay out of a new run.
            gate->SetEnabled(true);
            gate->Init();
        }
}

bool GateManager::HasTimedOut() const {
    return std::any_of(_gates.begin(), _gates.end(),
                       [](const Ref<GateTimer>& gate) { return gate && gate->HasTimedOut(); });
}

void GateTimerLamp::Describe(Fields& fields) {
    fields.Required("timer", _timer);
    fields("lamps", _lamps);
    fields("idleColor", _idleColor);
    fields("litColor", _litColor);
    fields("retiredColor", _retiredColor);
}

Color GateTimerLamp::Shown() const {
    if (!_timer)
        return _idleColor;
    // Asked before Crossed, as a retired gate may have been crossed too and would otherwise show a
    // running countdown.
    if (!_timer->IsEnabled())
        return _retiredColor;
    if (!_timer->Crossed() || _timer->CountdownSeconds() <= 0)
        return _idleColor;
    // With 3 of 4 seconds left the share is 0.75. The clamp holds it at 0 once the remaining
    // seconds go negative, and the test above keeps the divisor positive.
    return Mix(_idleColor, _litColor, Clamp01(_timer->RemainingSeconds() / _timer->CountdownSeconds()));
}

void GateTimerLamp::Update() {
    const Color shown = Shown();
    for (const Ref<MeshRenderer>& lamp : _lamps)
        if (lamp)
            lamp->color = shown;
}

void Mover::Describe(Fields& fields) {
    fields("freezeOnGuyEnterTrigger", _froozeOnGuyEnterTrigger);
    fields.Required("trigger", _trigger);
    fields("length", _length);
    fields("seconds", _seconds);
    fields("reverseInitialDirection", _reverseInitialDirection);
    fields("sound", _sound);
}

void Mover::Wake() {
    const Vec3 local = GetNode().LocalPosition();
    _startingPos = {local.x, local.y};
    // The slide is centred on the authored place: x = 2 with a length of 6 runs from −1 to 5.
    _startValue = local.x - _length / 2;
    _endValue = local.x + _length / 2;
}

void Mover::WhenEnabled() {
    if (_trigger)
        _trigger->onEnter.Set(this, [this](Collider& other) { OnTriggerEntered(other); });
}

void Mover::WhenDisabled() {
    if (_trigger)
        _trigger->onEnter.Remove(this);
}

void Mover::Init() {
    _moving = true;
    // The x set here holds until the next Update takes it from the clock, so a slider that was
    // frozen doesn't resume from where it stopped.
    GetNode().SetLocalPosition({_startingPos.x, _startingPos.y, 0});
}

void Mover::Update() {
    if (!_moving)
        return;
    const float from = _reverseInitialDirection ? _endValue : _startValue;
    const float to = _reverseInitialDirection ? _startValue : _endValue;
    Vec3 local = GetNode().LocalPosition();
    // The phase is the game clock's, so that sliders of a level stay in step whatever they were doing.
    local.x = ObstacleMath::PingPong(from, to, _seconds, Time::Now());
    GetNode().SetLocalPosition(local);
}

void Mover::OnTriggerEntered(Collider& other) {
    if (!IsEnabled() || !_moving || !_froozeOnGuyEnterTrigger)
        return;
    const GuyController* guy = other.GetNode().FindInParents<GuyController>();
    if (!guy || guy->GuyFaction() == Faction::Bad)
        return;
    _moving = false;
    if (_sound)
        _sound->Play();
}

void Jumper::Describe(Fields& fields) {
    fields("maxHeight", _maxHeight);
    fields("timeToMaxHeight", _timeToMaxHeight);
    fields("switchOnArrival", _switchOnArrival);
    fields("switchOffOnArrival", _switchOffOnArrival);
    fields("sound", _sound);
}

void Jumper::Wake() {
    _startingZ = GetNode().Position().z;
}

// Any entry restarts the move from the starting height, even halfway, and lets the arrival steps
// run again.
void Jumper::TriggerEnter(Collider&) {
    _fall = true;
    _timePassed = 0;
    _arrived = false;
}

void Jumper::Update() {
    if (!_fall)
        return;
    _timePassed += Time::Delta();
    const float t = _timeToMaxHeight > 0 ? std::min(1.f, _timePassed / _timeToMaxHeight) : 1;
    Vec3 position = GetNode().Position();
    // The square makes the move start slowly and speed up: going from 0 to −2, it has reached only
    // −0.5 at half the time.
    position.z = _startingZ + (_maxHeight - _startingZ) * t * t;
    GetNode().SetPosition(position);
    // The position is still set on later frames, but the switches and the sound must not repeat.
    if (t < 1 || _arrived)
        return;
    _arrived = true;
    for (const Ref<Node>& node : _switchOnArrival)
        if (node)
            node->SetActive(true);
    for (const Ref<Collider>& collider : _switchOffOnArrival)
        if (collider)
            collider->SetEnabled(false);
    if (_sound)
        _sound->Play();
}

void BullScript::Describe(Fields& fields) {
    fields("sound", _sound);
}

void BullScript::Wake() {
    rbody = GetNode().Find<Rigidbody>();
    walkDir = Up();
}

Vec3 BullScript::Up() const {
    // The node's local y axis in the world, normalised because the matrix carries scale as well.
    return Normalized(Vec3(GetNode().WorldMatrix()[1]));
}

void BullScript::FixedStep() {
    switch (state) {
    case BullState::loading: state = BullState::idle; break;
    case BullState::idle: state = BullState::walking; break;
    case BullState::walking:
        Walk();
        Listen();
        break;
    case BullState::sleeping: break;
    }
}

void BullScript::Walk() {
    // Speed in any direction counts, so a bull shoved sideways at 1.2 or more gets no push.
    if (!rbody || Length(rbody->Velocity()) >= walkSpeed)
        return;
    walkDir = Up() * WalkDirectionScale;
    const Vec3 push = Normalized(walkDir) * WalkForce;
    rbody->AddForce({push.x, push.y});
}

void BullScript::Listen() {
    if (!rbody)
        return;
    const float speed = Length(rbody->Velocity());
    // Between HeldSpeed and SetOffSpeed the held time neither grows nor resets: held for 0.4
    // seconds, creeping at 0.5, then held for 0.2 more makes 0.6, enough for a snort once the bull
    // reaches 0.8.
    if (speed < HeldSpeed) {
        _heldFor += Time::Delta();
    } else if (speed >= SetOffSpeed) {
        if (_heldFor >= HeldSeconds)
            _snort.Play(_sound.Get(), SnortCooldown);
        _heldFor = 0;
    }
}

template class Registered<Portal>;
template class Registered<PortalSet>;
template class Registered<Gate>;
template class Registered<GateTimer>;
template class Registered<GateManager>;
template class Registered<GateTimerLamp>;
template class Registered<Mover>;
template class Registered<Jumper>;
template class Registered<BullScript>;

} // namespace fortsack
