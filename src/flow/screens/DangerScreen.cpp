/*
 * Drives the overlay's opacity as a sine wave whose floor, peak and speed ease toward targets.
 * UpdateDanger and DangerDone set just the targets; FixedStep does the moving, so a change in the
 * crowd never makes the pulse jump.
 */
#include "flow/screens/DangerScreen.h"

#include "commons/interpolation/Easing.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "gameplay/level/LevelManager.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

template class Registered<DangerScreen>;

namespace {

/// Each step the pulse moves this share of the way to its targets.
constexpr float Approach = 0.25f;
constexpr float DegreesToRadians = 3.14159265f / 180;

} // namespace

void DangerScreen::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields("canvasGroup", _canvasGroup);
    fields("speed", speed);
    fields("speedTarget", speedTarget);
}

void DangerScreen::Wake() {
    view = this;
    ViewScript::Wake();
}

void DangerScreen::Start() {
    view = this;
    ViewScript::Start();
    low = high = lowTarget = highTarget = 0;
    speed = speedTarget;
}

void DangerScreen::UpdateDanger() {
    const LevelManager* level = LevelManager::instance;
    const int alive = level ? static_cast<int>(level->goodGuys.size()) : 0;
    if (alive > DangerCount) {
        lowTarget = highTarget = speedTarget = 0;
        return;
    }
    // Danger runs from 0 at ten soldiers to 1 at none. Five give x = 0.5, the midpoint of the
    // easing: peak 0.75, floor 0.125 and 450 degrees a second.
    const float x = 1 - std::clamp(static_cast<float>(alive) / DangerCount, 0.f, 1.f);
    highTarget = EasingUtility::EaseInOutCubic(0.5f, 1, x);
    lowTarget = EasingUtility::EaseInOutCubic(0, 0.25f, x);
    speedTarget = EasingUtility::EaseInOutCubic(300, 600, x);
}

void DangerScreen::DangerDone() {
    lowTarget = highTarget = speedTarget = 0;
}

void DangerScreen::FixedStep() {
    if (!active)
        return;
    // A quarter of the remaining gap closes per step, so a gap of 1 becomes 0.75, then 0.5625.
    low += (lowTarget - low) * Approach;
    high += (highTarget - high) * Approach;
    speed += (speedTarget - speed) * Approach;
    angle += Time::Delta() * speed;
    // The sine is shifted from -1..1 to 0..1, so alpha stays between low and high.
    if (CanvasGroup* group = _canvasGroup)
        group->alpha = low + (high - low) * (std::sin(angle * DegreesToRadians) + 1) / 2;
}

} // namespace fortsack
