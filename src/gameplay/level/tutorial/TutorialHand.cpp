#include "gameplay/level/tutorial/TutorialHand.h"

#include "commons/interpolation/Easing.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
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
    fields.Required("canvasRect", _canvasRect);
    fields("speedSeconds", _speedSeconds);
}

void TutorialHand::Check() const {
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
    startTime = Time::Now();
}

void TutorialHand::Update() {
    handTRN->SetPosition(HandPosition());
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
    startTime = Time::Now();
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
}

void TutorialHand::Close() {
    GetNode().SetActive(false);
}

Camera* TutorialHand::MainCamera() const {
    return main ? main.Get() : Camera::Main();
}

Vec2 TutorialHand::ToCanvas(Vec3 world) const {
    Camera* camera = MainCamera();
    if (!camera)
        return {0, 0};
    const Vec2 viewport(camera->WorldToViewportPoint(world));
    return (viewport - _canvasRect->Pivot()) * _canvasRect->Size();
}

} // namespace fortsack
