/*
 * Checks interpolation chains, which are built segment by segment and then read at a time, along
 * with the easing curves they use. Between opens a segment, In sets its duration, and ease, delay
 * and extra loops refine it before At reads the value; the last argument of At chooses whether
 * time wraps round the whole chain. Chains of one value type share a single storage, so a chain
 * has to be read before the next of its type is built. To prove that rebuilding costs no memory,
 * the global allocation operators are replaced for the whole test program.
 */
#include "commons/interpolation/Interpolate.h"

#include "engine/core/EnumNames.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the allocations of the whole test program, so that a test can tell that a stretch of code made none.
namespace {
// Atomic because allocations may come from several threads. It is initialised at compile time, so
// allocations made while other statics are being set up are counted too.
std::atomic<long> allocations = 0;
}

// Every plain form is replaced, so that each allocation is counted and freed the way it was made.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here, so at least one
    // byte is requested.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single form, which does the counting, so an array counts once.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // This form reports failure by returning null, where the one above throws.
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The size isn't needed, since free knows the block. Without the sized forms a block from malloc
// could reach another deallocator.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace fortsack {
namespace {

TEST(Interpolate, ALinearSegmentRunsFromSourceToTargetAndStays) {
    const struct {
        float time;
        float value;
    } cases[] = {{0, 0}, {0.5f, 5}, {1, 10}, {7, 10}, {-3, 0}};
    // Times outside the segment are held at its ends: 7 gives 10 and -3 gives 0.
    for (const auto& each : cases)
        EXPECT_FLOAT_EQ(Interpolate::Between(0.f, 10.f).In(1).At(each.time, false), each.value) << each.time;
}

TEST(Interpolate, ExtraLoopsRepeatReverseOrRewind) {
    const float f = EasingUtility::Evaluate01(Ease::EaseOutQuad, 0.25f);
    // One extra loop makes two passes of a second each, so 1.25 is a quarter into the second pass
    // and 2.5 lies past the end.
    const auto at = [](LoopMode mode, float time) {
        return Interpolate::Between(0.f, 10.f)
            .In(1)
            .WithEase(Ease::EaseOutQuad)
            .WithExtraLoops(1, mode)
            .At(time, false);
    };
    EXPECT_FLOAT_EQ(at(LoopMode::Reverse, 0.25f), 10 * f);
    // Reverse eases the way back afresh. With f = 0.4375 the value has come down by 4.375, to
    // 5.625.
    EXPECT_FLOAT_EQ(at(LoopMode::Reverse, 1.25f), 10 - 10 * f);
    EXPECT_FLOAT_EQ(at(LoopMode::Reverse, 2.5f), 0) << "an even number of passes back ends at the source";
    EXPECT_FLOAT_EQ(at(LoopMode::Repeat, 1.25f), 10 * f);
    EXPECT_FLOAT_EQ(at(LoopMode::Repeat, 2.5f), 10);
    // Rewind plays the first pass backwards, so a quarter into the way back it reads the curve at
    // 0.75, which gives 9.375. That differs from the 5.625 of Reverse.
    EXPECT_FLOAT_EQ(at(LoopMode::Rewind, 1.25f), 10 * EasingUtility::Evaluate01(Ease::EaseOutQuad, 0.75f))
        << "the second pass at p mirrors the first at 1 - p";
    EXPECT_FLOAT_EQ(at(LoopMode::Rewind, 2.5f), 0);
}

TEST(Interpolate, AChainHandsTimeOnFromSegmentToSegment) {
    const auto chain = [](float time, bool wrap) {
        // The first segment lasts 1 s and the second 0.5 + 1.5 s, 3 s in all. At 2.25 the second
        // has run 0.75 of its 1.5 s, halfway from 1 to 3.
        return Interpolate::Between(0.f, 1.f).In(1).Between(1.f, 3.f).In(1.5f).WithDelay(0.5f).At(time, wrap);
    };
    EXPECT_FLOAT_EQ(chain(0.5f, false), 0.5f);
    EXPECT_FLOAT_EQ(chain(1.25f, false), 1) << "the second keeps its source through its delay";
    EXPECT_FLOAT_EQ(chain(2.25f, false), 2);
    EXPECT_FLOAT_EQ(chain(9, false), 3);
    EXPECT_FLOAT_EQ(chain(3.5f, true), 0.5f) << "wrapped round totals of 1 and 2";
    EXPECT_FLOAT_EQ(chain(3 + 2.25f, true), 2);
}

TEST(Interpolate, OvershootingCurvesPassThroughAndElasticEndsAreExact) {
    EXPECT_GT(Interpolate::Between(0.f, 1.f).In(1).WithEase(Ease::EaseOutBack).At(0.6f, false), 1.f);
    // Compared exactly, because the ends have to be the given values and not the nearly equal
    // result of a formula.
    EXPECT_EQ(EasingUtility::EaseInElastic(2, 5, 0), 2);
    EXPECT_EQ(EasingUtility::EaseInElastic(2, 5, 1), 5);
    // The values run from 0 to 31, so 32 is the first one without a curve.
    EXPECT_THROW(EasingUtility::Get(static_cast<Ease>(32)), std::out_of_range);
}

TEST(Interpolate, EveryCurveRunsFromStartToEnd) {
    for (int ease = 0; ease < 32; ++ease) {
        const auto curve = EasingUtility::Get(static_cast<Ease>(ease));
        const float tolerance = static_cast<Ease>(ease) == Ease::EaseInExpo ||
                                        static_cast<Ease>(ease) == Ease::EaseOutExpo ||
                                        static_cast<Ease>(ease) == Ease::EaseInOutExpo
                                    ? 2e-3f
                                    : 1e-5f;
        // The tolerance is a share of the distance, here 4 from start to end, so the exponential
        // curves may miss by 0.008 and the others by 0.00004.
        EXPECT_NEAR(curve(2, 6, 0), 2, 4 * tolerance) << EnumName(static_cast<Ease>(ease));
        EXPECT_NEAR(curve(2, 6, 1), 6, 4 * tolerance) << EnumName(static_cast<Ease>(ease));
    }
}

TEST(Interpolate, EachKindOfValueHasOneChainThatTheNextOneOverwrites) {
    // A handle onto the one chain for floats, not a copy. Building from 5 to 6 changes what it
    // reads, so halfway it gives 5.5.
    IAt<float> first = Interpolate::Between(0.f, 1.f).In(1);
    Interpolate::Between(5.f, 6.f).In(1);
    EXPECT_FLOAT_EQ(first.At(0.5f, false), 5.5f);
    const Vec3 moved = Interpolate::Between(Vec3(0), Vec3(2, 4, 6)).In(2).At(1, false);
    EXPECT_EQ(moved, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(Interpolate::Between(0.f, 1.f).In(1).At(0.5f, false), 0.5f) << "floats are not disturbed";
}

TEST(Interpolate, ABuiltChainIsRebuiltAndReadWithoutAllocating) {
    const auto pop = [](float time) {
        return Interpolate::Between(1.f, 1.3f)
            .In(0.2f)
            .WithEase(Ease::EaseOutBack)
            .Between(1.3f, 1.f)
            .In(0.3f)
            .WithExtraLoops(2, LoopMode::Rewind)
            .Between(1.f, 0.f)
            .In(1)
            .WithDelay(0.1f)
            .At(time, true);
    };
    // The first build may allocate the chain's storage, so it runs before the count is taken.
    pop(0);
    const long before = allocations;
    float sum = 0;
    for (int frame = 0; frame < 200; ++frame)
        sum += pop(static_cast<float>(frame) / 60);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GT(sum, 0);
    // Shows that the counter works at all; otherwise a count of zero above would prove nothing.
    const auto counted = std::make_unique<int>();
    EXPECT_EQ(allocations - before, 1) << "the count sees allocations";
}

TEST(Interpolate, ByteColoursTruncateAndWrap) {
    const Color32 from{0, 250, 10, 255}, to{255, 255, 0, 0};
    // Halfway from 0 to 255 is 127.5, cut to 127, and from 250 to 255 it is 252.5, cut to 252.
    EXPECT_EQ(Interpolate::Between(from, to).In(1).At(0.5f, false), (Color32{127, 252, 5, 127}));
    // Shares above 1 come from overshooting curves. 250 + 5 × 1.1 = 255.5 still fits a byte, while
    // 1.2 gives 256.
    EXPECT_EQ(Interpolation<Color32>::Mix(from, to, 1.1f).g, 255);
    EXPECT_EQ(Interpolation<Color32>::Mix(from, to, 1.2f).g, 0) << "256 wraps to 0";
    const Quat half = Interpolate::Between(Quat(1, 0, 0, 0), Euler(0, 0, 90)).In(1).At(0.5f, false);
    EXPECT_NEAR(EulerAngles(half).z, 45, 1e-3f);
}

} // namespace
} // namespace fortsack
