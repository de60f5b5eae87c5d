#pragma once

#include "engine/core/EnumNames.h"

namespace fortsack {

/// The shapes that a tween's progress can follow. "In" eases away from the start, "Out" into the end.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                        OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
                        InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// The eased share of the way at `t` from 0 to 1. Every ease gives exactly 0 at 0 and 1 at 1; back and
/// elastic ones overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace fortsack
