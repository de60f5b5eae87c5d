#pragma once

#include "engine/math/Math.h"

#include <array>
#include <vector>

namespace fortsack {

/// Quarter turns on the ground plane, clockwise from up.
enum class Direction { Up, Right, Down, Left };

/// Where a segment meets another.
struct HitVector {
    /// The point lies on the second segment.
    bool inside = false;
    /// Along the first segment, as a fraction of it.
    float time = 0;
    Vec2 position{0, 0};
};

/// A circle moving with a velocity.
struct Circle {
    Circle(float x, float y, float vx, float vy, float radius) : x(x), y(y), vx(vx), vy(vy), radius(radius) {}

    float x, y, vx, vy, radius;
    bool didCollide = false;
};

/// A ball's position and movement.
struct PosDir {
    PosDir(Vec3 pos, Vec3 dir) : pos(pos), dir(dir) {}

    Vec3 pos, dir;
    bool didCollide = false;
};

/// A standing pole; its height plays no part.
struct PolePos {
    PolePos(Vec3 pos, Vec3 axis, float height, float radius)
        : pos(pos), axis(axis), height(height), radius(radius) {}

    Vec3 pos, axis;
    float height, radius;
};

/// Angles in degrees, directions, rotations and intersections, in single precision.
class KvMath {
public:
    static constexpr float PI180 = 0.017453292f;
    /// The vector of each `Direction`, on the ground plane x-z.
    static constexpr std::array<Vec3, 4> dirList = {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1),
                                                    Vec3(-1, 0, 0)};

    static Direction OppositeDirection(Direction direction);
    static Direction AddDirection(Direction dir1, Direction dir2);
    static Direction SubtractDirection(Direction dir1, Direction dir2);
    static Vec3 Direction2Vector(Direction direction) { return dirList[static_cast<int>(direction)]; }
    /// Up 90, Right 180, Down -90, Left 0.
    static float Direction2Angle(Direction direction) { return GetAngleY(Direction2Vector(direction)); }

    /// An axis of a vector; kept within the class, as the rotators have an axis of their own.
    enum class Axis { X, Y, Z };
    /// 0 for an axis outside x, y and z.
    static float GetAxisValue(Vec3 vector, Axis axis);
    /// Counter-clockwise from +x, or with `upIsZero` clockwise from +y; from -180 to 180.
    static float GetAngle(float dx, float dy, bool upIsZero);
    /// From -180 to 180.
    static float FixAngle(float angle);
    static float GetAngleY(Vec3 vector) { return FixAngle(180 - GetAngle(vector.x, vector.z, false)); }
    /// Where the value lies from min to max, held to 0 to 1; 1 when the interval is empty.
    static float ProgressInIntervall(float value, float min, float max);

    static Vec2 RotateVector2d(Vec2 vector, float degrees);
    /// Turns on the x-z plane; y of the result is 0.
    static Vec3 RotateVectorY(Vec3 vector, float degrees);
    /// A quarter turn counter-clockwise, as the general rotation rounds it.
    static Vec2 Perpendicular(Vec2 vector);
    static Vec2 ReflectVector2(Vec2 move, Vec2 normal);

    static float Sin(float degrees) { return std::sin(degrees * PI180); }
    static float Cos(float degrees) { return std::cos(degrees * PI180); }
    static float Tan(float degrees) { return std::tan(degrees * PI180); }

    /// Where the line through b1 and b2 meets segment w1 to w2.
    static HitVector FindIntersection(Vec2 b1, Vec2 b2, Vec2 w1, Vec2 w2);
    /// Signed; 0 for no points.
    static float PolygonArea(const std::vector<Vec2>& points);
    /// The point of the line through (lx1, ly1) and (lx2, ly2) nearest (x0, y0).
    static Vec2 ClosestPointonLine(float lx1, float ly1, float lx2, float ly2, float x0, float y0);
    /// Moves c1 back along its velocity until it only touches c2, and returns it.
    static Circle& DynamicCircleStaticCircleCollision(Circle& c1, const Circle& c2);
    static PosDir& BallCollidePole(PosDir& posDir, float ballRadius, const PolePos& polePos);
};

/// Turns a point about a pivot.
class MathUtils {
public:
    static Vec2 RotateAround(Vec2 point, float degrees, Vec2 pivot);
};

} // namespace fortsack
