#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace fortsack {

/// The tinted sheet behind a popup layer's top screen. It swallows every touch, so nothing below a popup
/// can be pressed, and tells when a finger goes down on it.
class PopupBackgroundBlocker : public Component, public PointerHandler {
public:
    /// Fills `layer` with an image of the colour and becomes its child.
    void Init(Node& layer, const Color& color);
    void PointerDown(const PointerEvent& event) override;

    Event<> OnBackgroundBlockerClick;
};

} // namespace fortsack
