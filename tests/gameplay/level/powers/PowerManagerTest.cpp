/*
 * Builds a PowerManager from JSON that the tests write themselves and checks selection, mission
 * counting, unlocking and the choice between its two lists of powers. SetUp registers the services
 * and adds the content, a test then sets its preferences and static switches, and Make creates the
 * manager. The power that fights is settled by the time Make returns, so whatever decides it has
 * to be in place before that call. Results are read back from the manager, from Preferences, which
 * keeps the selection and the mission counts, and from unlockSignals, which counts the signals
 * sent through the hub.
 */
#include "gameplay/level/PowerManager.h"

#include "app/KvPlayerData.h"
#include "app/PlayerModel.h"
#include "app/SingletonBridge.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/injection/Installer.h"
#include "framework/injection/ProjectContext.h"
#include "framework/signals/SignalHub.h"
#include "framework/signals/Signals.h"
#include "gameplay/level/powers/HeroPowers.h"
#include "gameplay/level/powers/LegacyPowers.h"
#include "gameplay/level/powers/PowerData.h"
#include "services/DataDirectory.h"
#include "services/DebugRemoteConfigSettings.h"
#include "services/RemoteConfigManager.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

// A power manager with two crowd's powers whose missions both count levels, and one hero power, on the
// game's services.
class PowerManagerTest : public testing::DataDirectoryTest {
protected:
    // The services are registered and the files added here, ahead of Make, because instantiating
    // the template loads the powers by path and injection then looks up the services.
    void SetUp() override {
        DataDirectoryTest::SetUp();
        container().RegisterInstance(hub);
        container().RegisterInstance(model);
        hub.Get<PowerUnlockedSignal>().AddListener(&model, [this] { ++unlockSignals; });
        Content::AddFile("Test/Earth.json",
                         Power("earth", "Earth", R"("missionType": "Level", "valueToReach": 2)"));
        // Earth needs 2 levels and water 3, so one shared count can sit below both targets, or
        // reach both in a single save.
        Content::AddFile("Test/Water.json",
                         Power("water", "Water", R"("missionType": "Level", "valueToReach": 3)"));
        // This has the same element as the classic water but a Drowned mission, so a test can tell
        // by the path or by the counted mission which of the two lists is in play.
        Content::AddFile("Test/HeroWater.json",
                         Power("water", "Water", R"("missionType": "Drowned", "valueToReach": 5)"));
        Content::AddFile("Test/Powers.json",
                         R"({"PowerManager": {"classicPowers": ["Test/Earth", "Test/Water"],
                                                                    "heroPowers": ["Test/HeroWater"]}})");
    }

    static DiContainer& container() { return ProjectContext::Instance().GetDiContainer(); }

    // Writes the JSON of one power with one mission. The mission argument is pasted as raw fields
    // into the mission's object after locKey, so it must be a comma-separated run of fields
    // without braces.
    static std::string Power(const char* type, const char* name, const char* mission) {
        return std::string(R"({"type": "PowerData", "powerType": ")") + type + R"(", "powerName": ")" + name +
               R"(", "coolDown": 1, "rateRange": [1, 2], "enemiesHitPercentage": 0.3, "initialCost": 100,
                  "missionsToUnlock": [{"locKey": "mission-level", )" +
               mission + "}]}";
    }

    // Injection comes before the frame, so the manager's first frame already finds the hub and the
    // model. A test that replaces Test/Powers.json has to do so before calling this.
    PowerManager& Make() {
        Node& node = Template("Test/Powers").Instantiate();
        InjectionExtensions::Inject(node);
        RunFrames(1);
        return node.Get<PowerManager>();
    }

    // Each test runs in a process of its own, so this happens once.
    static void TurnHeroModeOn() {
        // Both objects are static because they must outlive this function: the manager asks for
        // the hero setting later, during Make and the rest of the test. The call has to come
        // before Make, or the classic list would supply the level's power.
        Content::AddFile("Test/Remote.json", R"({"type": "DebugRemoteConfigSettings", "Enabled": true,
            "PowerSettings": {"heroEnabled": true}})");
        static RemoteConfigManager config;
        static SingletonBridge bridge;
        bridge.remoteConfigManager = config;
        config.Initialize(Content::Load<DebugRemoteConfigSettings>("Test/Remote"));
    }

    SignalHub hub;
    PlayerModel model;
    int unlockSignals = 0;
};

TEST_F(PowerManagerTest, WithoutASelectionThereIsNoPowerAndTheHooksDoNothing) {
    PowerManager& powers = Make();
    EXPECT_EQ(powers.Power(), PowerType::none);
    EXPECT_EQ(powers.CurrentPower(), nullptr);
    powers.BattleInit({}, 0);
    // Neither list holds fire, so these three getters answer with fixed fallbacks instead of
    // failing: the text "Standard Army", target 1 and value 10. Earth is in the list, so below it
    // gets its translated mission text with its target of 2 filled in.
    EXPECT_EQ(powers.GetMission(PowerType::fire), "Standard Army") << "a type that has no power";
    EXPECT_EQ(powers.GetMissionTarget(PowerType::fire), 1);
    EXPECT_EQ(powers.GetMissionValue(PowerType::fire), 10);
    EXPECT_EQ(powers.GetMission(PowerType::earth), "完成2个关卡");
}

TEST_F(PowerManagerTest, ASelectionIsStoredAtOnceAndFightsFromTheNextLevel) {
    Preferences::SetInt("PowerType", static_cast<int>(PowerType::earth));
    PowerManager& powers = Make();
    ASSERT_NE(dynamic_cast<PowerEarth*>(powers.CurrentPower()), nullptr);
    // The setter writes the preference and changes what Power() returns, but leaves the power
    // object already made for this level alone. Selection and CurrentPower may therefore disagree
    // until another manager is made.
    powers.Power(PowerType::water);
    EXPECT_EQ(Preferences::GetInt("PowerType"), static_cast<int>(PowerType::water));
    EXPECT_EQ(powers.Power(), PowerType::water);
    EXPECT_NE(dynamic_cast<PowerEarth*>(powers.CurrentPower()), nullptr) << "this level keeps its power";
}

TEST_F(PowerManagerTest, MissionsOfOneTypeAdvanceTogetherAndOneSignalTellsOfTheirUnlocks) {
    PowerManager& powers = Make();
    // Earth's and water's missions both take this step, yet the stored count becomes 1, not 2,
    // because they share the key PowerLevel. That is short of both targets.
    powers.IncrementMissionProgress(MissionType::Level, 1);
    powers.IncrementMissionProgress(MissionType::Drowned, 4);
    powers.CheckIfPowerUnlocked();
    EXPECT_EQ(Preferences::GetInt("PowerLevel"), 1);
    EXPECT_FALSE(Preferences::Has("PowerDrowned")) << "the hero list is not the one in play";
    EXPECT_FALSE(powers.didUnlock);
    // The stored 1 plus 2 makes 3, which reaches earth's target of 2 and water's of 3 in the same
    // check.
    powers.IncrementMissionProgress(MissionType::Level, 2);
    powers.CheckIfPowerUnlocked();
    EXPECT_TRUE(powers.didUnlock);
    EXPECT_EQ(unlockSignals, 1) << "two powers crossed, one signal";
    EXPECT_FALSE(powers.GetPowerData(PowerType::earth)->IsLocked());
    EXPECT_FALSE(powers.GetPowerData(PowerType::water)->IsLocked());
    // With nothing newly crossed, another check resets didUnlock to false and sends no signal, so
    // the flag describes the latest check alone.
    powers.CheckIfPowerUnlocked();
    EXPECT_FALSE(powers.didUnlock);
    EXPECT_EQ(unlockSignals, 1);
}

TEST_F(PowerManagerTest, TheArmysUpgradesCountAsTheClassicLevelsEvenInSurvival) {
    Content::AddFile("Test/Fire.json",
                     Power("fire", "Fire", R"("missionType": "UnitAttackUpgrade", "valueToReach": 2)"));
    // Replaces the list from SetUp before the manager is made, leaving fire as the one power, so
    // an unlock signal in this test can come from nothing else.
    Content::AddFile("Test/Powers.json",
                     R"({"PowerManager": {"classicPowers": ["Test/Fire"], "heroPowers": []}})");
    PowerManager& powers = Make();
    KvPlayerData::attack(2);
    // The attack level of 2 is taken over as the mission's count and meets fire's target of 2. The
    // unlock signal follows without the test calling CheckIfPowerUnlocked.
    KvPlayerData::ChangeUpgradeLevel();
    EXPECT_EQ(Preferences::GetInt("PowerUnitAttackUpgrade"), 2);
    EXPECT_EQ(unlockSignals, 1);
    // Survival starts its own upgrades from 0: the unlocked fire stays unlocked.
    KvGameManager::isSurvival = true;
    // If the run's 0 were taken as the count, the stored 2 would be overwritten and fire would
    // lock again.
    KvPlayerData::attackSurvival(0);
    KvPlayerData::ChangeUpgradeLevel();
    KvGameManager::isSurvival = false;
    EXPECT_EQ(Preferences::GetInt("PowerUnitAttackUpgrade"), 2);
    EXPECT_FALSE(powers.GetPowerData(PowerType::fire)->IsLocked());
}

TEST_F(PowerManagerTest, SurvivalFightsWithTheRunsOwnPowerScaledByItsBoost) {
    // The stored selection is deliberately a different element from the run's, so finding water
    // below proves that survival reads SurvivalScreen and not the preference.
    Preferences::SetInt("PowerType", static_cast<int>(PowerType::earth));
    KvGameManager::isSurvival = true;
    SurvivalScreen::power = PowerType::water;
    SurvivalScreen::powerLevel = 5;
    PowerManager& powers = Make();
    EXPECT_EQ(powers.Power(), PowerType::water);
    ASSERT_NE(dynamic_cast<PowerWater*>(powers.CurrentPower()), nullptr) << "the power bought in the run";
    // The null pointers will do because the budget depends on how many enemies there are. Here 10
    // * 0.5 * 0.3 = 1.5, which rounds up to 2; without the halving it would be 3.
    powers.BattleInit(std::vector<GuyController*>(10, nullptr), 10);
    EXPECT_EQ(powers.CurrentPower()->RemainingAttacks(), 2) << "0.3 of half the 10 enemies, rounded up";
    KvGameManager::isSurvival = false;
}

TEST_F(PowerManagerTest, HeroModeSwitchesToTheHeroesListForTheSameSelection) {
    TurnHeroModeOn();
    Preferences::SetInt("PowerType", static_cast<int>(PowerType::water));
    PowerManager& powers = Make();
    EXPECT_EQ(powers.GetPowerData(PowerType::water)->Path(), "Test/HeroWater");
    // A lookup searches the list in play and doesn't fall back to the other one, so earth, present
    // just among the classic powers, gives null.
    EXPECT_EQ(powers.GetPowerData(PowerType::earth), nullptr);
    EXPECT_TRUE(powers.IsHeroEnabled());
    EXPECT_NE(dynamic_cast<PowerWaterHero*>(powers.CurrentPower()), nullptr);
    // IsHeroEnabled depends on the selection as well as on the remote setting: it needs a hero for
    // the selected element.
    powers.Power(PowerType::earth);
    EXPECT_FALSE(powers.IsHeroEnabled()) << "earth has no hero in this list";
    // The hero list stays in play even though the selection has no hero, so 5 drowned reach the
    // hero water's target and send the signal.
    powers.IncrementMissionProgress(MissionType::Drowned, 5);
    powers.CheckIfPowerUnlocked();
    EXPECT_EQ(unlockSignals, 1);
}

TEST_F(PowerManagerTest, UnlockingAllUnlocksEveryAvailablePower) {
    PowerManager& powers = Make();
    powers.UnlockAllPowers();
    // Unlocking raises the shared count to a power's own target and doesn't lower it: earth asks
    // for 2 and water for 3, so 3 remains and satisfies both.
    EXPECT_EQ(Preferences::GetInt("PowerLevel"), 3) << "the larger target of the shared count stays";
    EXPECT_FALSE(powers.GetPowerData(PowerType::earth)->IsLocked());
    EXPECT_FALSE(powers.GetPowerData(PowerType::water)->IsLocked());
    EXPECT_EQ(powers.GetMissionProgression(MissionType::Level), 3);
    EXPECT_EQ(powers.Bosses(), 0);
}

} // namespace
} // namespace fortsack
