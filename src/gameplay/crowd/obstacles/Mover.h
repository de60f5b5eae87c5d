#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

#include <vector>

namespace fortsack {

class AudioSource;
class Trigger2DListener;

/// A slider that runs to and fro along its local x, in step with the game clock, until a good unit enters
/// its trigger, when it grinds to a halt.
class Mover : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

    /// Sets the slider going from its place for a new level.
    void Init() override;
    /// False once a good unit has stopped it, until the next `Init`.
    bool IsMoving() const { return _moving; }

private:
    void OnTriggerEntered(Collider& other);

    bool _froozeOnGuyEnterTrigger = true;
    Ref<Trigger2DListener> _trigger;
    float _length = 2;
    float _seconds = 2;
    bool _reverseInitialDirection = false;
    Ref<AudioSource> _sound;
    Vec2 _startingPos{0};
    float _startValue = 0;
    float _endValue = 0;
    bool _moving = true;
};

/// A platform that rises or sinks to a height, easing in, once anything enters its trigger; each later
/// entry starts the move again. What the move does to the crowd is up to its template: when the platform
/// reaches its height it switches on the nodes of `switchOnArrival` (a pit beneath a bridge, a wall) and
/// switches off the colliders of `switchOffOnArrival` (its own trigger, so that a unit meeting the pit
/// doesn't bring a fallen bridge back) and plays its sound.
class Jumper : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void TriggerEnter(Collider& other) override;

    /// It has reached its height since it was last set going.
    bool Arrived() const { return _arrived; }

private:
    std::vector<Ref<Node>> _switchOnArrival;
    std::vector<Ref<Collider>> _switchOffOnArrival;
    Ref<AudioSource> _sound;
    bool _arrived = false;
    float _maxHeight = -0.5f;
    float _timeToMaxHeight = 0.5f;
    float _timePassed = 0;
    float _startingZ = 0;
    bool _fall = false;
};

} // namespace fortsack
