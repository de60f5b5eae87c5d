/*
 * Registers the two canvas components, enrols a canvas with Ui for as long as it is enabled, and
 * converts the view's pixel size into canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Registered.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <stdexcept>

namespace fortsack {

template class Registered<Canvas>;
template class Registered<CanvasGroup>;

void Canvas::Describe(Fields& fields) {
    fields("referenceResolution", _referenceResolution);
    fields("match", _match);
    fields("sortOrder", _sortOrder);
    fields("takesInput", _takesInput);
}

void Canvas::WhenEnabled() {
    Ui::Add(*this);
}

void Canvas::WhenDisabled() {
    Ui::Remove(*this);
}

float Canvas::ScaleFactor() const {
    const Vec2 view = View::Size();
    // Neither the divisions nor the logarithms below can take a zero size, so the scale falls back
    // to 1.
    if (view.x <= 0 || view.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0)
        return 1;
    // On a 2160 by 1920 view with the default reference the scales are 2 and 1, so a match of 0.5
    // gives 2^0.5, about 1.41.
    const float byWidth = std::log2(view.x / _referenceResolution.x);
    const float byHeight = std::log2(view.y / _referenceResolution.y);
    return std::exp2(Mix(byWidth, byHeight, Clamp01(_match)));
}

Vec2 Canvas::Size() const {
    return View::Size() / ScaleFactor();
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

} // namespace fortsack
