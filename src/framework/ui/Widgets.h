#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// Spins its node about an axis of its own.
class RotateOverTime : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Vec3 _axis{0, 0, 1};
    /// Degrees per second.
    float _speed = 1;
    bool _useUnscaledTime = false;
};

/// Pulls a full-screen panel in from the top and bottom on tall screens, clear of notches and bars.
class KvSafeZone : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void WhenEnabled() override;

    /// Applies the margins again if the view's shape changed since the last time.
    void UpdatePanel();

private:
    /// Canvas units.
    float topMargin = 29;
    float bottomMargin = 0;
    /// The view's width over height when the margins were last applied.
    float aspect = 0;
};

/// Pulses its node's scale up and down on game time.
class UIScaleWave : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    float _speed = 1;
    float _amount = 0.3f;
};

} // namespace fortsack
