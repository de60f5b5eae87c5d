/*
 * Tests the keys that open the chest room: on which levels one shows, how pickups are counted and
 * stored, what happens when the room is asked for, and the overlay that displays the count. Each
 * test clones a manager from a small template that needs 3 keys. Pickups go through
 * ComputeKeyCollected, and their effects are read back from the manager, from the preferences or
 * from the overlay's nodes. No chest room exists here, so each request for one has to continue at
 * once.
 */
#include "ads/ChestRoomKeysManager.h"
#include "ads/KeyCanvas.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "framework/LogCapture.h"
#include "sdk/SdkSettings.h"
#include "services/DataDirectory.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fortsack {
namespace {

using ::testing::ContainerEq;
using testing::RunFrames;

class ChestRoomKeysTest : public testing::DataDirectoryTest {
protected:
    // Each call makes another manager, which the test of the second manager uses; the others call
    // it once and keep the reference.
    ChestRoomKeysManager& Manager() {
        Content::AddFile("Test/Keys.json", R"({"ChestRoomKeysManager": {"KeysNeededToOpen": 3}})");
        return Content::LoadTemplate("Test/Keys").Clone().Get<ChestRoomKeysManager>();
    }
    static void Collect(ChestRoomKeysManager& keys, std::initializer_list<int> levels) {
        for (int level : levels)
            keys.ComputeKeyCollected(level);
    }
    /// Runs TryOpenChestRoom and answers whether it called back at once.
    static bool CalledBackAtOnce(ChestRoomKeysManager& keys) {
        // The callback writes to this local, so the helper suits only requests that answer within
        // the call or not at all.
        bool closed = false;
        keys.TryOpenChestRoom([&closed] { closed = true; });
        return closed;
    }
};

TEST_F(ChestRoomKeysTest, KeysShowFromTheThirdLevelAndEveryOtherLevelAfterAPickup) {
    ChestRoomKeysManager& keys = Manager();
    EXPECT_FALSE(keys.ShouldSpawnKey(0));
    EXPECT_FALSE(keys.ShouldSpawnKey(1));
    EXPECT_TRUE(keys.ShouldSpawnKey(2)) << "a fresh install has its last key at 0";
    keys.ComputeKeyCollected(5);
    // A key shows from two levels after the last pickup: picked up at 5, none at 5 and 6, then
    // again from 5 + 2 = 7 on. It goes on showing at 8 because the one at 7 was not taken. A fresh
    // install counts from 0, hence level 2 above.
    for (auto [level, shows] : {std::pair{5, false}, {6, false}, {7, true}, {8, true}})
        EXPECT_EQ(keys.ShouldSpawnKey(level), shows) << level;
}

TEST_F(ChestRoomKeysTest, CountsAreStoredAndRaiseTheEvent) {
    ChestRoomKeysManager& keys = Manager();
    int raised = 0;
    keys.OnKeyCollected.Add([&raised] { ++raised; });
    Collect(keys, {2, 4});
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(keys.CurrentKeys(), 2);
    EXPECT_EQ(Preferences::GetInt("Lumo_Total_Collected_Key"), 2);
    EXPECT_EQ(Preferences::GetInt("Lumo_Last_Collected_Key_Level"), 4);
    Preferences::SetInt("Lumo_Total_Collected_Key", 7);
    EXPECT_EQ(keys.CurrentKeys(), 7) << "the count is read from the store at each access";
    Preferences::SetInt("Lumo_Total_Collected_Key", -5);
    EXPECT_EQ(keys.CurrentKeys(), 0) << "a count below zero is none";
    // The pickup counts up from none, not from the stored -5, so the result is 1 and not -4.
    keys.ComputeKeyCollected(6);
    EXPECT_EQ(keys.CurrentKeys(), 1);
}

TEST_F(ChestRoomKeysTest, TooFewKeysContinueAtOnceAndLogTheCount) {
    ChestRoomKeysManager& keys = Manager();
    Collect(keys, {2, 4});
    ::fortsack::testing::LogCapture log;
    EXPECT_TRUE(CalledBackAtOnce(keys));
    EXPECT_FALSE(keys.HasEnoughKey());
    EXPECT_THAT(log.lines, ::testing::IsSupersetOf({"error: _keysCount2", "error: KeysNeededToOpen3"}));
    EXPECT_EQ(keys.CurrentKeys(), 2);
}

TEST_F(ChestRoomKeysTest, WithNoRoomInTheGameEnoughKeysAreKeptAndTheRunGoesOn) {
    ChestRoomKeysManager& keys = Manager();
    // Four keys, one more than the template asks for.
    Collect(keys, {2, 4, 6, 8});
    EXPECT_TRUE(keys.HasEnoughKey());
    EXPECT_TRUE(CalledBackAtOnce(keys));
    EXPECT_EQ(keys.CurrentKeys(), 4) << "keys are not spent on a room that isn't there";
}

TEST_F(ChestRoomKeysTest, TheNoKeysCohortSeesNoKey) {
    SdkSettings settings;
    settings.cohort = "Counter188";
    // The cohort is in the settings file before the manager is made. Levels 2, 3 and 10 would each
    // show a key on a fresh install otherwise.
    std::ofstream(Device::Get().DataDirectory() + SdkSettings::FileName) << settings.Write();
    ChestRoomKeysManager& keys = Manager();
    for (int level : {2, 3, 10})
        EXPECT_FALSE(keys.ShouldSpawnKey(level)) << level;
}

TEST_F(ChestRoomKeysTest, ASecondManagerRemovesItselfAndInstanceFindsTheFirst) {
    ChestRoomKeysManager& first = Manager();
    Manager();
    // Gives the second manager a frame to be gone before the instance is looked up.
    RunFrames(1);
    EXPECT_EQ(ChestRoomKeysManager::Instance(), &first);
}

TEST_F(ChestRoomKeysTest, TheOverlayFillsOneSlotPerKeyAndHidesAfterThreeSeconds) {
    ChestRoomKeysManager& keys = Manager();
    // The two lists run in parallel: E0 and F0 are the empty and the filled picture of the first
    // slot.
    Content::AddFile("Test/KeyCanvas.json", R"({
      "KeyCanvas": {"DisabledKeys": ["E0", "E1", "E2"], "EnableKeys": ["F0", "F1", "F2"],
                    "Root": "Root"},
      "children": [{"name": "Root", "children": [{"name": "E0"}, {"name": "E1"}, {"name": "E2"},
                                                 {"name": "F0"}, {"name": "F1"}, {"name": "F2"}]}]})");
    Node& canvas = Content::LoadTemplate("Test/KeyCanvas").Clone();
    Node& root = *canvas.FindChild("Root");
    // The overlay stays hidden until a pickup brings it up.
    EXPECT_FALSE(root.IsActive());
    Collect(keys, {2, 4});
    EXPECT_TRUE(root.IsActive());
    std::vector<bool> empty, filled;
    for (int i = 0; i < 3; ++i) {
        empty.push_back(root.FindChild("E" + std::to_string(i))->IsActive());
        filled.push_back(root.FindChild("F" + std::to_string(i))->IsActive());
    }
    // With two keys the slots 0 and 1 show their filled picture and slot 2 its empty one; no slot
    // shows both.
    EXPECT_THAT(empty, ContainerEq(std::vector<bool>{false, false, true}));
    EXPECT_THAT(filled, ContainerEq(std::vector<bool>{true, true, false}));
    // Three seconds are 180 frames at 60 a second, so 170 fall just short and 190 are past the
    // end.
    RunFrames(170);
    EXPECT_TRUE(root.IsActive());
    RunFrames(20);
    EXPECT_FALSE(root.IsActive());
}

} // namespace
} // namespace fortsack
