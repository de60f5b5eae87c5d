#pragma once

#include "framework/ui/DooberPanel.h"
#include "framework/ui/UIScreen.h"

namespace fortsack {

class SignalHub;

/// The full-screen screen over which reward icons fly. While it is opening or open it plays every
/// `DooberSignal` and `DooberBurstSignal`; screens that show counters register with it where icons land.
class DooberScreen : public UIScreen<> {
public:
    void Describe(Fields& fields) override;

    template <class T>
    void RegisterDooberPositionProvider(IDooberPositionProviderOf<T>* provider) {
        if (_panel)
            _panel->TryRegisterPositionProvider<T>(provider);
    }
    template <class T>
    void UnregisterDooberPositionProvider(IDooberPositionProviderOf<T>* provider) {
        if (_panel)
            _panel->UnregisterPositionProvider<T>(provider);
    }

    DooberPanel* Panel() const { return _panel.Get(); }

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    Ref<SignalHub> _signalHub;
    Ref<DooberPanel> _panel;
};

} // namespace fortsack
