/*
 * Builds a funnel and a channel out of box colliders, drops 150 soldiers below it and counts how
 * many get through in a given time. No steering is tested apart from the units' own running, so
 * the result rests on their bodies and forces.
 */
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class CrowdFlow : public testing::UnitWorld {};

// The units' authored bodies decide whether a crowd pours through a dug channel or clogs its mouth.
TEST_F(CrowdFlow, ACrowdPoursThroughAFunnelIntoANarrowChannel) {
    // Each wall is built twice, mirrored by side. The banks' inner faces lie at 0.75 - 0.15 = 0.6
    // from the middle, and the long edges stop units from running round the funnel.
    for (const float side : {-1.f, 1.f}) {
        Node& funnel = Node::Create("Funnel");
        funnel.SetLocalPosition({side * 2.05f, 4.2f, 0});
        funnel.SetLocalRotation(Euler(0, 0, side * -40));
        funnel.Add<BoxCollider>().SetSize({3.4f, 0.3f});
        Node& bank = Node::Create("Bank");
        bank.SetLocalPosition({side * 0.75f, 8, 0}); // a channel 1.2 wide
        bank.Add<BoxCollider>().SetSize({0.3f, 4});
        Node& edge = Node::Create("Edge");
        edge.SetLocalPosition({side * 3.1f, 10, 0});
        edge.Add<BoxCollider>().SetSize({0.2f, 40});
    }
    // A fixed seed gives the same starting crowd on each run; without it the counts below could
    // vary.
    Random::Seed(1);
    std::vector<GuyController*> crowd;
    for (int i = 0; i < 150; ++i)
        crowd.push_back(&Good({Random::Range(-2.8f, 2.8f), Random::Range(-4.f, 1.f), 0}));
    // The banks reach from y = 6 to 10, so y above 7 means a unit is well inside the channel and
    // past the mouth.
    const auto through = [&] {
        return std::ranges::count_if(
            crowd, [](const GuyController* guy) { return guy->GetNode().Position().y > 7; });
    };
    RunFrames(5 * 60);
    EXPECT_GT(through(), 40) << "the first ones are through within five seconds";
    RunFrames(6 * 60);
    EXPECT_EQ(through(), 150) << "and all of them soon after, without an arch blocking the mouth";
}

} // namespace
} // namespace fortsack
