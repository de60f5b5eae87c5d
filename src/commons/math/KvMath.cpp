/*
 * Does plane geometry for directions, angles, rotations and collisions, with no state of its own.
 * Angles pass through FixAngle to stay within half a turn either way. The collision code builds up
 * in layers: BallCollidePole flattens a ball and a pole to circles, the circle test finds the
 * nearest point on the line of travel with ClosestPointonLine, and the corrected position is
 * written back into the caller's object.
 */
#include "commons/math/KvMath.h"

namespace fortsack {

namespace {

constexpr float RadiansPerDegree = 3.1415927f / 180;

} // namespace

Direction KvMath::OppositeDirection(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

Direction KvMath::AddDirection(Direction dir1, Direction dir2) {
    return static_cast<Direction>((static_cast<int>(dir1) + static_cast<int>(dir2)) % 4);
}

Direction KvMath::SubtractDirection(Direction dir1, Direction dir2) {
    // Adding 4 first keeps the left side of % from going negative: Up minus Left is (0 + 4 - 3) %
    // 4 = 1, Right.
    return static_cast<Direction>((static_cast<int>(dir1) + 4 - static_cast<int>(dir2)) % 4);
}

float KvMath::GetAxisValue(Vec3 vector, Axis axis) {
    switch (axis) {
    case Axis::X: return vector.x;
    case Axis::Y: return vector.y;
    case Axis::Z: return vector.z;
    }
    return 0;
}

// The division loses the quadrant, and the additions below restore it. For dx = -1, dy = -1, atan
// gives 45, adding 180 makes 225, and FixAngle returns -135. A dx of 0 is handled apart to avoid
// the division; there a dy of 0 counts as pointing down.
float KvMath::GetAngle(float dx, float dy, bool upIsZero) {
    if (dx == 0) {
        if (upIsZero)
            return dy > 0 ? 0.f : -180.f;
        return dy > 0 ? 90.f : -90.f;
    }
    float angle = std::atan(dy / dx) * 57.29578f;
    if (dx < 0)
        angle += 180;
    if (dy < 0 && dx >= 0)
        angle += 360;
    if (upIsZero)
        angle = 90 - angle;
    return FixAngle(angle);
}

// Both 180 and -180 are left as they are, so one heading can come back in two forms; compare
// results with that in mind.
float KvMath::FixAngle(float angle) {
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    return angle;
}

float KvMath::ProgressInIntervall(float value, float min, float max) {
    // An empty interval has been crossed the moment it begins.
    if (max == min)
        return 1;
    // A reversed interval works too, as both differences change sign: 5 from 10 to 0 is -5 / -10 =
    // 0.5.
    return Clamp01((value - min) / (max - min));
}

Vec2 KvMath::RotateVector2d(Vec2 vector, float degrees) {
    const float r = degrees * RadiansPerDegree;
    const float c = std::cos(r), s = std::sin(r);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

// Positive degrees turn +x towards +z.
Vec3 KvMath::RotateVectorY(Vec3 vector, float degrees) {
    const float r = degrees * RadiansPerDegree;
    const float c = std::cos(r), s = std::sin(r);
    return {vector.x * c - vector.z * s, 0, vector.x * s + vector.z * c};
}

Vec2 KvMath::Perpendicular(Vec2 vector) {
    // Not quite 0, so that the result matches RotateVector2d at 90 degrees: (1, 0) gives an x of
    // about -4.4e-8 and not 0.
    constexpr float QuarterCos = -4.371139e-8f;
    return {vector.x * QuarterCos - vector.y, vector.x + vector.y * QuarterCos};
}

// The normal may have any non-zero length. A move of (1, -1) against (0, 2) uses n = (0, 1) and
// gives (1, 1).
Vec2 KvMath::ReflectVector2(Vec2 move, Vec2 normal) {
    const Vec2 n = Normalized(normal);
    return move - 2 * glm::dot(move, n) * n;
}

HitVector KvMath::FindIntersection(Vec2 b1, Vec2 b2, Vec2 w1, Vec2 w2) {
    HitVector hit;
    const Vec2 dB = b2 - b1, dW = w2 - w1;
    const float den = dB.x * dW.y - dB.y * dW.x;
    // Parallel or coinciding lines have no single meeting point, so the default hit comes back
    // with inside false.
    if (den == 0)
        return hit;
    const float u = (dB.x * (b1.y - w1.y) - dB.y * (b1.x - w1.x)) / den;
    const float t = ((b1.y - w1.y) * dW.x - (b1.x - w1.x) * dW.y) / den;
    hit.time = t;
    hit.position = w1 + dW * u;
    // Only the second segment is tested. The time along b1 to b2 is not limited, so a caller that
    // wants a hit within that stretch must also check that time lies from 0 to 1.
    hit.inside = u >= 0 && u <= 1;
    return hit;
}

float KvMath::PolygonArea(const std::vector<Vec2>& points) {
    float sum = 0;
    // Here j trails i and starts at the last point, which closes the outline. With no points the
    // subtraction wraps round, but the loop never runs. With y up, counter-clockwise outlines give
    // a negative area.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        sum += (points[j].x + points[i].x) * (points[j].y - points[i].y);
    return sum * 0.5f;
}

Vec2 KvMath::ClosestPointonLine(float lx1, float ly1, float lx2, float ly2, float x0, float y0) {
    const float a = ly2 - ly1, b = lx1 - lx2;
    const float det = a * a + b * b;
    // Ends this close together define no usable line, so the queried point itself is returned.
    if (std::abs(det) <= 0.00001f)
        return {x0, y0};
    // The line is a * x + b * y = c1, and c2 belongs to its perpendicular through (x0, y0); the
    // result is where the two cross. It may lie beyond either end.
    const float c1 = a * lx1 + b * ly1, c2 = -b * x0 + a * y0;
    return {(a * c1 - b * c2) / det, (a * c2 + b * c1) / det};
}

Circle& KvMath::DynamicCircleStaticCircleCollision(Circle& c1, const Circle& c2) {
    const float length = std::sqrt(c1.vx * c1.vx + c1.vy * c1.vy);
    // Without a velocity there is no way back to move along; dividing by it would give NaN.
    if (length == 0) {
        const float dx = c2.x - c1.x, dy = c2.y - c1.y, r = c1.radius + c2.radius;
        // The flag is only ever raised, here and below, so a caller reusing a circle must clear
        // it. Touching counts as a collision.
        c1.didCollide = c1.didCollide || dx * dx + dy * dy <= r * r;
        return c1;
    }
    const Vec2 p = ClosestPointonLine(c1.x, c1.y, c1.x + c1.vx, c1.y + c1.vy, c2.x, c2.y);
    const float distSq = (c2.x - p.x) * (c2.x - p.x) + (c2.y - p.y) * (c2.y - p.y);
    const float r = c1.radius + c2.radius;
    if (distSq <= r * r) {
        // Half the chord that the line of travel cuts through a circle of the summed radii. With
        // both radii 1 and a line through c2's centre, c1 is placed 2 before that centre.
        const float back = std::sqrt(r * r - distSq);
        c1.x = p.x - back * c1.vx / length;
        c1.y = p.y - back * c1.vy / length;
        c1.didCollide = true;
    }
    return c1;
}

PosDir& KvMath::BallCollidePole(PosDir& posDir, float ballRadius, const PolePos& polePos) {
    const bool upright = polePos.axis == Vec3(0, 1, 0);
    Vec3& p = posDir.pos;
    const Vec3& d = posDir.dir;
    const Vec3& pole = polePos.pos;
    // An axis other than exactly (0, 1, 0) is treated as a pole lying along x, so the test moves
    // to the z-y plane. The coordinate along the pole stays untouched.
    Circle ball = upright ? Circle(p.x, p.z, d.x, d.z, ballRadius) : Circle(p.z, p.y, d.z, d.y, ballRadius);
    const Circle post =
        upright ? Circle(pole.x, pole.z, 0, 0, polePos.radius) : Circle(pole.z, pole.y, 0, 0, polePos.radius);
    DynamicCircleStaticCircleCollision(ball, post);
    if (upright) {
        p.x = ball.x;
        p.z = ball.y;
    } else {
        p.z = ball.x;
        p.y = ball.y;
    }
    // The circle is new on each call, so this replaces the flag of an earlier call instead of
    // adding to it.
    posDir.didCollide = ball.didCollide;
    return posDir;
}

Vec2 MathUtils::RotateAround(Vec2 point, float degrees, Vec2 pivot) {
    const float r = degrees * 0.017453292f;
    const float s = std::sin(r), c = std::cos(r);
    // The rotation works about the origin, so the pivot is taken off first and added back after:
    // (2, 1) about (1, 1) by 90 degrees gives (1, 2).
    const Vec2 delta = point - pivot;
    return {pivot.x + (delta.x * c - delta.y * s), pivot.y + (delta.x * s + delta.y * c)};
}

} // namespace fortsack
