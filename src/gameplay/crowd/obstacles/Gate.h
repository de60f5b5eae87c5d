#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

#include <vector>

namespace fortsack {

class AudioSource;
class CameraShaker;
class MeshRenderer;
class Node;
class ParticleSystem;

/// A barrier whose walls vanish, with a puff and a light shake, when anything first passes its trigger.
class Gate : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void TriggerEnter(Collider& other) override;

    /// Closes the gate for a new level.
    void Init() override;
    void WallsSetActive(bool active);
    /// Whether something has passed and the walls are down.
    bool IsOpen() const { return _activated; }

private:
    std::vector<Ref<Node>> _walls;
    std::vector<Ref<ParticleSystem>> _effects;
    Ref<CameraShaker> _shaker;
    Ref<AudioSource> _sound;
    bool _activated = false;
};

/// Counts down from the last time anything entered its trigger.
class GateTimer : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void TriggerEnter(Collider& other) override;

    /// Uncrosses the timer and fills its countdown.
    void Init();
    /// The countdown has run out while the timer is on.
    bool HasTimedOut() const;
    /// Seconds left of the countdown; it runs only once crossed.
    float RemainingSeconds() const { return _remainingSeconds; }
    float CountdownSeconds() const { return _countdownSeconds; }

    /// Whether anything has entered the timer's trigger.
    bool Crossed() const { return _crossed; }
    void SetCrossed(bool crossed) { _crossed = crossed; }

private:
    float _countdownSeconds = 3;
    bool _crossed = false;
    float _remainingSeconds = 3;
};

/// Gate timers in track order: once a later one is crossed, the ones before it are switched off.
class GateManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Switches every timer on and resets it.
    void Init();
    /// Whether any timer that is on has run out.
    bool HasTimedOut() const;

private:
    std::vector<Ref<GateTimer>> _gates;
};

/// Shows a gate timer on its lamps: they light up whenever something crosses and fade back over the
/// countdown, so a line that the crowd is still streaming through glows; once a later line has retired the
/// timer they go dark.
class GateTimerLamp : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// The lamps' colour for the timer's state now.
    Color Shown() const;

private:
    Ref<GateTimer> _timer;
    std::vector<Ref<MeshRenderer>> _lamps;
    Color _idleColor = Color::Hex(0xE8EEF4);
    Color _litColor = Color::Hex(0x4FE3FF);
    Color _retiredColor = Color::Hex(0x5B6370);
};

} // namespace fortsack
