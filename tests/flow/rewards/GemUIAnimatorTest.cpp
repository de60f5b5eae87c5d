/*
 * Sends gems across a small layer and finds them again by scanning the container's children for
 * GemUI. Blast spreads a burst over several frames, while PickUp adds one gem at once, and a gem
 * leaves the container when its flight ends. SetupBlastProperties changes the destination, pace
 * and look of what is sent, and CleanUpLevel puts the destination and look back. The last test
 * repeats part of this on the shipped layer, where the sprites can be told apart.
 */
#include "flow/rewards/GemUIAnimator.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/rewards/GemAtChestScript.h"
#include "flow/rewards/GemUI.h"
#include "gameplay/crowd/pickups/Coin.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// A layer on a canvas of its own, with a counter to fly to and a second destination.
class GemUIAnimatorTest : public testing::DataDirectoryTest {
protected:
    void SetUp() override {
        DataDirectoryTest::SetUp();
        // The counter sits at the top left and the other destination at the bottom right, so the
        // signs of a gem's target tell which of them it flies to.
        Content::AddFile("Test/Layer.json", R"({"Canvas": {"referenceResolution": [1080, 1920]},
            "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
            "GemUIAnimator": {"container": "Gems", "destination": "Counter", "blastSource": "Source"},
            "children": [{"name": "Gems", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0}, "children": [
                {"name": "Counter", "UiRect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "position": [100, -100]}},
                {"name": "Other", "UiRect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "position": [-100, 100]}},
                {"name": "Source", "UiRect": {}},
                {"name": "ChestGem", "UiRect": {}, "GemAtChestScript": {}}]}]})");
        layer = &Template("Test/Layer").Instantiate();
        gems = &layer->Get<GemUIAnimator>();
        container = layer->FindChild("Gems");
        RunFrames(1);
    }

    // Gems flying now: every child of the container with a gem.
    int Flying() const {
        int count = 0;
        // The counter, the other destination, the source and the decoration gem are children of
        // the same container but carry no GemUI, so an idle layer counts 0.
        for (Node* child : container->Children())
            count += child->Find<GemUI>() ? 1 : 0;
        return count;
    }

    Node* layer = nullptr;
    Node* container = nullptr;
    GemUIAnimator* gems = nullptr;
};

TEST_F(GemUIAnimatorTest, ABurstIsCappedAtSixtyAndEveryGemIsGoneAfterItsFlight) {
    gems->Blast(100);
    EXPECT_EQ(gems->gemCounts, 60);
    RunFrames(30);
    EXPECT_NEAR(Flying(), 30, 2) << "one a frame: the interval is at most 1/60 s for 60 gems";
    RunFrames(30);
    EXPECT_NEAR(Flying(), 60, 2) << "none has finished its second-long flight yet";
    // The last gem leaves at about frame 60 and flies for 60 more, so the burst is over near frame
    // 120. These 70 frames bring the total to 130.
    RunFrames(70);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(container->FindChild("ChestGem")->IsActive()) << "the decoration gem went after the burst";
}

TEST_F(GemUIAnimatorTest, TightBurstsAreSentOverAboutFiveFrames) {
    std::vector<int> waits;
    for (int i = 0; i < 60; ++i)
        if (GemUIAnimator::WaitsAfter(i, 60))
            waits.push_back(i);
    // A wait after gems 0, 13, 26, 39 and 52 splits the burst into groups of 1, 13, 13, 13, 13 and
    // 7, which add up to 60 and fit into the six frames run below.
    EXPECT_EQ(waits, (std::vector<int>{0, 13, 26, 39, 52}));
    // The third argument selects the tight pace. Without it the same 60 gems take about 60 frames
    // to leave.
    gems->SetupBlastProperties(nullptr, nullptr, true, false);
    gems->Blast(60);
    RunFrames(6);
    EXPECT_EQ(Flying(), 60);
}

TEST_F(GemUIAnimatorTest, TwoBurstsRunSideBySide) {
    gems->SetupBlastProperties(nullptr, nullptr, true, false);
    gems->Blast(20);
    // Started in the same frame as the first burst, which it must neither replace nor cut short:
    // 20 + 20 = 40 gems are in flight.
    gems->Blast(20);
    RunFrames(8);
    EXPECT_EQ(Flying(), 40);
}

TEST_F(GemUIAnimatorTest, AChangedDestinationHoldsForPickupsUntilTheLevelIsCleared) {
    auto& other = container->FindChild("Other")->Get<UiRect>();
    // Keeps the last match, since the gem of an earlier pickup is still in the container when the
    // second target is read. This relies on new gems being added behind the older ones.
    const auto lastTarget = [this] {
        Vec2 target{0};
        for (Node* child : container->Children())
            if (const GemUI* gem = child->Find<GemUI>())
                target = gem->target;
        return target;
    };
    Ui::LayOut();
    gems->SetupBlastProperties(nullptr, &other, false, false);
    gems->PickUp(Vec2(10, 10));
    const Vec2 toOther = lastTarget();
    EXPECT_GT(toOther.x, 0) << "the other corner is to the right of the middle";
    gems->CleanUpLevel();
    gems->PickUp(Vec2(10, 10));
    const Vec2 toCounter = lastTarget();
    EXPECT_LT(toCounter.x, 0) << "back to the counter at the top left";
    EXPECT_GT(toCounter.y, 0);
    // 0.7 s is 42 frames at 60 a second, so 50 frames cover the flight of both pickups.
    RunFrames(50);
    EXPECT_EQ(Flying(), 0) << "a pickup flies for 0.7 s";
}

TEST_F(GemUIAnimatorTest, ItsDestructionLeavesOtherCoinListenersInPlace) {
    Coin::OnCoinPickedUp.Add([](Coin&) {});
    // The animator is registered under its own pointer. Without this check the test would also
    // pass if it had never listened at all.
    ASSERT_TRUE(Coin::OnCoinPickedUp.Has(gems));
    layer->Destroy();
    RunFrames(1);
    EXPECT_FALSE(Coin::OnCoinPickedUp.IsEmpty());
}

TEST_F(GemUIAnimatorTest, TheShippedLayerFliesTroopsAsSoldiersAndGemsAgainOnceTheLevelIsCleared) {
    Node& shipped = Template("UI/Rewards/GemLayer").Instantiate(layer);
    GemUIAnimator& animator = shipped.Get<GemUIAnimator>();
    RunFrames(1);
    Node& flying = *shipped.FindChild("GemContainer");
    // Walks from the back to find the newest gem, so that soldiers left from the burst aren't
    // mistaken for the later pickup. The result is null when no gem is there.
    const auto lastSprite = [&] {
        const std::vector<Node*> children = flying.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if ((*child)->Find<GemUI>())
                return (*child)->Get<UiImage>().GetSprite();
        return std::shared_ptr<Sprite>();
    };
    const auto soldier = Content::Load<Sprite>("Sprites/Soldier");
    animator.SetupBlastProperties(nullptr, nullptr, true, true);
    animator.Blast(3);
    // A burst needs a frame to send its first gem, whereas the pickup further down can be
    // inspected right after the call.
    RunFrames(1);
    ASSERT_NE(lastSprite(), nullptr);
    EXPECT_EQ(lastSprite(), soldier) << "a troop burst flies soldiers";
    animator.CleanUpLevel();
    animator.PickUp(Vec2(10, 10));
    EXPECT_NE(lastSprite(), soldier) << "after the level a picked-up coin flies a gem";
}

} // namespace
} // namespace fortsack
