#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// Marks a renderer of a staircase floor that takes the colour of the floor's step, as the step unlocks and
/// as the colours run up the stairs. It does nothing itself: the floor gathers the marked renderers.
class ColoredMultiplier : public Component {};

} // namespace fortsack
