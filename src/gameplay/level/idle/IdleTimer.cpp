/*
 * Counts the seconds in which neither the finger nor the camera is active, and reacts once they
 * pass the limit. Touch events set a flag that the update reads, and the level's flow starts,
 * stops or resets the count from outside. On a timeout a self-playing level restarts, while in
 * other cases digging is switched off and the window is shown.
 */
#include "gameplay/level/idle/IdleTimer.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/ending/LevelEndManager.h"
#include "gameplay/level/input/TouchManager.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

namespace fortsack {

template class Registered<IdleTimer>;
template class Registered<TimeOutWindow>;

namespace {

/// The interstitial shown when a self-playing level restarts.
constexpr std::string_view RestartScenario = "scenario_inter_1";

void HideWindow() {
    if (TimeOutWindow* window = TimeOutWindow::instance)
        window->Hide();
}

} // namespace

void IdleTimer::Describe(Fields& fields) {
    fields("maxIdleSeconds", maxIdleSeconds);
    fields("cameraContainer", _cameraContainer);
}

void IdleTimer::Start() {
    if (TouchManager* input = TouchManager::instance) {
        input->OnTouchDown.Add(this, [this] { touchingScreen = true; });
        input->OnTouchUp.Add(this, [this] { touchingScreen = false; });
    }
}

// The handlers capture this timer, so they must leave the touch manager before it goes.
void IdleTimer::WhenDestroyed() {
    if (TouchManager* input = TouchManager::instance) {
        input->OnTouchDown.Remove(this);
        input->OnTouchUp.Remove(this);
    }
}

// Touches and the sand cutter are switched together, since the cutter reads the fingers itself and
// would go on digging.
void IdleTimer::EnableInput(bool enabled) {
    if (TouchManager* input = TouchManager::instance)
        input->SetEnabled(enabled);
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(enabled);
}

void IdleTimer::Init() {
    EnableInput(true);
    HideWindow();
    counting = false;
}

void IdleTimer::StartCountdown() {
    EnableInput(true);
    HideWindow();
    counting = true;
    timePassed = 0;
}

// Input stays as it was, unlike in the other two calls, which enable it.
void IdleTimer::StopCountdown() {
    HideWindow();
    counting = false;
    timePassed = 0;
}

void IdleTimer::Update() {
    const LevelEndManager* ending = LevelEndManager::instance;
    if (KvGameManager::isSurvival || !counting || (ending && ending->levelEndEntered))
        return;
    const SleepTimer* camera = _cameraContainer;
    // A touch or a moving camera restarts the count from zero instead of pausing it: 14 idle
    // seconds and one tap mean another full wait. Without a camera detector, only touches matter.
    if (touchingScreen || (camera && !camera->sleeping)) {
        timePassed = 0;
        return;
    }
    timePassed += Time::Delta();
    if (!HasTimedOut())
        return;
    // Time goes on adding up outside the game state, so the timeout can take effect as soon as
    // that state returns.
    KvGameManager* run = KvGameManager::instance;
    if (!run || run->state != GameState::game)
        return;
    if (const AdminSettingsView* admin = AdminSettingsView::view.Get();
        admin && admin->selfPlayingButton.changed) {
        run->RestartButtonTapped(RestartScenario);
        return;
    }
    // Counting stays on, so this repeats on later frames for as long as the timeout holds.
    EnableInput(false);
    if (TimeOutWindow* window = TimeOutWindow::instance)
        window->Show();
}

void TimeOutWindow::Describe(Fields& fields) {
    fields("container", container);
}

void TimeOutWindow::Wake() {
    instance = this;
    Hide();
}

void TimeOutWindow::Show() {
    if (Node* window = container)
        window->SetActive(true);
}

void TimeOutWindow::Hide() {
    if (Node* window = container)
        window->SetActive(false);
}

bool TimeOutWindow::IsShowing() const {
    const Node* window = container;
    return window && window->IsActive();
}

} // namespace fortsack
