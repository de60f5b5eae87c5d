/*
 * Toggles the panel on F1 in debug builds and keeps the cutter switched off while the panel is
 * shown. The base class does the showing and hiding, and Show and Hide are also registered as
 * actions.
 */
#include "flow/debug/DebugPanel.h"

#include "engine/content/Registered.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

namespace fortsack {

namespace {

void EnableCutter(bool enabled) {
    if (RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance)
        cutter->SetEnabled(enabled);
}

} // namespace

void DebugPanel::Describe(Fields& fields) {
    ViewScript::Describe(fields);
    fields.Action("Show", this, &DebugPanel::Show);
    fields.Action("Hide", this, &DebugPanel::Hide);
}

void DebugPanel::Update() {
    if (!Device::Get().IsDebugBuild() || !Input::KeyPressed(Key::F1))
        return;
    if (active)
        Hide();
    else
        Show();
}

void DebugPanel::Show() {
    ViewScript::Show();
    // Taps on the panel must not dig.
    EnableCutter(false);
}

void DebugPanel::Hide() {
    // Read before the base Hide, which may change the flag: hiding a closed panel must not switch
    // the cutter on.
    const bool wasActive = active;
    ViewScript::Hide();
    if (wasActive)
        EnableCutter(true);
}

template class Registered<DebugPanel>;

} // namespace fortsack
