#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class SleepTimer;

/// Notices a classic level that has stalled: no finger on the screen for `maxIdleSeconds` while the camera
/// rests. It then stops digging and shows the timeout window until the countdown is started again. Survival,
/// the level's ending and the final battle are exempt.
class IdleTimer : public Component {
public:
    static inline Ref<IdleTimer> instance;

    void Describe(Fields& fields) override;
    void Wake() override { instance = this; }
    void Start() override;
    void WhenDestroyed() override;
    void Update() override;

    /// After each level setup: input and digging on, window hidden, not counting.
    void Init();
    /// When a level starts and when the player continues from the window: counting from zero.
    void StartCountdown();
    /// Before an ad and at the final battle: window hidden, not counting.
    void StopCountdown();

    bool HasTimedOut() const { return timePassed > maxIdleSeconds; }

    float maxIdleSeconds = 15;
    float timePassed = 0;
    bool counting = false;
    bool touchingScreen = false;

private:
    static void EnableInput(bool enabled);

    /// The camera rig's rest detector.
    Ref<SleepTimer> _cameraContainer;
};

/// The window that says the level has waited too long.
class TimeOutWindow : public Component {
public:
    static inline Ref<TimeOutWindow> instance;

    void Describe(Fields& fields) override;
    void Wake() override;

    void Show();
    void Hide();
    bool IsShowing() const;

private:
    Ref<Node> container;
};

} // namespace fortsack
