#include "gameplay/crowd/camera/SmoothDamp.h"

#include <algorithm>

namespace fortsack {

namespace {

// The spring's time is never quite zero, so that a zero smoothing time can't divide by zero.
constexpr float MinSmoothTime = 0.0001f;

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float delta) {
    smoothTime = std::max(MinSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    // A close fit of e^-x that stays stable for large steps.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Arriving: stop at the target rather than pass it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace fortsack
