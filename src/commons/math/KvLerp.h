/*
 * Eases floats, vectors and colours between two values along a family of curves. Each public
 * easing wraps its float formula in a lambda and hands it to Each, which settles a zero duration
 * and then runs the formula once per component. Inside a lambda, a and b are the floats of one
 * component and hide the outer parameters, while t and d are captured by value. Nothing is stored
 * between calls, so the caller keeps the elapsed time and passes the same start and end
 * throughout.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cmath>
#include <concepts>

namespace fortsack {

// The match is exact, so int or double arguments are refused when V is deduced rather than quietly
// converted.
template <class V>
concept KvLerpValue = std::same_as<V, float> || std::same_as<V, Vec3>;
// Color is accepted only by the easings that name this concept; the others do not compile for it.
template <class V>
concept KvColorLerpValue = KvLerpValue<V> || std::same_as<V, Color>;

/// Easings from a start value `a` to an end value `b`, at time `t` of a duration `d`. Only `LinearTween`
/// holds `t` to the duration; the others run on past either end. A vector or colour eases each component
/// by the float formula. A duration of 0 gives the end value.
class KvLerp {
public:
    static constexpr float HalfPi = 1.5707964f;
    static constexpr float Pi = 3.1415927f;
    static constexpr float TwoPi = 6.2831855f;

    template <KvColorLerpValue V>
    static V LinearTween(const V& a, const V& b, float t, float d) {
        // Time is limited before the division: from 10 to 20 with d = 2, a t of 3 counts as 2 and
        // gives 20, and a t of -1 counts as 0 and gives 10.
        return Each(a, b, d,
                    [=](float a, float b) { return a + (b - a) * std::max(0.f, std::min(d, t)) / d; });
    }

    template <KvColorLerpValue V>
    static V EaseInOut(const V& a, const V& b, float t, float d) {
        // Dividing by half the duration makes v run from 0 to 2, with the switch between the two
        // halves at 1. The other in-out forms built on v use the same scale.
        return Each(a, b, d, [=](float a, float b) { return InOutQuad(a, b - a, t / (d * 0.5f)); });
    }
    template <KvLerpValue V>
    static V EaseInQuad(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float u = t / d;
            return (b - a) * u * u + a;
        });
    }
    template <KvLerpValue V>
    static V EaseOutQuad(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float u = t / d;
            // The product u * (u - 2) runs from 0 to -1, hence the minus sign. Halfway it is 0.5 *
            // -1.5, so 0.75 of the change is already done.
            return a - (b - a) * u * (u - 2);
        });
    }
    template <KvLerpValue V>
    static V EaseInOutQuad(const V& a, const V& b, float t, float d) {
        // The same curve as EaseInOut, but the narrower concept keeps colours out.
        return EaseInOut(a, b, t, d);
    }

    template <KvLerpValue V>
    static V EaseInCubic(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return (b - a) * Power(t / d, 3) + a; });
    }
    template <KvColorLerpValue V>
    static V EaseOutCubic(const V& a, const V& b, float t, float d) {
        // The cube of t / d - 1 climbs from -1 to 0, and adding 1 turns that into 0 to 1. Halfway
        // gives -0.125 + 1 = 0.875 of the change.
        return Each(a, b, d, [=](float a, float b) { return (b - a) * (Power(t / d - 1, 3) + 1) + a; });
    }
    template <KvColorLerpValue V>
    static V EaseInOutCubic(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return InOutOdd(a, b - a, t / (d * 0.5f), 3); });
    }

    template <KvLerpValue V>
    static V EaseInQuart(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return (b - a) * Power(t / d, 4) + a; });
    }
    template <KvLerpValue V>
    static V EaseOutQuart(const V& a, const V& b, float t, float d) {
        // An even power loses the sign of t / d - 1 and falls from 1 to 0, so this subtracts where
        // the cubic and quintic forms add.
        return Each(a, b, d, [=](float a, float b) { return a - (b - a) * (Power(t / d - 1, 4) - 1); });
    }
    template <KvLerpValue V>
    static V EaseInOutQuart(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float c = b - a, v = t / (d * 0.5f);
            if (v < 1)
                return c / 2 * Power(v, 4) + a;
            // InOutOdd can't serve here, because the fourth power of v - 2 is positive. At v = 1
            // this gives 1 - 2 = -1, so a + c / 2, which meets the first half; at v = 2 it gives a
            // + c.
            return a - c / 2 * (Power(v - 2, 4) - 2);
        });
    }

    template <KvLerpValue V>
    static V EaseInQuint(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return (b - a) * Power(t / d, 5) + a; });
    }
    template <KvLerpValue V>
    static V EaseOutQuint(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return (b - a) * (Power(t / d - 1, 5) + 1) + a; });
    }
    template <KvLerpValue V>
    static V EaseInOutQuint(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return InOutOdd(a, b - a, t / (d * 0.5f), 5); });
    }

    template <KvLerpValue V>
    static V EaseInSine(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float c = b - a;
            return a + c - c * std::cos(t / d * HalfPi);
        });
    }
    template <KvLerpValue V>
    static V EaseOutSine(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return a + (b - a) * std::sin(t / d * HalfPi); });
    }
    template <KvLerpValue V>
    static V EaseInOutSine(const V& a, const V& b, float t, float d) {
        // The cosine falls from 1 to -1, so taking 1 away and multiplying by minus half the change
        // gives 0 up to the full change; halfway the cosine is about 0 and half the change is
        // done.
        return Each(a, b, d, [=](float a, float b) { return a - (b - a) / 2 * (std::cos(Pi * t / d) - 1); });
    }

    template <KvLerpValue V>
    static V EaseInExpo(const V& a, const V& b, float t, float d) {
        // At t = 0 the power is 2^-10, so the curve starts about a thousandth of the change away
        // from a; it reaches b at t = d.
        return Each(a, b, d, [=](float a, float b) { return a + (b - a) * std::exp2(10 * (t / d - 1)); });
    }
    template <KvLerpValue V>
    static V EaseOutExpo(const V& a, const V& b, float t, float d) {
        // The reverse of EaseInExpo: it starts exactly at a and at t = d is still about a
        // thousandth of the change short of b.
        return Each(a, b, d, [=](float a, float b) { return a + (b - a) * (1 - std::exp2(-10 * (t / d))); });
    }
    template <KvLerpValue V>
    static V EaseInOutExpo(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float c = b - a, v = t / (d * 0.5f);
            if (v < 1)
                return a + c / 2 * std::exp2(10 * (v - 1));
            // Both halves give c / 2 at v = 1, so they join. At either end about 0.0005 of the
            // change is left over.
            return a + c / 2 * (2 - std::exp2(-10 * (v - 1)));
        });
    }

    template <KvLerpValue V>
    static V EaseInCirc(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float u = t / d;
            // For a positive d, a t beyond d makes the root's argument negative and the result
            // NaN, so the caller has to keep t within the duration.
            return a - (b - a) * (std::sqrt(1 - u * u) - 1);
        });
    }
    template <KvLerpValue V>
    static V EaseOutCirc(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float w = t / d - 1;
            // Here w runs from -1 to 0, so a negative t gives NaN, again from the root of a
            // negative number.
            return a + (b - a) * std::sqrt(1 - w * w);
        });
    }
    template <KvLerpValue V>
    static V EaseInOutCirc(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float c = b - a, v = t / (d * 0.5f);
            if (v < 1)
                return a - c / 2 * (std::sqrt(1 - v * v) - 1);
            const float w = v - 2;
            return a + c / 2 * (std::sqrt(1 - w * w) + 1);
        });
    }

    /// `m` is the amplitude and `p` the period, -1 for the default.
    template <KvLerpValue V>
    static V EaseInElastic(const V& a, const V& b, float t, float m, float p, float d) {
        // The duration comes last in the elastic and back easings, after the shape parameters. All
        // of them are floats, so a swapped argument still compiles.
        return Each(a, b, d, [=](float a, float b) { return Elastic(a, b, t, m, p, d, ElasticForm::In); });
    }
    template <KvLerpValue V>
    static V EaseOutElastic(const V& a, const V& b, float t, float m, float p, float d) {
        return Each(a, b, d, [=](float a, float b) { return Elastic(a, b, t, m, p, d, ElasticForm::Out); });
    }
    template <KvLerpValue V>
    static V EaseInOutElastic(const V& a, const V& b, float t, float m, float p, float d) {
        return Each(a, b, d, [=](float a, float b) { return Elastic(a, b, t, m, p, d, ElasticForm::InOut); });
    }

    /// `s` is the overshoot.
    template <KvLerpValue V>
    static V EaseInBack(const V& a, const V& b, float t, float s, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float u = t / d;
            // The bracket is negative while u is below s / (s + 1), which pulls the value back
            // behind a first. With s = 1 and u = 0.25 it gives 0.0625 * -0.5, about 0.03 of the
            // change behind; s = 0 leaves a plain cubic.
            return (b - a) * u * u * ((s + 1) * u - s) + a;
        });
    }
    template <KvLerpValue V>
    static V EaseOutBack(const V& a, const V& b, float t, float s, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float w = t / d - 1;
            // EaseInBack mirrored: w runs from -1 to 0, and the value passes b before it settles
            // there.
            return (b - a) * (w * w * ((s + 1) * w + s) + 1) + a;
        });
    }
    template <KvLerpValue V>
    static V EaseInOutBack(const V& a, const V& b, float t, float s, float d) {
        return Each(a, b, d, [=](float a, float b) {
            // Each half covers only half the change, and the larger overshoot makes up for that.
            // With s = 1.70158, both this and EaseInBack dip by about a tenth of the change.
            const float c = b - a, v = t / (d * 0.5f), s2 = s * 1.525f;
            if (v < 1)
                return c / 2 * (v * v * ((s2 + 1) * v - s2)) + a;
            const float w = v - 2;
            return c / 2 * (w * w * ((s2 + 1) * w + s2) + 2) + a;
        });
    }

    template <KvLerpValue V>
    static V EaseInBounce(const V& a, const V& b, float t, float d) {
        // Plays the out bounce backwards in time and takes it from the whole change. At t = 0
        // OutBounce returns all of b - a, which leaves a.
        return Each(a, b, d, [=](float a, float b) { return a + (b - a) - OutBounce(b - a, d - t, d); });
    }
    template <KvLerpValue V>
    static V EaseOutBounce(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) { return a + OutBounce(b - a, t, d); });
    }
    template <KvLerpValue V>
    static V EaseInOutBounce(const V& a, const V& b, float t, float d) {
        return Each(a, b, d, [=](float a, float b) {
            const float c = b - a;
            // Each half runs a full bounce at double speed and half height. At t = d / 2 both
            // formulas give a + c / 2, since OutBounce is c at its end and 0 at its start.
            if (t < d / 2)
                return a + (c - OutBounce(c, d - 2 * t, d)) * 0.5f;
            return a + OutBounce(c, 2 * t - d, d) * 0.5f + c * 0.5f;
        });
    }

    static Vec4 Color2Vector(const Color& color) { return {color.r, color.g, color.b, color.a}; }
    static Color Vector2Color(const Vec4& vector) { return {vector.x, vector.y, vector.z, vector.w}; }

private:
    enum class ElasticForm { In, Out, InOut };

    // Every easing goes through here, so the formulas may divide by d without a check of their
    // own.
    template <class V, class Formula>
    static V Each(const V& a, const V& b, float d, Formula formula) {
        // No time to run means the value has arrived; dividing by it would give NaN.
        if (d == 0)
            return b;
        // The branch is picked at compile time, so a float is never asked for an x or an r. The
        // last branch serves Color.
        if constexpr (std::same_as<V, float>)
            return formula(a, b);
        else if constexpr (std::same_as<V, Vec3>)
            return {formula(a.x, b.x), formula(a.y, b.y), formula(a.z, b.z)};
        else
            return {formula(a.r, b.r), formula(a.g, b.g), formula(a.b, b.b), formula(a.a, b.a)};
    }

    // Needs n of at least 1: the product starts at x, so n = 3 multiplies twice, and n = 0 would
    // still give x.
    static float Power(float x, int n) {
        float product = x;
        for (int i = 1; i < n; ++i)
            product *= x;
        return product;
    }

    // Takes the change c rather than the end value, and v from 0 to 2. At v = 1 both formulas give
    // a + c / 2, and at v = 2 the second gives a + c.
    static float InOutQuad(float a, float c, float v) {
        if (v < 1)
            return c / 2 * v * v + a;
        const float w = v - 1;
        return -c / 2 * (w * (w - 2) - 1) + a;
    }

    // For odd n only: the second half needs the power of v - 2 to stay negative, running from -1
    // to 0, so that adding 2 gives 1 to 2 halves of c.
    static float InOutOdd(float a, float c, float v, int n) {
        if (v < 1)
            return c / 2 * Power(v, n) + a;
        return c / 2 * (Power(v - 2, n) + 2) + a;
    }

    // Returns the offset from the start, so callers add a themselves.
    static float OutBounce(float c, float t, float d);
    static float Elastic(float a, float b, float t, float m, float p, float d, ElasticForm form);
};

} // namespace fortsack
