/*
 * Computes the bounce and elastic curves on plain floats, one component per call. OutBounce
 * returns an offset from the start, while Elastic returns the finished value. Both divide by d, so
 * they rely on Each having dealt with a zero duration.
 */
#include "commons/math/KvLerp.h"

namespace fortsack {

float KvLerp::OutBounce(float c, float t, float d) {
    float u = t / d;
    if (u < 1 / 2.75f)
        return c * (7.5625f * u * u);
    if (u < 2 / 2.75f) {
        // Centring u on the arc puts its lowest point there: 0.75 of c in the middle and 0.25 +
        // 0.75 at either edge, so neighbouring arcs join at c.
        u -= 1.5f / 2.75f;
        return c * (7.5625f * u * u + 0.75f);
    }
    if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        return c * (7.5625f * u * u + 0.9375f);
    }
    u -= 2.625f / 2.75f;
    return c * (7.5625f * u * u + 0.984375f);
}

float KvLerp::Elastic(float a, float b, float t, float m, float p, float d, ElasticForm form) {
    const float c = b - a;
    if (t == 0)
        return a;
    const float u = t / d, v = t / (d * 0.5f);
    if (form == ElasticForm::InOut ? v == 2 : u == 1)
        return b;
    if (p == -1)
        p = form == ElasticForm::InOut ? d * 0.45000002f : d * 0.3f;
    float amplitude = m, phase = 0;
    if (std::abs(c) > m) {
        amplitude = c;
        phase = p / 4;
    } else {
        // Makes amplitude * sin(phase * TwoPi / p) equal c, so the wave joins the far value. The
        // branch above keeps c / m within the range of asin.
        phase = p / TwoPi * std::asin(c / m);
    }
    switch (form) {
    case ElasticForm::In: {
        const float w = u - 1;
        return a - amplitude * std::exp2(10 * w) * std::sin((w * d - phase) * TwoPi / p);
    }
    case ElasticForm::Out:
        return a + c + amplitude * std::exp2(-10 * u) * std::sin((u * d - phase) * TwoPi / p);
    case ElasticForm::InOut: {
        const float w = v - 1;
        if (v < 1)
            return a - 0.5f * amplitude * std::exp2(10 * w) * std::sin((w * d - phase) * TwoPi / p);
        return a + c + 0.5f * amplitude * std::exp2(-10 * w) * std::sin((w * d - phase) * TwoPi / p);
    }
    }
    return b;
}

} // namespace fortsack
