#pragma once

namespace fortsack {

/// Moves a value towards a target as a critically damped spring would, never faster than `maxSpeed`, and
/// without overshooting. `velocity` is the spring's state, kept by the caller between calls; `smoothTime` is
/// roughly the seconds it takes to get there.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta);

} // namespace fortsack
