#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace fortsack {

/// The easing curves from `start` to `end` as `value` runs from 0 to 1, in single precision. Only `Linear`
/// and `Spring` hold `value` to 0 to 1; the others run on past either end.
namespace EasingUtility {

/// The curves by name. They live in this namespace because the tweens' `Ease` is a type of its own; the
/// using-declaration below keeps the short name for code that includes only this header.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Spring, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic,
                        EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
                        EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo,
                        EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseInBounce,
                        EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
                        EaseOutElastic, EaseInOutElastic)

using Function = float (*)(float start, float end, float value);

/// Throws `std::out_of_range` for a value that names no curve.
Function Get(Ease ease);
/// The curve from 0 to 1.
float Evaluate01(Ease ease, float t);

float Linear(float start, float end, float value);
float Spring(float start, float end, float value);
float EaseInQuad(float start, float end, float value);
float EaseOutQuad(float start, float end, float value);
float EaseInOutQuad(float start, float end, float value);
float EaseInCubic(float start, float end, float value);
float EaseOutCubic(float start, float end, float value);
float EaseInOutCubic(float start, float end, float value);
float EaseInQuart(float start, float end, float value);
float EaseOutQuart(float start, float end, float value);
float EaseInOutQuart(float start, float end, float value);
float EaseInQuint(float start, float end, float value);
float EaseOutQuint(float start, float end, float value);
float EaseInOutQuint(float start, float end, float value);
float EaseInSine(float start, float end, float value);
float EaseOutSine(float start, float end, float value);
float EaseInOutSine(float start, float end, float value);
float EaseInExpo(float start, float end, float value);
float EaseOutExpo(float start, float end, float value);
float EaseInOutExpo(float start, float end, float value);
float EaseInCirc(float start, float end, float value);
float EaseOutCirc(float start, float end, float value);
float EaseInOutCirc(float start, float end, float value);
float EaseInBounce(float start, float end, float value);
float EaseOutBounce(float start, float end, float value);
float EaseInOutBounce(float start, float end, float value);
float EaseInBack(float start, float end, float value);
float EaseOutBack(float start, float end, float value);
float EaseInOutBack(float start, float end, float value);
float EaseInElastic(float start, float end, float value);
float EaseOutElastic(float start, float end, float value);
float EaseInOutElastic(float start, float end, float value);

} // namespace EasingUtility

using EasingUtility::Ease;

} // namespace fortsack
