/*
 * Checks the easing functions of KvLerp and the geometry helpers of KvMath and MathUtils against
 * values worked out by hand. The easings are called with start, end, elapsed time and duration,
 * the duration coming last. Much of the weight lies on degenerate input: zero durations, zero
 * vectors, empty intervals, parallel lines and circles that don't move. Exact comparison is used
 * where the expected value comes out exactly, and a tolerance where trigonometry or rounding gets
 * in.
 */
#include "commons/math/KvMath.h"

#include "commons/math/KvLerp.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

TEST(KvLerp, OnlyTheLinearTweenStopsAtTheEnds) {
    EXPECT_EQ(KvLerp::LinearTween(2.f, 4.f, -1.f, 2.f), 2.f);
    EXPECT_EQ(KvLerp::LinearTween(2.f, 4.f, 5.f, 2.f), 4.f);
    EXPECT_EQ(KvLerp::LinearTween(2.f, 4.f, 1.f, 2.f), 3.f);
    // Time isn't held within the duration here: twice the duration squares to 4, well past the end
    // value of 1.
    EXPECT_GT(KvLerp::EaseInQuad(0.f, 1.f, 2.f, 1.f), 1.f);
    EXPECT_LT(KvLerp::EaseOutCubic(0.f, 1.f, -1.f, 1.f), 0.f);
}

TEST(KvLerp, EasingsMeetTheirEnds) {
    using Easing = float (*)(const float&, const float&, float, float);
    // The pointer type selects the float form of each easing, since they also work on vectors and
    // colours.
    const Easing easings[] = {
        KvLerp::EaseInOut,       KvLerp::EaseInQuad,     KvLerp::EaseOutQuad,   KvLerp::EaseInCubic,
        KvLerp::EaseOutCubic,    KvLerp::EaseInOutCubic, KvLerp::EaseInQuart,   KvLerp::EaseOutQuart,
        KvLerp::EaseInOutQuart,  KvLerp::EaseInQuint,    KvLerp::EaseOutQuint,  KvLerp::EaseInOutQuint,
        KvLerp::EaseInSine,      KvLerp::EaseOutSine,    KvLerp::EaseInOutSine, KvLerp::EaseInCirc,
        KvLerp::EaseOutCirc,     KvLerp::EaseInOutCirc,  KvLerp::EaseInBounce,  KvLerp::EaseOutBounce,
        KvLerp::EaseInOutBounce,
    };
    for (const Easing easing : easings) {
        EXPECT_NEAR(easing(3, 7, 0, 2), 3, 1e-3);
        EXPECT_NEAR(easing(3, 7, 2, 2), 7, 1e-3);
        // Dividing by a duration of zero has to be avoided, so the end value is returned whatever
        // the time.
        EXPECT_EQ(easing(3, 7, 1, 0), 7) << "no time to run means arrived, not NaN";
    }
    // Elastic and back easings take extra shape arguments between time and duration, so they don't
    // fit the table above.
    EXPECT_EQ(KvLerp::EaseInElastic(3.f, 7.f, 0.f, 0.f, -1.f, 2.f), 3.f);
    EXPECT_EQ(KvLerp::EaseOutElastic(3.f, 7.f, 2.f, 0.f, -1.f, 2.f), 7.f);
    EXPECT_EQ(KvLerp::EaseInOutElastic(3.f, 7.f, 2.f, 0.f, -1.f, 2.f), 7.f);
    EXPECT_NEAR(KvLerp::EaseOutBack(0.f, 1.f, 1.f, 1.70158f, 1.f), 1, 1e-6);
    EXPECT_GT(KvLerp::EaseOutBack(0.f, 1.f, 0.7f, 1.70158f, 1.f), 1.f) << "overshoots";
}

TEST(KvLerp, InOutBounceTakesTheSecondHalfAtTheMiddle) {
    EXPECT_FLOAT_EQ(KvLerp::EaseInOutBounce(0.f, 10.f, 1.f, 2.f), 5.f);
    // The first half is an in-bounce at double speed and half height. At 0.5 of 2 it mirrors the
    // out-bounce at time 1, subtracts it from the full 10 and halves the result.
    EXPECT_FLOAT_EQ(KvLerp::EaseInOutBounce(0.f, 10.f, 0.5f, 2.f),
                    (10 - KvLerp::EaseOutBounce(0.f, 10.f, 1.f, 2.f)) * 0.5f);
}

TEST(KvLerp, VectorsAndColoursEaseEachComponent) {
    // Half the time squares to a quarter of the way: 10 towards 20 gives 12.5, and -4 towards 4
    // gives -2.
    const Vec3 eased = KvLerp::EaseInQuad(Vec3(0, 10, -4), Vec3(4, 20, 4), 0.5f, 1.f);
    EXPECT_EQ(eased, Vec3(1, 12.5f, -2));
    const Color mixed = KvLerp::LinearTween(Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 1.f, 2.f);
    EXPECT_EQ(mixed, (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ(KvLerp::Vector2Color(KvLerp::Color2Vector(mixed)), mixed);
}

TEST(KvMath, AnglesInDegrees) {
    // Without upIsZero the angle runs counter-clockwise from the x axis, with it clockwise from
    // the y axis. A zero vector counts as pointing straight down. Down is also the seam of the
    // second form: exactly down gives -180, a hair to the right gives 180.
    const struct {
        float dx, dy;
        bool upIsZero;
        float angle;
    } cases[] = {
        {0, 0, false, -90},         {0, 0, true, -180},       {0, -1, true, -180}, {0, 1, false, 90},
        {1, 0, false, 0},           {-1, 0, false, 180},      {1, 0, true, 90},    {0, 1, true, 0},
        {-0.0001f, -1, true, -180}, {0.0001f, -1, true, 180}, {1, -1, false, -45},
    };
    for (const auto& each : cases)
        EXPECT_NEAR(KvMath::GetAngle(each.dx, each.dy, each.upIsZero), each.angle, 0.01f)
            << each.dx << ", " << each.dy << (each.upIsZero ? " up is zero" : "");
    // Indexed by the enum's values, so reordering Direction breaks this table.
    const float directions[] = {90, 180, -90, 0};
    for (int d = 0; d < 4; ++d)
        EXPECT_NEAR(KvMath::Direction2Angle(static_cast<Direction>(d)), directions[d], 1e-4f);
    EXPECT_EQ(KvMath::SubtractDirection(Direction::Up, Direction::Left), Direction::Right);
    EXPECT_EQ(KvMath::OppositeDirection(Direction::Left), Direction::Right);
    // 540 less a full turn is 180, and that end of the range is kept rather than turned into -180.
    EXPECT_EQ(KvMath::FixAngle(540), 180);
}

TEST(KvMath, IntersectionsReportWhetherTheyLieOnTheSecondSegment) {
    // The first pair is treated as an endless line: the crossing at x = 3 is three of its lengths
    // away and still counts. Only the second pair has to contain the point.
    const HitVector outsideB = KvMath::FindIntersection({0, 0}, {1, 0}, {3, -1}, {3, 1});
    EXPECT_TRUE(outsideB.inside);
    EXPECT_FLOAT_EQ(outsideB.time, 3);
    EXPECT_EQ(outsideB.position, Vec2(3, 0));
    EXPECT_FALSE(KvMath::FindIntersection({0, 0}, {1, 0}, {3, 1}, {3, 2}).inside);
    const HitVector parallel = KvMath::FindIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1});
    EXPECT_FALSE(parallel.inside);
    // Parallel lines leave the position at the origin, which could also be a real crossing, so
    // inside has to be read first.
    EXPECT_EQ(parallel.position, Vec2(0, 0));
}

TEST(KvMath, EmptyIntervalsAndStillCirclesGiveNoNaN) {
    // An empty interval counts as completed instead of dividing by its zero length.
    EXPECT_EQ(KvMath::ProgressInIntervall(5, 2, 2), 1);
    EXPECT_EQ(KvMath::ProgressInIntervall(3, 2, 4), 0.5f);
    Circle still(0, 0, 0, 0, 1);
    // The circles overlap, so a collision is reported, but without a velocity there is no path to
    // move along and the position stays.
    KvMath::DynamicCircleStaticCircleCollision(still, Circle(1, 0, 0, 0, 1));
    EXPECT_TRUE(still.didCollide);
    EXPECT_EQ(still.x, 0);
    Circle moving(0, 0, 1, 0, 0.5f);
    KvMath::DynamicCircleStaticCircleCollision(moving, Circle(2, 0, 0, 0, 0.5f));
    EXPECT_TRUE(moving.didCollide);
    // The radii add up to 1 and the other centre is at 2, so the circles just touch with this one
    // at 1.
    EXPECT_FLOAT_EQ(moving.x, 1) << "moved back along its path until it only touches";
}

TEST(KvMath, AreasRotationsAndClosestPoints) {
    // The area is signed: corners listed counter-clockwise give a negative one.
    EXPECT_FLOAT_EQ(KvMath::PolygonArea({{0, 0}, {2, 0}, {2, 2}, {0, 2}}), -4);
    EXPECT_EQ(KvMath::PolygonArea({}), 0);
    const Vec2 turned = KvMath::RotateVector2d({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    // The y component is dropped, even when the angle is zero.
    EXPECT_EQ(KvMath::RotateVectorY({1, 5, 0}, 0).y, 0);
    EXPECT_EQ(KvMath::ClosestPointonLine(0, 0, 4, 0, 2, 3), Vec2(2, 0));
    // With both ends equal there is no line to project onto, and the queried point itself comes
    // back.
    EXPECT_EQ(KvMath::ClosestPointonLine(1, 1, 1, 1, 2, 3), Vec2(2, 3));
    const Vec2 pivoted = MathUtils::RotateAround({2, 1}, 180, {1, 1});
    EXPECT_NEAR(pivoted.x, 0, 1e-6f);
    EXPECT_NEAR(pivoted.y, 1, 1e-6f);
    EXPECT_EQ(KvMath::GetAxisValue({1, 2, 3}, KvMath::Axis::Z), 3);
}

} // namespace
} // namespace fortsack
