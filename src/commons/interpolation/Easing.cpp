/*
 * Computes easing curves as plain functions without state and finds them by enum value through a
 * table. Nearly all scale a shape that runs from 0 to 1 by `e - s` and add `s`, so a falling range
 * works like a rising one. The in-out curves double the input and join two half-size pieces at the
 * midpoint.
 */
#include "commons/interpolation/Easing.h"

#include "engine/math/Math.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace fortsack::EasingUtility {

namespace {

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
// Makes `EaseInBack` dip about 10% of the range below its start, near v = 0.42.
constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = 0.075f; // a quarter period

// Indexed by the numeric value of `Ease`, so the order must match the enum exactly. A new curve
// needs its entry at the same position in both and a larger array size.
constexpr std::array<Function, 32> functions = {
    Linear,         Spring,           EaseInQuad,  EaseOutQuad,  EaseInOutQuad,  EaseInCubic,
    EaseOutCubic,   EaseInOutCubic,   EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint,
    EaseOutQuint,   EaseInOutQuint,   EaseInSine,  EaseOutSine,  EaseInOutSine,  EaseInExpo,
    EaseOutExpo,    EaseInOutExpo,    EaseInCirc,  EaseOutCirc,  EaseInOutCirc,  EaseInBounce,
    EaseOutBounce,  EaseInOutBounce,  EaseInBack,  EaseOutBack,  EaseInOutBack,  EaseInElastic,
    EaseOutElastic, EaseInOutElastic,
};

} // namespace

Function Get(Ease ease) {
    // A negative value becomes a very large index through the unsigned cast, so `at` rejects it
    // like any other value outside the table.
    return functions.at(static_cast<std::size_t>(static_cast<std::uint32_t>(ease)));
}

float Evaluate01(Ease ease, float t) {
    return Get(ease)(0, 1, t);
}

float Linear(float s, float e, float v) {
    return s + (e - s) * Clamp01(v);
}

float Spring(float s, float e, float v) {
    // The clamp is needed for more than the range: above 1 the base of `std::pow` would be
    // negative, and with the exponent 2.2 the result would be NaN.
    const float w = Clamp01(v);
    const float k =
        (std::sin(w * Pi * (0.2f + 2.5f * w * w * w)) * std::pow(1 - w, 2.2f) + w) * (1 + 1.2f * (1 - w));
    return s + (e - s) * k;
}

float EaseInQuad(float s, float e, float v) {
    return (e - s) * v * v + s;
}

float EaseOutQuad(float s, float e, float v) {
    return -(e - s) * v * (v - 2) + s;
}

float EaseInOutQuad(float s, float e, float v) {
    const float c = e - s;
    float u = v * 2;
    // Below the midpoint, v = 0.25 gives u = 0.5 and an eighth of the range; above it, v = 0.75
    // gives u = 0.5 after the shift and seven eighths. Both pieces reach one half at v = 0.5.
    if (u < 1)
        return c / 2 * u * u + s;
    u -= 1;
    return -c / 2 * (u * (u - 2) - 1) + s;
}

float EaseInCubic(float s, float e, float v) {
    return (e - s) * v * v * v + s;
}

float EaseOutCubic(float s, float e, float v) {
    // Shifts the input to run from -1 to 0, so the curve is flat at its end: v = 0.5 gives -0.125
    // + 1 = 0.875 of the range.
    const float u = v - 1;
    return (e - s) * (u * u * u + 1) + s;
}

float EaseInOutCubic(float s, float e, float v) {
    const float c = e - s;
    float u = v * 2;
    if (u < 1)
        return c / 2 * u * u * u + s;
    u -= 2;
    return c / 2 * (u * u * u + 2) + s;
}

float EaseInQuart(float s, float e, float v) {
    return (e - s) * v * v * v * v + s;
}

float EaseOutQuart(float s, float e, float v) {
    const float u = v - 1;
    // An even power loses the sign of `u`, hence the negated form here where the cubic and quintic
    // curves add 1.
    return -(e - s) * (u * u * u * u - 1) + s;
}

float EaseInOutQuart(float s, float e, float v) {
    const float c = e - s;
    float u = v * 2;
    if (u < 1)
        return c / 2 * u * u * u * u + s;
    u -= 2;
    return -c / 2 * (u * u * u * u - 2) + s;
}

float EaseInQuint(float s, float e, float v) {
    return (e - s) * v * v * v * v * v + s;
}

float EaseOutQuint(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * (u * u * u * u * u + 1) + s;
}

float EaseInOutQuint(float s, float e, float v) {
    const float c = e - s;
    float u = v * 2;
    if (u < 1)
        return c / 2 * u * u * u * u * u + s;
    u -= 2;
    return c / 2 * (u * u * u * u * u + 2) + s;
}

float EaseInSine(float s, float e, float v) {
    const float c = e - s;
    // The cosine falls from 1 to 0 over a quarter turn, so adding `c` turns the fall into a rise
    // from `s`.
    return -c * std::cos(v * HalfPi) + c + s;
}

float EaseOutSine(float s, float e, float v) {
    return (e - s) * std::sin(v * HalfPi) + s;
}

float EaseInOutSine(float s, float e, float v) {
    return -(e - s) / 2 * (std::cos(Pi * v) - 1) + s;
}

float EaseInExpo(float s, float e, float v) {
    // Starts 1/1024 of the range away from `s` rather than on it, since the power at v = 0 is
    // 2^-10; the end is exact.
    return (e - s) * std::exp2(10 * (v - 1)) + s;
}

float EaseOutExpo(float s, float e, float v) {
    // The mirror case: exact at the start, and 1/1024 of the range short of the end at v = 1.
    return (e - s) * (1 - std::exp2(-10 * v)) + s;
}

float EaseInOutExpo(float s, float e, float v) {
    const float c = e - s;
    const float u = 2 * v - 1;
    if (2 * v < 1)
        return c / 2 * std::exp2(10 * u) + s;
    return c / 2 * (2 - std::exp2(-10 * u)) + s;
}

float EaseInCirc(float s, float e, float v) {
    // Real only for v from -1 to 1; beyond that the root is of a negative number and gives NaN.
    return -(e - s) * (std::sqrt(1 - v * v) - 1) + s;
}

float EaseOutCirc(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * std::sqrt(1 - u * u) + s;
}

float EaseInOutCirc(float s, float e, float v) {
    const float c = e - s;
    // The two roots stay real for v from -0.5 to 1.5.
    float u = v * 2;
    if (u < 1)
        return -c / 2 * (std::sqrt(1 - u * u) - 1) + s;
    u -= 2;
    return c / 2 * (std::sqrt(1 - u * u) + 1) + s;
}

float EaseInBounce(float s, float e, float v) {
    const float c = e - s;
    // Plays `EaseOutBounce` backwards and upside down; the inner call starts from 0 so that `s` is
    // added just once.
    return c - EaseOutBounce(0, c, 1 - v) + s;
}

float EaseOutBounce(float s, float e, float v) {
    const float c = e - s;
    // Four parabolas of equal steepness, since 7.5625 is 2.75 squared. The first reaches the full
    // range at v = 1/2.75, and the others dip to 0.75, 0.9375 and 0.984375 of it, meeting at the
    // full value.
    if (v < 1 / 2.75f)
        return c * (7.5625f * v * v) + s;
    if (v < 2 / 2.75f) {
        const float u = v - 1.5f / 2.75f;
        return c * (7.5625f * u * u + 0.75f) + s;
    }
    if (static_cast<double>(v) < 2.5 / 2.75) {
        const float u = v - 2.25f / 2.75f;
        return c * (7.5625f * u * u + 0.9375f) + s;
    }
    const float u = v - 2.625f / 2.75f;
    return c * (7.5625f * u * u + 0.984375f) + s;
}

float EaseInOutBounce(float s, float e, float v) {
    const float c = e - s;
    if (v < 0.5f)
        return EaseInBounce(0, c, v * 2) * 0.5f + s;
    return EaseOutBounce(0, c, v * 2 - 1) * 0.5f + c * 0.5f + s;
}

float EaseInBack(float s, float e, float v) {
    return (e - s) * v * v * ((Overshoot + 1) * v - Overshoot) + s;
}

float EaseOutBack(float s, float e, float v) {
    const float u = v - 1;
    return (e - s) * (u * u * ((Overshoot + 1) * u + Overshoot) + 1) + s;
}

float EaseInOutBack(float s, float e, float v) {
    const float c = e - s;
    // Each half is scaled by 0.5, so the larger constant is what keeps the dip at about 10% of the
    // whole range.
    const float overshoot = Overshoot * 1.525f;
    float u = v * 2;
    if (u < 1)
        return c / 2 * (u * u * ((overshoot + 1) * u - overshoot)) + s;
    u -= 2;
    return c / 2 * (u * u * ((overshoot + 1) * u + overshoot) + 2) + s;
}

float EaseInElastic(float s, float e, float v) {
    const float c = e - s;
    // Returns the exact ends, as the formula would miss the start by about 1/2048 of the range.
    if (v == 0)
        return s;
    if (v == 1)
        return s + c;
    const float u = v - 1;
    // The quarter-period shift makes the sine -1 at u = 0, so the swing grows to land on `s + c`.
    return s - c * std::exp2(10 * u) * std::sin((u - ElasticShift) * TwoPi / ElasticPeriod);
}

float EaseOutElastic(float s, float e, float v) {
    const float c = e - s;
    if (v == 0)
        return s;
    if (v == 1)
        return s + c;
    // At v = 0 the sine term is -c and cancels the added `c`; from there the swing dies away
    // around the end value.
    return c * std::exp2(-10 * v) * std::sin((v - ElasticShift) * TwoPi / ElasticPeriod) + c + s;
}

float EaseInOutElastic(float s, float e, float v) {
    const float c = e - s;
    if (v == 0)
        return s;
    if (2 * v == 2)
        return s + c;
    // Runs from -1 to 1, and at 0 both pieces give `s` plus half the range.
    const float u = 2 * v - 1;
    if (2 * v < 1)
        return s - 0.5f * c * std::exp2(10 * u) * std::sin((u - ElasticShift) * TwoPi / ElasticPeriod);
    return 0.5f * c * std::exp2(-10 * u) * std::sin((u - ElasticShift) * TwoPi / ElasticPeriod) + c + s;
}

} // namespace fortsack::EasingUtility
