/*
 * Moves a hand along an endlessly repeating swipe between two points and plays a sound once for
 * each swipe. The position is worked out from the time since `startTime`, so a restart only resets
 * that time and the swipe last heard. Start reads the ends from the authored anchors; ShowStep
 * replaces them with projected world points, and the tutorial manager calls it every frame while a
 * step is current.
 */
#include "gameplay/level/tutorial/TutorialHand.h"

#include "commons/interpolation/Easing.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "gameplay/level/tutorial/TutorialManager.h"

#include <cmath>
#include <stdexcept>

namespace fortsack {

template class Registered<TutorialHand>;

void TutorialHand::Describe(Fields& fields) {
    fields.Required("hand", hand);
    fields.Required("handTRN", handTRN);
    fields.Required("startPos", _startPos);
    fields.Required("endPos", _endPos);
    fields("speedSeconds", _speedSeconds);
    fields("swipeSound", _swipeSound);
}

void TutorialHand::Check() const {
    // The negated test also turns away NaN. HandPosition and Update both divide by this value.
    if (!(_speedSeconds > 0))
        throw std::invalid_argument("speedSeconds: a swipe takes some time");
}

void TutorialHand::Wake() {
    instance = this;
}

void TutorialHand::Start() {
    pos1 = _startPos->Position();
    pos2 = _endPos->Position();
    main = Camera::Main();
    _canvas = GetNode().FindInParents<Canvas>();
    startTime = Time::Now();
}

void TutorialHand::Update() {
    handTRN->SetPosition(HandPosition());
    // With 1.2 s a swipe, 3 s after the start gives swipe 2, halfway through.
    const int swipe = static_cast<int>(std::max(0.0f, Time::Now() - startTime) / _speedSeconds);
    if (swipe != _swipeHeard && hand->IsActiveInHierarchy() && _swipeSound) {
        _swipeHeard = swipe;
        _swipeSound->Play();
    }
}

Vec2 TutorialHand::HandPosition() const {
    // The swipe starts over each time it ends, so the hand keeps drawing the same stroke.
    const float t = std::fmod(std::max(0.0f, Time::Now() - startTime), _speedSeconds) / _speedSeconds;
    return {EasingUtility::EaseOutQuad(pos1.x, pos2.x, t), EasingUtility::EaseOutQuad(pos1.y, pos2.y, t)};
}

void TutorialHand::StartTutorial() {
    hand->SetActive(true);
    if (TutorialManager* tutorial = TutorialManager::instance)
        tutorial->StartTutorial();
    RestartTutorialStep();
}

void TutorialHand::StopTutorial() {
    pos1 = _startPos->Position();
    pos2 = _endPos->Position();
}

void TutorialHand::ShowStep(Vec3 from, Vec3 to) {
    pos1 = ToCanvas(from);
    pos2 = ToCanvas(to);
}

void TutorialHand::RestartTutorialStep() {
    startTime = Time::Now();
    // No swipe has this number, so the sound plays again even when the restart falls within swipe
    // 0.
    _swipeHeard = -1;
}

void TutorialHand::Close() {
    GetNode().SetActive(false);
}

Camera* TutorialHand::MainCamera() const {
    // Covers a call that comes before Start has stored a camera.
    return main ? main.Get() : Camera::Main();
}

Vec2 TutorialHand::ToCanvas(Vec3 world) const {
    Camera* camera = MainCamera();
    if (!camera || !_canvas)
        return {0, 0};
    // A screen canvas covers the view with its pivot at the centre; its size is known before any layout.
    constexpr Vec2 CanvasPivot{0.5f};
    const Vec2 viewport(camera->WorldToViewportPoint(world));
    // Viewport coordinates run from 0 to 1, so (0.75, 0.5) on a 1000 by 600 canvas lands at (250,
    // 0).
    return (viewport - CanvasPivot) * _canvas->Size();
}

} // namespace fortsack
