#include "app/KvGameGlobals.h"
#include "commons/random/KvRandom.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/WorldText.h"
#include "framework/LogCapture.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/gates/GrowthBehaviours.h"
#include "gameplay/crowd/gates/GrowthEffector.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace fortsack {
namespace {

using testing::RunFrames;

class Gates : public testing::UnitWorld {
protected:
    /// A gate of the game's own template across the track at that height.
    GrowthEffector& Gate(float y, GrowthOperation operation, int value, bool random = false) {
        const std::string path = fmt::format("Test/Gate{}", ++_gates);
        Content::AddFile(path + ".json",
                         fmt::format(R"({{"extends": "Level/Gates/Gate", "with": {{"width": 6, "half": 3,
                                        "operation": "{}", "value": {}, "random": {}}}}})",
                                     operation == GrowthOperation::Multiply ? "Multiply" : "Subtract", value,
                                     random ? "true" : "false"));
        Node& node = Content::LoadTemplate(path).Clone(nullptr, {0, y, 0});
        return node.Get<GrowthEffector>();
    }

    /// Good units in a block below the gate, far enough from where they were born to be multiplied.
    void Crowd(int count, float y) {
        for (int i = 0; i < count; ++i) {
            GuyController& guy = Good({-1.8f + 0.45f * static_cast<float>(i % 9), y - 0.45f * (i / 9), 0});
            guy.birthPosition.y -= 10;
        }
    }

    static std::string Label(const GrowthEffector& gate) {
        return gate.CurrentBehaviour()->GetNode().FindChild("Label")->Get<WorldText>().GetText();
    }

    float FastestGood() const {
        float fastest = 0;
        for (const auto& guy : level->goodGuys)
            if (guy)
                fastest = std::max(fastest, Length(guy->GetRigidbody()->Velocity()));
        return fastest;
    }

private:
    static inline int _gates = 0;
};

// Each case runs at one of the fixed steps the game may use: a multiplied crowd must pour on, not burst.
class MultiplyGate : public Gates, public ::testing::WithParamInterface<float> {};

TEST_P(MultiplyGate, TurnsEachPassingUnitIntoItsNumberAndTheCrowdStaysTogether) {
    Time::SetFixedDelta(GetParam());
    GrowthEffector& gate = Gate(2, GrowthOperation::Multiply, 3);
    Crowd(10, 0);
    float fastest = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        RunFrames(1);
        fastest = std::max(fastest, FastestGood());
    }
    EXPECT_EQ(level->goodGuys.size(), 30u) << "copies pass the gate without multiplying again";
    EXPECT_EQ(Label(gate), "x3");
    // Running units settle near 2.5 units a second; a burst of overlapping copies would fling them faster.
    EXPECT_LT(fastest, 6.f);
    float lowest = 1e9f, highest = -1e9f, widest = 0;
    for (const auto& guy : level->goodGuys) {
        const Vec3 at = guy->GetNode().Position();
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        widest = std::max(widest, std::abs(at.x));
    }
    EXPECT_LT(highest - lowest, 6.f) << "the crowd stays one body";
    EXPECT_LT(widest, 5.f);
}

INSTANTIATE_TEST_SUITE_P(FixedSteps, MultiplyGate, ::testing::Values(0.02f, 0.03f));

TEST_F(Gates, AUnitBornJustBeforeTheGateIsNotMultiplied) {
    testing::LogCapture log;
    Gate(1, GrowthOperation::Multiply, 4);
    Good({0, 0, 0});
    RunFrames(90);
    EXPECT_EQ(level->goodGuys.size(), 1u);
    EXPECT_THAT(log.lines, ::testing::Contains(::testing::HasSubstr(
                               "Failsafe - Do not spawn guy because his has only moved")));
}

TEST_F(Gates, OnlyAGatePastTheCheckpointHeightMarksItsCheckpoint) {
    GrowthEffector& low = Gate(3, GrowthOperation::Multiply, 2);
    GrowthEffector& high = Gate(7, GrowthOperation::Multiply, 2);
    for (GrowthEffector* gate : {&low, &high})
        Good({0, gate->GetNode().Position().y - 0.5f, 0}).birthPosition.y -= 10;
    RunFrames(40);
    EXPECT_FALSE(static_cast<GrowthMultiplier&>(*low.CurrentBehaviour()).guyDidEnter);
    EXPECT_TRUE(static_cast<GrowthMultiplier&>(*high.CurrentBehaviour()).guyDidEnter);
}

TEST_F(Gates, CopiesAppearWhereTheUnitCrossedAWideGate) {
    // A channel that crosses a six-wide gate near its right post: copies born at the gate's centre would
    // be buried in the sand between.
    Gate(1, GrowthOperation::Multiply, 4);
    Good({2.4f, 0.6f, 0}).birthPosition.y -= 10;
    RunFrames(30);
    ASSERT_EQ(level->goodGuys.size(), 4u);
    for (const auto& guy : level->goodGuys)
        EXPECT_NEAR(guy->GetNode().Position().x, 2.4f, 0.5f);
}

TEST_F(Gates, CopiesAreBornInTheChannelNotInTheSandBesideIt) {
    // A channel half a unit wide, its soldiers hugging its right wall: the disc the copies are drawn in
    // reaches into the sand, where a body is pushed out on the far side or wedged for good.
    const QueryFilter sand{LayerMask::Of(LayerNumber::Grass), false};
    for (const float side : {-1.f, 1.f}) {
        Node& bank = Node::Create("Sand");
        bank.SetLayer(LayerNumber::Grass);
        bank.SetLocalPosition({side * 1.25f, 2, 0});
        bank.Add<BoxCollider>().SetSize({2, 8});
    }
    Gate(2, GrowthOperation::Multiply, 4);
    for (int i = 0; i < 10; ++i)
        Good({0.12f, -0.5f * static_cast<float>(i), 0}).birthPosition.y -= 10;
    RunFrames(7 * 60);
    ASSERT_EQ(level->goodGuys.size(), 40u);
    for (const auto& guy : level->goodGuys) {
        const Vec3 born = guy->birthPosition;
        EXPECT_EQ(Physics::OverlapPoint({born.x, born.y}, sand), nullptr) << "born at " << born.x;
        EXPECT_GT(guy->GetNode().Position().y, 4.f) << "a soldier born at " << born.x << " never ran on";
    }
}

TEST_F(Gates, AMultiplyGateKnowsALifeFromTheNext) {
    GrowthEffector& gate = Gate(1, GrowthOperation::Multiply, 2);
    auto& multiplier = static_cast<GrowthMultiplier&>(*gate.CurrentBehaviour());
    GuyController& guy = Good({0, 0.6f, 0});
    guy.birthPosition.y -= 10;
    RunFrames(30);
    ASSERT_EQ(level->goodGuys.size(), 2u);
    EXPECT_TRUE(multiplier.HasMultiplied(guy));
    // The pool hands the same object out again: that is a new soldier to the gate.
    for (const auto& each : std::vector(level->goodGuys))
        level->RemoveGuy(*each);
    RunFrames(1);
    GuyController& again = Good({0, 0.6f, 0});
    EXPECT_FALSE(multiplier.HasMultiplied(again));
}

TEST_F(Gates, ASubtractGateKillsOneFewerThanItsNumberAndThenVanishes) {
    GrowthEffector& gate = Gate(1.5f, GrowthOperation::Subtract, 3);
    Node& bar = *gate.CurrentBehaviour()->GetNode().FindChild("Bar");
    for (int i = 0; i < 3; ++i)
        Good({-0.6f + 0.6f * static_cast<float>(i), -0.6f * static_cast<float>(i), 0});
    RunFrames(3 * 60);
    const long alive =
        std::ranges::count_if(level->goodGuys, [](const auto& guy) { return guy && !guy->IsDead(); });
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(gate.CurrentBehaviour()->Value(), 1);
    EXPECT_FALSE(bar.IsActive()) << "the spent gate's parts are gone";
    gate.Init();
    EXPECT_TRUE(bar.IsActive());
    EXPECT_EQ(Label(gate), "-3");
}

TEST_F(Gates, ARandomGateCyclesFromTheLevelsSeedAndFreezesOnTheFirstTouch) {
    const auto shown = [&](std::uint32_t seed) {
        KvRandom::SetSeed(seed);
        GrowthEffector& gate = Gate(30, GrowthOperation::Multiply, 2, true);
        std::vector<int> values;
        for (int i = 0; i < 4; ++i) {
            values.push_back(gate.Value());
            RunFrames(45);
        }
        return values;
    };
    const std::vector<int> first = shown(77);
    EXPECT_EQ(shown(77), first) << "the same level shows the same numbers";
    const std::vector<int> cycle = KvGameGlobals::randomGrowthValues;
    const auto start = std::ranges::find(cycle, first[0]);
    ASSERT_NE(start, cycle.end());

    GrowthEffector& gate = Gate(1, GrowthOperation::Multiply, 2, true);
    Good({0, 0.5f, 0}).birthPosition.y -= 10;
    RunFrames(20);
    const int frozen = gate.Value();
    RunFrames(120);
    EXPECT_EQ(gate.Value(), frozen);
    EXPECT_EQ(Label(gate), fmt::format("x{}", frozen));
}

} // namespace
} // namespace fortsack
