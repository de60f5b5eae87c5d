#include "framework/ui/Widgets.h"

#include "commons/random/KvRandom.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/StarParty.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

TEST(KvSafeZone, PullsInThePanelOnlyOnTallViews) {
    struct Case {
        Vec2 view;
        Vec2 lower, upper;
    };
    const Case cases[] = {
        {{1080, 2340}, {0, 12}, {0, -29}}, // 9:19.5
        {{1080, 1920}, {0, 0}, {0, 0}},    // 9:16
    };
    for (const Case& each : cases) {
        InstallUiDevice(each.view);
        Canvas& canvas = MakeCanvas();
        Content::AddFile("Test/Safe.json",
                         R"({"name": "Safe", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
            "KvSafeZone": {"bottomMargin": 12}})");
        Node& panel = Content::LoadTemplate("Test/Safe").Clone(&canvas.GetNode());
        RunFrames(1);
        const UiRect& rect = panel.Get<UiRect>();
        EXPECT_EQ(rect.OffsetMin(), each.lower) << each.view.y;
        EXPECT_EQ(rect.OffsetMax(), each.upper) << each.view.y;
        canvas.GetNode().Destroy();
        RunFrames(1);
    }
}

struct Stars : ::testing::Test {
    Stars() {
        InstallUiDevice({540, 960});
        Content::AddFile("Test/Star.json", R"({"name": "Star", "active": false, "UiRect": {"size": 20},
            "StarParticle": {"star": "Sprite"}, "children": [{"name": "Sprite", "UiRect": {"size": 20}}]})");
        Content::AddFile("Test/Party.json", R"({"name": "Party", "Canvas": {}, "children": [
            {"name": "Sky", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0}},
            {"name": "Reward", "UiRect": {"size": [400, 200]},
             "StarParty": {"particleTemplate": "Test/Star", "parentTRN": "Sky", "partyTRN": "Reward"}}]})");
        party = &Content::LoadTemplate("Test/Party").Clone();
        Ui::LayOut();
    }

    std::vector<StarParticle*> Particles() const {
        return party->FindChild("Sky")->AllInChildren<StarParticle>();
    }

    Node* party = nullptr;
};

TEST_F(Stars, ABurstStartsOnTheOutlineClockwiseAndDrawsFourValuesEach) {
    KvRandom::SetSeed(7);
    party->FindChild("Reward")->Get<StarParty>().Show();
    const std::uint32_t next = KvRandom::NextInt();
    KvRandom::SetSeed(7);
    for (int i = 0; i < 80; ++i)
        KvRandom::NextDouble();
    EXPECT_EQ(next, KvRandom::NextInt());

    const std::vector<StarParticle*> stars = Particles();
    ASSERT_EQ(stars.size(), 20u);
    // The sky's centre is the reward's: the outline runs 200 either side and 100 above and below.
    const Vec3 first = stars[0]->Position();
    EXPECT_NEAR(first.y, 100, 0.01f) << "the first starts on the top edge";
    EXPECT_LE(first.x, -200 + 0.1f * 1200 + 0.01f) << "within a tenth of the perimeter of the corner";
    EXPECT_NEAR(stars[7]->Position().x, 200, 0.01f) << "seven twentieths round is on the right edge";
    EXPECT_NEAR(stars[10]->Position().y, -100, 0.01f) << "half way round is on the bottom edge";
    for (const StarParticle* star : stars)
        EXPECT_GT(Length(star->Velocity()), 0);
}

TEST_F(Stars, AtTimeScaleZeroTheyFlyButNeitherShrinkNorGo) {
    party->FindChild("Reward")->Get<StarParty>().Show();
    Time::SetScale(0);
    const Vec3 before = Particles()[0]->Position();
    RunFrames(120);
    ASSERT_EQ(Particles().size(), 20u);
    EXPECT_NE(Particles()[0]->Position(), before);
    EXPECT_EQ(Particles()[0]->GetNode().LocalScale(), Vec3(1));
    Time::SetScale(1);
    RunFrames(60 * 4);
    EXPECT_EQ(Particles().size(), 0u);
}

TEST_F(Stars, AnInactivePartyThrowsNothing) {
    StarParty& stars = party->FindChild("Reward")->Get<StarParty>();
    stars.GetNode().SetActive(false);
    stars.Show(2);
    EXPECT_TRUE(Particles().empty());
}

} // namespace
} // namespace fortsack
