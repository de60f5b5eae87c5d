/*
 * Maps a tween's linear progress to an eased one. Evaluate handles the ends and passes what lies
 * strictly between 0 and 1 to Shape, which picks the formula. Many in eases are their out ease
 * mirrored, as 1 - out(1 - t), and most of the two-sided ones are joined from an in and an out
 * half.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace fortsack {
namespace {

// How far the back eases pull beyond their ends, and the elastic eases' period as a share of the tween.
constexpr float BackOvershoot = 1.70158f;
// InOut halves each half's height and would halve the overshoot too. The larger factor makes up
// for that: both InBack and InOutBack dip to about -0.1.
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 0.3f;
constexpr float InOutElasticPeriod = 0.45f;

// Four parabolas of equal steepness, each with its lowest point higher than the last: 0, 0.75,
// 0.9375 and 0.984375. They meet at 1 because scale is width squared. The second reaches 0.5 /
// width to either side of its middle, which adds 0.25 to 0.75. Changing one of the two constants
// alone breaks the joins.
float OutBounce(float t) {
    constexpr float scale = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1 / width)
        return scale * t * t;
    if (t < 2 / width) {
        t -= 1.5f / width;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return scale * t * t + 0.984375f;
}

float OutElastic(float t, float period) {
    // A sine wave around 1 that dies away. The shift by a quarter period makes the sine -1 at t =
    // 0, so the curve starts at exactly 0 for any period. At t = 1 the wave still has a factor of
    // 2^-10, so it needn't land on 1.
    return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * (2 * Pi) / period) + 1;
}

// The first half runs the in ease at double speed, the second half the out ease.
template <class In, class Out>
float InOut(float t, In in, Out out) {
    // The halves join at 0.5 if in(1) is 1 and out(0) is 0. With the quadratic pair, 0.25 gives
    // in(0.5) * 0.5 = 0.125 and 0.75 gives 0.5 + 0.75 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2) * 0.5f : 0.5f + out(t * 2 - 1) * 0.5f;
}

float Shape(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return InOut(
            t, [](float u) { return u * u; }, [](float u) { return 1 - (1 - u) * (1 - u); });
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
        return InOut(
            t, [](float u) { return u * u * u; }, [](float u) { return 1 - std::pow(1 - u, 3.f); });
    case Ease::InQuart: return std::pow(t, 4.f);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart:
        return InOut(
            t, [](float u) { return std::pow(u, 4.f); }, [](float u) { return 1 - std::pow(1 - u, 4.f); });
    case Ease::InQuint: return std::pow(t, 5.f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint:
        return InOut(
            t, [](float u) { return std::pow(u, 5.f); }, [](float u) { return 1 - std::pow(1 - u, 5.f); });
    case Ease::InExpo: return std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
        return InOut(
            t, [](float u) { return std::pow(2.f, 10 * (u - 1)); },
            [](float u) { return 1 - std::pow(2.f, -10 * u); });
    // The max keeps a rounding error below zero out of the square root, which would give NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (1 - t) * (1 - t)));
    case Ease::InOutCirc:
        return InOut(
            t, [](float u) { return 1 - std::sqrt(std::max(0.f, 1 - u * u)); },
            [](float u) { return std::sqrt(std::max(0.f, 1 - (1 - u) * (1 - u))); });
    case Ease::InBack: return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((BackOvershoot + 1) * u + BackOvershoot) + 1;
    }
    case Ease::InOutBack:
        return InOut(
            t, [](float u) { return u * u * ((InOutBackOvershoot + 1) * u - InOutBackOvershoot); },
            [](float u) {
                const float v = u - 1;
                return v * v * ((InOutBackOvershoot + 1) * v + InOutBackOvershoot) + 1;
            });
    case Ease::InElastic: return 1 - OutElastic(1 - t, ElasticPeriod);
    case Ease::OutElastic: return OutElastic(t, ElasticPeriod);
    case Ease::InOutElastic:
        return InOut(
            t, [](float u) { return 1 - OutElastic(1 - u, InOutElasticPeriod); },
            [](float u) { return OutElastic(u, InOutElasticPeriod); });
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(
            t, [](float u) { return 1 - OutBounce(1 - u); }, [](float u) { return OutBounce(u); });
    }
    // Reached for a value that is none of the enumerators, which then runs linearly.
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas of exponential and elastic eases only approach their ends, so the ends are pinned.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    return Shape(ease, t);
}

} // namespace fortsack
