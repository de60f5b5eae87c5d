#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// Clips its node and everything below to the node's rectangle, which must stay upright: a turned mask
/// clips to the upright rectangle around it. Clipped parts neither draw nor catch touches.
class RectMask : public Component {};

} // namespace fortsack
