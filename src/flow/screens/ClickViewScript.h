#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace fortsack {

/// The drag catcher of the run's screens: any drag over it is the run's tap. Digging the sand never reaches
/// it, so digging never starts a level.
class ClickViewScript : public Component, public DragHandler {
public:
    void Drag(const PointerEvent& event) override;
};

} // namespace fortsack
