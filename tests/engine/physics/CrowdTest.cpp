#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsFixtures.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

namespace fortsack {
namespace {

using namespace testing;

constexpr float UnitRadius = 0.15f;
constexpr float ChannelHalfWidth = 0.8f;
constexpr float TrackHalfWidth = 3;
constexpr float SandStart = 12, SandEnd = 30;
constexpr float CellSize = 0.5f;

/// A track walled at both sides, whose sand leaves only a channel down the middle from `SandStart` on. The
/// sand is a grid of separate square cells, as the game lays it.
void LayTrack() {
    Wall("left", {-TrackHalfWidth - 0.5f, 15}, {1, 40});
    Wall("right", {TrackHalfWidth + 0.5f, 15}, {1, 40});
    for (float y = SandStart; y < SandEnd; y += CellSize)
        for (float x = ChannelHalfWidth; x < TrackHalfWidth; x += CellSize)
            for (float side : {-1.f, 1.f}) {
                const float inner = side * x, outer = side * (x + CellSize);
                Node& cell = Node::Create("cell");
                cell.Add<PolygonCollider>().SetPath(
                    0, {{inner, y}, {outer, y}, {outer, y + CellSize}, {inner, y + CellSize}});
            }
}

/// Units packed shoulder to shoulder below the channel, each pushed up the track by a constant force.
std::vector<Rigidbody*> PackCrowd(int count) {
    std::vector<Rigidbody*> crowd;
    const int perRow = static_cast<int>((2 * TrackHalfWidth) / (2 * UnitRadius)) - 1;
    for (int i = 0; i < count; ++i) {
        const Vec2 at{-TrackHalfWidth + 2 * UnitRadius * static_cast<float>(i % perRow + 1),
                      SandStart - 1 - 2 * UnitRadius * static_cast<float>(i / perRow)};
        Node& unit = Ball("unit", at, UnitRadius);
        Rigidbody& body = unit.Get<Rigidbody>();
        body.SetLinearDrag(2);
        body.SetFreezeRotation(true);
        unit.Add<ConstantForce>().force = {0, 8};
        crowd.push_back(&body);
    }
    return crowd;
}

class Crowd : public ::testing::TestWithParam<float> {};

TEST_P(Crowd, PackedCrowdGoesThroughTheChannelWithoutTunnelling) {
    const float step = GetParam();
    Time::SetFixedDelta(step);
    LayTrack();
    const std::vector<Rigidbody*> crowd = PackCrowd(300);
    int through = 0;
    for (int frame = 0; frame * step < 12; ++frame) {
        Engine::RunFrame(step);
        for (const Rigidbody* body : crowd) {
            const Vec2 p = body->Position();
            ASSERT_LT(std::abs(p.x), TrackHalfWidth) << "left the track at step " << frame;
            if (p.y > SandStart + UnitRadius && p.y < SandEnd - UnitRadius) {
                ASSERT_LT(std::abs(p.x), ChannelHalfWidth) << "went into the sand at step " << frame;
            }
        }
    }
    for (const Rigidbody* body : crowd)
        through += body->Position().y > SandStart;
    // The crowd flows rather than jamming at the mouth: 128 and 186 units are through with these steps.
    EXPECT_GT(through, 100);
    EXPECT_EQ(Faults::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(FixedSteps, Crowd, ::testing::Values(0.02f, 0.03f));

TEST(Crowd, AUnitSlidesAlongTheSandWithoutCatchingOnTheSeams) {
    LayTrack();
    Rigidbody& unit = *PackCrowd(1).front();
    unit.SetPosition({ChannelHalfWidth - UnitRadius, SandStart + 0.1f});
    unit.GetNode().Get<ConstantForce>().force = {3, 8}; // Leaning into the right side of the channel.
    float fastest = 0;
    for (int i = 0; i < 150; ++i) {
        Physics::Step(0.02f);
        const float speed = unit.Velocity().y;
        if (i > 50) { // Up to speed by then.
            EXPECT_GT(speed, 0.97f * fastest) << "caught at y " << unit.Position().y;
        }
        fastest = std::max(fastest, speed);
        EXPECT_LT(unit.Position().x, ChannelHalfWidth - UnitRadius + 0.02f);
    }
    EXPECT_GT(unit.Position().y, SandStart + 6 * CellSize);
}

TEST(Crowd, ACrowdPoursUpASlantingChannel) {
    // Sand across the track but for a channel 1.2 wide that leans 40 degrees from the track's axis: the
    // crowd, each unit pushed straight up, must slide along its upper wall and pour through, not creep.
    constexpr float Lean = 40 * 3.14159265f / 180;
    constexpr float HalfWidth = 0.6f, Length = 3.5f;
    const Vec2 along{std::sin(Lean), std::cos(Lean)};
    const Vec2 across{along.y, -along.x};
    const Vec2 mouth{0, SandStart};
    const auto block = [](std::vector<Vec2> path) {
        Node::Create("sand").Add<PolygonCollider>().SetPath(0, path);
    };
    Wall("left", {-TrackHalfWidth - 0.5f, 15}, {1, 40});
    Wall("right", {TrackHalfWidth + 0.5f, 15}, {1, 40});
    const Vec2 lower = mouth - HalfWidth * across, upper = mouth + HalfWidth * across;
    const Vec2 lowerEnd = lower + Length * along, upperEnd = upper + Length * along;
    block({{-TrackHalfWidth, SandStart}, lower, lowerEnd, {-TrackHalfWidth, lowerEnd.y}});
    block({{-TrackHalfWidth, lowerEnd.y},
           lowerEnd,
           {lowerEnd.x, SandStart + 10},
           {-TrackHalfWidth, SandStart + 10}});
    block({upper, {TrackHalfWidth, upper.y}, {TrackHalfWidth, upperEnd.y}, upperEnd});
    const std::vector<Rigidbody*> crowd = PackCrowd(40);
    for (int i = 0; i < 500; ++i)
        Physics::Step(0.02f);
    int through = 0;
    for (const Rigidbody* body : crowd)
        through += body->Position().y > upperEnd.y;
    // 24 of the 40 are through without grip, 6 with the old grip of 0.4.
    EXPECT_GT(through, 18) << "the crowd crept along the channel";
}

/// Runs a crowd in a process of its own, from a fresh world, and returns a hash of where every unit ends.
std::uint64_t CrowdInFreshProcess() {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        LayTrack();
        const std::vector<Rigidbody*> crowd = PackCrowd(200);
        for (int i = 0; i < 150; ++i)
            Physics::Step(0.02f);
        std::uint64_t hash = 1469598103934665603u;
        for (const Rigidbody* body : crowd)
            for (float value : {body->Position().x, body->Position().y, body->Velocity().x}) {
                std::uint32_t bits;
                std::memcpy(&bits, &value, sizeof bits);
                hash = (hash ^ bits) * 1099511628211u;
            }
        [[maybe_unused]] const auto written = write(channel[1], &hash, sizeof hash);
        _exit(0);
    }
    std::uint64_t hash = 0;
    EXPECT_EQ(read(channel[0], &hash, sizeof hash), static_cast<ssize_t>(sizeof hash));
    waitpid(child, nullptr, 0);
    close(channel[0]);
    close(channel[1]);
    return hash;
}

TEST(Crowd, TheSameStartGivesTheSameCrowdToTheBit) {
    const std::uint64_t first = CrowdInFreshProcess();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(CrowdInFreshProcess(), first);
}

TEST(Crowd, StepTimeGrowsAboutLinearly) {
    LayTrack();
    double perStep[3] = {};
    int counts[3] = {100, 300, 1000};
    std::vector<Rigidbody*> crowd;
    for (int n = 0; n < 3; ++n) {
        const std::vector<Rigidbody*> more = PackCrowd(counts[n] - static_cast<int>(crowd.size()));
        crowd.insert(crowd.end(), more.begin(), more.end());
        for (int i = 0; i < 25; ++i) // Let the crowd pack against the sand first.
            Physics::Step(0.02f);
        // The quickest of a few runs, so that other work on the machine doesn't count against the world.
        constexpr int Steps = 30, Runs = 4;
        perStep[n] = std::numeric_limits<double>::max();
        for (int run = 0; run < Runs; ++run) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < Steps; ++i)
                Physics::Step(0.02f);
            perStep[n] = std::min(
                perStep[n],
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                    Steps);
        }
        std::printf("%d units: %.3f ms a step\n", counts[n], perStep[n]);
    }
    // Generous bounds, so that only a real slowdown fails on a busy machine.
    EXPECT_LT(perStep[1], 8.0);
    EXPECT_LT(perStep[2], 25.0);
}

} // namespace
} // namespace fortsack
