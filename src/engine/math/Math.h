#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// Space is left-handed: seen along +z, x points right and y up. Angles are in degrees unless named otherwise.

namespace fortsack {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// -1 for negative values, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// The point `t` of the way from one value to another; `t` may lie outside 0 to 1.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Like `Mix`, with `t` clamped to 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Where a value lies between two others, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The value wrapped into 0 to `length`.
inline float Wrap(float value, float length) {
    return value - std::floor(value / length) * length;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

template <int N>
float Length(const glm::vec<N, float>& vector) {
    return glm::length(vector);
}

template <int N>
float LengthSquared(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The vector at length 1; zero stays zero.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float maxStep) {
    const float distance = glm::length(to - from);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The counter-clockwise turn from one direction to another, from -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

/// A rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

/// The angles that `Euler` turns into this rotation, each from 0 to 360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points +z along `forward` and +y towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up);

Quat Inverse(const Quat& rotation);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

} // namespace fortsack
