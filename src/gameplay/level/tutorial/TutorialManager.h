#pragma once

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class AudioSource;
class TutorialHand;
class TutorialStep;

/// The guided digging of a tutorial level: runs its steps in order, each a path that the finger traces
/// while the crowd waits. The sand cutter asks it about every touch while it exists; without one in the
/// scene, `instance` stays empty and digging goes its own way.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Begins the step at the current index.
    void StartTutorial();
    /// Whether the tutorial lets this touch dig; it may move the point to where the path leads. Once a step
    /// is done nothing digs until the finger lifts.
    bool HandleTouch(Vec3& position, TouchPhase phase);
    /// Starts the hand's swipe over after a touch that the step refused.
    void RestartTutorialStep();
    /// All fingers have lifted: a finished step gives way to the next, and the crowd moves on.
    void TouchEnded();
    /// Leaves the steps alone.
    void StopTutorial();

    TutorialStep* CurrentStep() const { return currentStep; }
    int Index() const { return index; }

private:
    std::vector<Ref<TutorialStep>> steps;
    Ref<TutorialStep> currentStep;
    int index = 0;
    bool stepDone = false;
    /// The hand that shows the stroke; the in-level one when not authored.
    Ref<TutorialHand> _hand;
    /// Played when a step begins, so the player hears that the path is waiting.
    Ref<AudioSource> _stepSound;

    void NextStep();
    void StartCurrentStep();
    TutorialHand* Hand() const;
};

} // namespace fortsack
