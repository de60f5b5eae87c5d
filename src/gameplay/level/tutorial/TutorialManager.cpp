/*
 * Runs the tutorial's steps one after another and keeps the hand on the current step's path.
 * HandleTouch lets the step decide whether and where a touch digs; when the step reports
 * completion, `stepDone` refuses further touches until TouchEnded clears it. TouchEnded then moves
 * to the next step and resumes the physics that the step paused when it was first touched.
 */
#include "gameplay/level/tutorial/TutorialManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "gameplay/level/tutorial/TutorialHand.h"
#include "gameplay/level/tutorial/TutorialStep.h"

#include <algorithm>

namespace fortsack {

template class Registered<TutorialManager>;

void TutorialManager::Describe(Fields& fields) {
    fields("steps", steps);
    fields("hand", _hand);
    fields("stepSound", _stepSound);
}

void TutorialManager::Wake() {
    instance = this;
}

void TutorialManager::Update() {
    if (currentStep)
        if (TutorialHand* hand = Hand())
            hand->ShowStep(currentStep->StartPos(), currentStep->EndPos());
}

TutorialHand* TutorialManager::Hand() const {
    return _hand ? _hand.Get() : TutorialHand::instance.Get();
}

void TutorialManager::StartTutorial() {
    StartCurrentStep();
}

void TutorialManager::StartCurrentStep() {
    currentStep = nullptr;
    // An index outside the list or an empty entry leaves no current step, and HandleTouch then
    // refuses every touch.
    if (index < 0 || index >= static_cast<int>(steps.size()) || !steps[static_cast<std::size_t>(index)])
        return;
    currentStep = steps[static_cast<std::size_t>(index)];
    currentStep->GetNode().SetActive(true);
    currentStep->Init();
    if (_stepSound)
        _stepSound->Play();
}

bool TutorialManager::HandleTouch(Vec3& position, TouchPhase phase) {
    if (stepDone || !currentStep)
        return false;
    const TutorialTouch touch = currentStep->HandleTouch(position, phase);
    // Written back even when nothing digs; the step then returns the touch's own position.
    position = touch.digPosition;
    if (touch.completed)
        stepDone = true;
    return touch.digs;
}

void TutorialManager::RestartTutorialStep() {
    if (TutorialHand* hand = Hand())
        hand->RestartTutorialStep();
}

void TutorialManager::TouchEnded() {
    if (!stepDone)
        return;
    stepDone = false;
    NextStep();
    if (KvGameManager* run = KvGameManager::instance)
        run->ResumePhysics();
}

void TutorialManager::NextStep() {
    // The index stops at the last step, which then starts over. An empty list gives -1, which
    // StartCurrentStep turns away.
    index = std::min(index + 1, static_cast<int>(steps.size()) - 1);
    // Hiding comes before starting, because at the end of the list both act on the same step.
    if (currentStep)
        currentStep->Hide();
    StartCurrentStep();
    if (TutorialHand* hand = Hand()) {
        hand->RestartTutorialStep();
        if (currentStep)
            hand->ShowStep(currentStep->StartPos(), currentStep->EndPos());
    }
}

void TutorialManager::StopTutorial() {
    currentStep = nullptr;
}

} // namespace fortsack
