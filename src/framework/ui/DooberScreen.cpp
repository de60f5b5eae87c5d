/*
 * Connects the signal hub to the panel for as long as the screen is in use: opening adds a
 * listener for single icons and one for bursts, and closing removes both.
 */
#include "framework/ui/DooberScreen.h"

#include "engine/content/Registered.h"
#include "framework/signals/Signals.h"

namespace fortsack {

void DooberScreen::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Inject(_signalHub);
    fields.Required("panel", _panel);
}

void DooberScreen::OnOpening() {
    if (!_signalHub)
        return;
    // The panel is checked at each signal, not just once on opening.
    _signalHub->Get<DooberSignal>().AddListener(this, [this](const DooberPayload& payload) {
        if (_panel)
            _panel->PlayDoober(payload);
    });
    _signalHub->Get<DooberBurstSignal>().AddListener(
        this, [this](const DooberPayload& payload, int count, float burstTime) {
            if (_panel)
                _panel->PlayDoober(payload, count, burstTime);
        });
}

void DooberScreen::OnClosing() {
    // Listeners are registered under `this`, so one call drops them all; their lambdas use this
    // screen.
    if (_signalHub)
        _signalHub->RemoveAllListeners(this);
}

template class Registered<DooberScreen>;

} // namespace fortsack
