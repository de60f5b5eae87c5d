/*
 * Shows or hides a canvas according to whether the device can reach the network. The notReachable
 * flag remembers that a lost connection has been noticed: Update polls for the loss, while
 * checkConnection, run at the start and on focus changes, also handles the return.
 */
#include "app/boot/AirplaneControl.h"

#include "engine/content/Registered.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace fortsack {

void AirplaneControl::Describe(Fields& fields) {
    fields.Required("airPlaneCanvas", _airPlaneCanvas);
}

void AirplaneControl::Wake() {
    current = Ref<AirplaneControl>(*this);
    Device::focusChanged.Set(this, [this](bool) { checkConnection(); });
}

// The handler captures this component, so it must not outlive it.
void AirplaneControl::WhenDestroyed() {
    Device::focusChanged.Remove(this);
}

void AirplaneControl::Start() {
    // Hidden first, because checkConnection leaves the canvas alone when the device is online and
    // the flag is still false.
    SetShown(false);
    checkConnection();
}

void AirplaneControl::SetShown(bool shown) {
    _airPlaneCanvas->GetNode().SetActive(shown);
}

void AirplaneControl::checkConnection() {
    if (!Device::Get().IsReachable()) {
        SetShown(true);
        notReachable = true;
    } else if (notReachable) {
        SetShown(false);
        notReachable = false;
    }
}

void AirplaneControl::Update() {
    // A tester's keys, unless they are being typed into a field.
    if (Device::Get().IsDebugBuild() && !Ui::Focused()) {
        for (const char key : Input::TypedText()) {
            // The keys don't touch notReachable, so a notice hidden by key while offline isn't
            // raised again by the check below.
            if (key == ShowKey)
                SetShown(true);
            else if (key == HideKey)
                SetShown(false);
        }
    }
    // Going offline is noticed at once; coming back waits for the next check.
    if (!Device::Get().IsReachable() && !notReachable) {
        SetShown(true);
        notReachable = true;
    }
}

template class Registered<AirplaneControl>;

} // namespace fortsack
