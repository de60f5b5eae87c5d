/*
 * Switches a screen's container and layout group together and keeps `active` in step with them.
 * Derived screens extend `Show` and `Hide` and call these versions for the switching itself.
 */
#include "flow/screens/ViewScript.h"

#include "commons/interpolation/Easing.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace fortsack {

void ViewScript::Describe(Fields& fields) {
    fields("container", _container);
    fields("layout", _layout);
    fields("fade", _fade);
}

void ViewScript::Wake() {
    // `Hide` is virtual, so a derived screen's own clean-up runs here too, even though it was
    // never shown.
    if (_container && _container->IsActive())
        Hide();
    else
        active = false;
}

void ViewScript::Show() {
    if (_container)
        _container->SetActive(true);
    if (LayoutGroup* layout = _layout)
        layout->SetEnabled(true);
    active = true;
}

void ViewScript::Hide() {
    if (_container)
        _container->SetActive(false);
    if (LayoutGroup* layout = _layout)
        layout->SetEnabled(false);
    active = false;
}

void ViewScript::ShowFade() {
    StartRoutine(FadeIn());
}

Routine ViewScript::FadeIn() {
    constexpr float Seconds = 1;
    constexpr float Dimmed = 0.5f;
    const auto alpha = [this](float value) {
        if (UiImage* fade = _fade)
            fade->SetColor(fade->GetColor().WithAlpha(value));
    };
    alpha(0);
    for (float t = 0; t < 1;) {
        co_await WaitEndOfFrame();
        // Unscaled time lets the fade run while the game's time stands still. The cap at 1 makes
        // the last step land on `Dimmed` exactly.
        t = std::min(1.f, t + Time::UnscaledDelta() / Seconds);
        alpha(EasingUtility::EaseInOutQuad(0, Dimmed, t));
    }
    active = true;
}

} // namespace fortsack
