/*
 * Spawns gems, a chest and a key in a live unit world, steps frames and checks what gets picked
 * up, paid or shown. Soldiers are placed below a pickup and run up into it, so contact comes from
 * physics, except where a trigger is called by hand to test a body that is no unit. The pickup
 * event is static and is registered under the gem as its key, so each test that listens also
 * removes its entry. The chosen power is a stored preference, which the magnet test sets before
 * creating the manager and puts back to 0 at its end.
 */
#include "app/CurrencyData.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/physics/CircleCollider.h"
#include "engine/storage/Preferences.h"
#include "gameplay/crowd/pickups/Chest.h"
#include "gameplay/crowd/pickups/Coin.h"
#include "gameplay/crowd/unit/UnitWorld.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/Power.h"

namespace fortsack {
namespace {

using testing::RunFrames;

class Pickups : public testing::UnitWorld {};

TEST_F(Pickups, AGemIsTakenOnceBySoldiersOnly) {
    Coin& coin = Content::LoadTemplate("Level/Pickups/Coin").Clone(nullptr, {0, 1.5f, 0}).Get<Coin>();
    int picked = 0;
    Coin::OnCoinPickedUp.Add(&coin, [&](Coin& which) {
        EXPECT_EQ(&which, &coin);
        ++picked;
    });
    const AudioSource& chime = coin.GetNode().FindChild("Sound")->Get<AudioSource>();
    Node& stone = Node::Create("Stone");
    // The trigger is called by hand with a collider that belongs to no unit, so the refusal is
    // tested without waiting for physics.
    coin.TriggerEnter(stone.Add<CircleCollider>());
    EXPECT_TRUE(coin.Available()) << "a stray body takes nothing";
    EXPECT_FALSE(chime.IsPlaying());
    Good({0, 0, 0});
    Good({0.1f, -0.5f, 0});
    // Stops at the very frame of the pickup, so that the chime is checked while it still plays; 90
    // frames is only the ceiling.
    for (int frame = 0; frame < 90 && picked == 0; ++frame)
        RunFrames(1);
    EXPECT_TRUE(chime.IsPlaying()) << "it chimes as it is taken";
    RunFrames(60);
    EXPECT_EQ(picked, 1) << "the second soldier finds it gone";
    EXPECT_FALSE(coin.Available());
    EXPECT_FALSE(coin.GetNode().FindChild("Model")->IsActive());
    // Init brings the model back but does not make a taken gem available again, which is why the
    // two checks below differ.
    coin.Init();
    EXPECT_TRUE(coin.GetNode().FindChild("Model")->IsActive()) << "shown again for a new level";
    EXPECT_FALSE(coin.Available()) << "but a spent gem stays spent";
    Coin::OnCoinPickedUp.Remove(&coin);
}

TEST_F(Pickups, WithTheMagnetAGemFliesHalfASecondAUnitToTheSoldierAndIsTakenAboveHim) {
    Preferences::SetInt("PowerType", static_cast<int>(PowerType::magnet));
    Node::Create("Powers").Add<PowerManager>();
    // Off to the side of what earlier tests left on the track.
    Coin& coin = Content::LoadTemplate("Level/Pickups/Coin").Clone(nullptr, {10, 4, 0}).Get<Coin>();
    coin.Init();
    EXPECT_FLOAT_EQ(coin.GetNode().Get<CircleCollider>().Radius(), 2) << "the magnet's reach for gems";
    int picked = 0;
    Coin::OnCoinPickedUp.Add(&coin, [&](Coin&) { ++picked; });
    GuyController& soldier = Good({10, 0, 0});
    int frames = 0;
    // Being caught already ends Available, while the event fires only when the gem arrives. The
    // loop therefore ends at the start of the flight and picked is still 0.
    while (coin.Available() && frames++ < 120)
        RunFrames(1);
    ASSERT_FALSE(coin.Available()) << "the soldier came within reach";
    const Vec3 from = coin.GetNode().Position();
    const float reach = glm::distance(from, soldier.GetNode().Position());
    EXPECT_GT(reach, 1.5f) << "caught from afar";
    // Half a second a unit: two units of reach take about a second, far longer than a flick.
    const float flight = Coin::SuckSecondsPerUnit * reach * 60;
    // The first run covers 80 % of the flight and the second brings it to 120 %. With a reach of 2
    // the flight is 60 frames: after 48 the gem is still in the air, after 72 it must have landed.
    RunFrames(static_cast<int>(flight * 0.8f));
    EXPECT_EQ(picked, 0) << "still flying";
    const Vec3 flying = coin.GetNode().Position();
    // Compared in the plane only, because the gem also rises on its way, and up is negative z.
    EXPECT_LT(glm::distance(Vec2(flying), Vec2(soldier.GetNode().Position())), reach / 2);
    EXPECT_LT(flying.z, -0.2f) << "rising to half a unit above him";
    RunFrames(static_cast<int>(flight * 0.4f));
    EXPECT_EQ(picked, 1);
    Coin::OnCoinPickedUp.Remove(&coin);
    Preferences::SetInt("PowerType", 0);
}

TEST_F(Pickups, GemsAlongTheTrackHopInAWave) {
    Coin& near = Content::LoadTemplate("Level/Pickups/Coin").Clone(nullptr, {0, 0, 0}).Get<Coin>();
    Coin& far = Content::LoadTemplate("Level/Pickups/Coin").Clone(nullptr, {0, 5, 0}).Get<Coin>();
    const Node& nearModel = *near.GetNode().FindChild("Model");
    const Node& farModel = *far.GetNode().FindChild("Model");
    float nearHighest = 0, farHighest = 0;
    int nearPeak = 0, farPeak = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        // Up is negative z, so the highest point is the smallest value. The strict comparison
        // keeps the first frame that reaches it.
        if (nearModel.LocalPosition().z < nearHighest) {
            nearHighest = nearModel.LocalPosition().z;
            nearPeak = frame;
        }
        if (farModel.LocalPosition().z < farHighest) {
            farHighest = farModel.LocalPosition().z;
            farPeak = frame;
        }
    }
    EXPECT_NEAR(nearHighest, -0.2f - Coin::HopHeight, 0.05f);
    // Five units further up the track the hop comes half a second later, or one period earlier.
    const int lag = (farPeak - nearPeak + 150) % 150;
    // Adding 150 before the remainder keeps a negative difference in range. Peaks at frames 140
    // and 20 give (20 - 140 + 150) % 150 = 30, the same lag as peaks at 100 and 130.
    EXPECT_NEAR(lag, 30, 2) << nearPeak << " " << farPeak;
}

TEST_F(Pickups, TheEndChestPaysTheLevelsRewardOnce) {
    // The gem balance is the player model's, reached through the bridge.
    PlayerModel model;
    SingletonBridge bridge;
    const auto crossVersion = Content::Load<CrossVersionData>("Settings/CrossVersion");
    bridge.playerModel = model;
    bridge.crossVersionData = *crossVersion;
    Chest& chest = Content::LoadTemplate("Level/Pickups/Chest").Clone(nullptr, {0, 2, 0}).Get<Chest>();
    chest.Init();
    // Balance and reward are both read before a soldier gets to the chest, so the later sum does
    // not depend on anything the payout changes.
    const int before = KvPlayerData::coins();
    const int reward = KvGameGlobals::GetNewBalancingEndReward(KvPlayerData::levelNumber());
    Good({0, 0, 0});
    Good({0.3f, -0.4f, 0});
    RunFrames(90);
    EXPECT_TRUE(chest.Opened());
    // Two soldiers run at the chest; paying each of them would give before + 2 * reward.
    EXPECT_EQ(KvPlayerData::coins(), before + reward);
    EXPECT_NE(chest.GetNode().FindChild("Root/Lid")->LocalRotation(), Quat(1, 0, 0, 0)) << "the lid is open";
    // Unlike a taken gem, an opened chest is closed again by Init.
    chest.Init();
    EXPECT_FALSE(chest.Opened());
}

TEST_F(Pickups, AKeyStaysAwayWhileTheChestRoomWantsNone) {
    Node& node = Node::Create("Key");
    KeyCollectable& key = node.Add<KeyCollectable>();
    // One frame is enough for the key to switch its own node off, and it does so without counting
    // as collected.
    RunFrames(1);
    EXPECT_FALSE(node.IsActive());
    EXPECT_FALSE(key.Collected());
}

} // namespace
} // namespace fortsack
