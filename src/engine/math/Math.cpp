/*
 * Builds rotations, rotation queries and transform matrices on top of glm, and reads colours from
 * text. Degrees come in and go out; radians live only between a conversion and the trigonometric
 * or glm call beside it. Directions and axes are normalized here, so callers may pass other
 * lengths, while quaternions are expected at unit length.
 */
#include "engine/math/Math.h"

#include "engine/math/Color.h"

#include <glm/gtc/quaternion.hpp>

#include <charconv>

namespace fortsack {

float SignedAngle(Vec2 from, Vec2 to) {
    const Vec2 a = Normalized(from), b = Normalized(to);
    // Normalized returns an exact zero for vectors too short to have a direction, so this exact
    // comparison catches them.
    if (a == Vec2(0) || b == Vec2(0))
        return 0;
    return Degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(const Quat& q) {
    // The inverse of Euler's y-x-z order, read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(q);
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX), y, z;
    // Near x = ±90 degrees, y and z turn about the same axis and only their combination is known:
    // z becomes 0 and y carries the whole turn.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    const auto positive = [](float radians) { return Wrap(Degrees(radians), 360); };
    return {positive(x), positive(y), positive(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    Vec3 right = glm::cross(up, forward);
    // An `up` that is zero or parallel to `forward` gives no right vector, so another axis stands
    // in.
    if (LengthSquared(right) < 1e-10f)
        right = glm::cross(std::abs(forward.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), forward);
    right = Normalized(right);
    const Vec3 newUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, newUp, forward));
}

Quat Inverse(const Quat& rotation) {
    return glm::inverse(rotation);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from taking
    // acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.f);
    const float angle = Degrees(2 * std::acos(dot));
    if (angle <= maxDegrees || angle < 1e-4f)
        return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1);
    return m;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (text.size() == 7)
        return Hex(value);
    // "#FF000080" splits into 0xFF0000 and 0x80, an alpha of 128 / 255.
    return Hex(value >> 8).WithAlpha((value & 255) / 255.f);
}

} // namespace fortsack
