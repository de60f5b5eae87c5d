/*
 * Checks the data behind the powers without a running level: PowerData's stored level, price, lock
 * and choice of Power class, and MissionData's counting. The helpers write small JSON files and
 * load them through Content, so the loader's required fields and limits are tested along the way.
 * Levels and mission counts live in Preferences under keys made from the element or the mission
 * type, not in the loaded objects, so two objects with the same key see the same value. The last
 * test leaves the made-up files and walks the lists of the shipped scene.
 */
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/powers/HeroPowers.h"
#include "gameplay/level/powers/LegacyPowers.h"
#include "gameplay/level/powers/MissionData.h"
#include "gameplay/level/powers/PowerData.h"
#include "services/DataDirectory.h"
#include "services/localization/Localization.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <typeinfo>

namespace fortsack {
namespace {

using PowerModel = testing::DataDirectoryTest;

// An earth power with the tuning that every power must write, where the test's own fields don't replace
// it, less the field `left` out.
std::string PowerText(const std::string& tuning, const std::string& left = {}) {
    // The tuning is spliced in as raw text just before the closing brace, so it must be empty or
    // start with a comma.
    std::string text = R"({"type": "PowerData", "powerName": "Earth")";
    // The default element is written when the tuning names none, which keeps the key from
    // appearing twice in the object.
    if (tuning.find("\"powerType\"") == std::string::npos)
        text += R"(, "powerType": "earth")";
    // A default is skipped when it is the field to leave out or when the tuning already has that
    // key in quotes. The first entry spells out std::pair so that the type of the list can be
    // deduced; the others can then be plain braces.
    for (auto [name, value] : {std::pair{"coolDown", "1"},
                               {"rateRange", "[1, 2]"},
                               {"enemiesHitPercentage", "0.25"},
                               {"initialCost", "100"}})
        if (name != left && tuning.find('"' + std::string(name) + '"') == std::string::npos)
            text += std::string(", \"") + name + "\": " + value;
    return text + tuning + "}";
}

// Each call writes a file of its own, so different tunings within a test don't collide. The powers
// still share the element earth unless the tuning changes it, and with it the stored level under
// earthPowerLevel.
std::shared_ptr<PowerData> Earth(const std::string& tuning = {}) {
    static int files = 0;
    const std::string path = "Test/Earth" + std::to_string(++files);
    Content::AddFile(path + ".json", PowerText(tuning));
    return Content::Load<PowerData>(path);
}

TEST_F(PowerModel, ALevelStartsAtOneAndNeverGoesBelowIt) {
    std::shared_ptr<PowerData> earth = Earth();
    EXPECT_EQ(earth->UpgradePlayerPref(), "earthPowerLevel");
    EXPECT_EQ(earth->CurrentLevel(), 1);
    // Nothing is stored yet and the level reads as 1, so the step of 2 is added to 1 and 3 is
    // stored.
    earth->IncrementPowerLevel(2);
    EXPECT_EQ(Preferences::GetInt("earthPowerLevel"), 3);
    earth->IncrementPowerLevel(-5);
    EXPECT_EQ(earth->CurrentLevel(), 1) << "not -2";
    // Adding INT_MAX to level 1 would overflow a signed int, so the sum has to be limited before
    // it is stored, and the LevelUp after it must stay at the limit too.
    earth->IncrementPowerLevel(INT_MAX);
    earth->LevelUp();
    EXPECT_EQ(earth->CurrentLevel(), INT_MAX) << "held at the end of int rather than wrapping to 1";
}

// The price is initialCost * mul^(level - 1) + add * (level - 1), so level 3 with 1.5 and 10 costs
// 225 + 20 = 245. The fraction is dropped first, then the result goes to the nearest multiple of
// roundToInt, 5 in the case of 103. A tie goes to the even multiple: 25 becomes 20 but 35 becomes
// 40. That 107.5 gives 107 with a multiple of 1 shows the order, since rounding the tie directly
// would give 108. A multiple of 0 skips the rounding.
TEST_F(PowerModel, CostsGrowPerLevelAndRoundToTheirMultiple) {
    struct Case {
        const char* tuning;
        int level;
        int cost;
    };
    for (const Case& c : {
             Case{"", 1, 100},
             Case{R"(, "initialCost": 103)", 1, 105},
             Case{R"(, "initialCost": 25, "roundToInt": 10)", 1, 20},
             Case{R"(, "initialCost": 35, "roundToInt": 10)", 1, 40},
             Case{R"(, "upgradeCostMul": 1.5, "upgradeCostAdd": 10)", 3, 245},
             Case{R"(, "upgradeCostAdd": 7.5, "roundToInt": 1)", 2, 107},
             Case{R"(, "upgradeCostAdd": 7.5, "roundToInt": 0)", 2, 107},
             // Past the end of int the price holds there, and below 0 at 0: neither pays the buyer.
             Case{R"(, "initialCost": 1000000000, "upgradeCostMul": 10)", 5, INT_MAX},
             Case{R"(, "upgradeCostAdd": -200, "roundToInt": 0)", 2, 0},
         }) {
        std::shared_ptr<PowerData> earth = Earth(c.tuning);
        EXPECT_EQ(earth->CurrentCost(c.level), c.cost) << c.tuning << " at level " << c.level;
    }
    // Without an argument the price is taken at the stored level: two steps of 10 above 100 make
    // 120.
    Preferences::SetInt("earthPowerLevel", 3);
    EXPECT_EQ(Earth(R"(, "upgradeCostAdd": 10)")->CurrentCost(), 120) << "the stored level by default";
}

TEST_F(PowerModel, HeroFactorsCountTheLevelItself) {
    const HeroSettings hero;
    // The factors rise by 0.1 per level from 4 for health and 2 for damage, and level 1 already
    // includes one step. Counting from level - 1 would give 4 and 2 here.
    EXPECT_FLOAT_EQ(hero.HeroHealthMultiplierAtLevel(1), 4.1f);
    EXPECT_FLOAT_EQ(hero.HeroDamageMultiplierAtLevel(1), 2.1f);
    EXPECT_FLOAT_EQ(hero.HeroHealthMultiplierAtLevel(10), 5);
    EXPECT_FLOAT_EQ(hero.HeroDamageMultiplierAtLevel(10), 3);
    std::shared_ptr<PowerData> earth = Earth();
    // Nine steps from the starting level 1 reach level 10, so the hero power made from this data
    // must give the same 3 as the settings do above.
    earth->IncrementPowerLevel(9);
    EXPECT_FLOAT_EQ(earth->GetPower(true)->CurrentDamageMultiplier(), 3);
}

TEST_F(PowerModel, EachElementMakesItsCrowdsOrItsHerosPower) {
    struct Case {
        const char* type;
        // The std::type_info objects live as long as the program, so the cases can hold references
        // to them.
        const std::type_info& legacy;
        const std::type_info& hero;
    };
    for (const Case& c : {Case{"earth", typeid(PowerEarth), typeid(PowerEarthHero)},
                          Case{"wind", typeid(PowerWind), typeid(PowerWindHero)},
                          Case{"fire", typeid(PowerFire), typeid(PowerFireHero)},
                          Case{"ice", typeid(PowerIce), typeid(PowerIceHero)},
                          Case{"lightning", typeid(PowerLightning), typeid(PowerLightningHero)},
                          Case{"water", typeid(PowerWater), typeid(PowerWaterHero)},
                          Case{"magnet", typeid(PowerMagnet), typeid(PowerMagnetHero)}}) {
        std::shared_ptr<PowerData> data = Earth(std::string(R"(, "powerType": ")") + c.type + "\"");
        const std::unique_ptr<Power> legacy = data->GetPower(false);
        const std::unique_ptr<Power> hero = data->GetPower(true);
        ASSERT_TRUE(legacy && hero) << c.type;
        // Applied to the dereferenced pointer, typeid gives the object's actual class, so this
        // demands exactly that class, where a dynamic_cast would also accept one derived from it.
        EXPECT_EQ(typeid(*legacy), c.legacy) << c.type;
        EXPECT_EQ(typeid(*hero), c.hero) << c.type;
        EXPECT_EQ(&legacy->Data(), data.get());
    }
    std::shared_ptr<PowerData> data = Earth(R"(, "powerType": "none")");
    EXPECT_EQ(data->GetPower(false), nullptr);
    // The element none is a valid choice that yields no power, while a number without an entry
    // throws, so a bad value isn't mistaken for an empty selection.
    data->powerType = static_cast<PowerType>(8);
    EXPECT_THROW(data->GetPower(false), std::out_of_range);
}

TEST_F(PowerModel, TheBudgetIsTheShareOfTheBattlesEnemiesRoundedUp) {
    const std::unique_ptr<Power> power = Earth()->GetPower(false);
    // A quarter of 10 is 2.5 and rounds up to 3, so a small battle still gets at least one attack.
    // The entries may be null because their number is what counts.
    power->OnPowerEnabled(std::vector<GuyController*>(10, nullptr));
    EXPECT_EQ(power->RemainingAttacks(), 3) << "a quarter of 10 is 2.5";
    // Enabling again replaces the budget and doesn't add to it: no enemies leave 0, not the
    // earlier 3.
    power->OnPowerEnabled({});
    EXPECT_EQ(power->RemainingAttacks(), 0);
}

TEST_F(PowerModel, TuningThatWouldMakeAPowerStrikeNeverOrComeFreeMustBeWritten) {
    for (const char* field : {"coolDown", "rateRange", "enemiesHitPercentage", "initialCost"}) {
        const std::string path = std::string("Test/Without-") + field;
        Content::AddFile(path + ".json", PowerText({}, field));
        // Find gives null for a file that is refused, which lets the loop carry on and name the
        // field at fault.
        EXPECT_EQ(Content::Find<PowerData>(path), nullptr) << field;
    }
    // The same text with no field removed does load, which shows that the refusals above come from
    // the missing field and not from the rest of the JSON.
    Content::AddFile("Test/Whole.json", PowerText({}));
    EXPECT_NE(Content::Find<PowerData>("Test/Whole"), nullptr);
}

// Missions keep one count per type, shared by every mission of that type.
class Missions : public testing::DataDirectoryTest {
protected:
    static std::shared_ptr<MissionData> Mission(const std::string& name, const char* type, int target) {
        Content::AddFile("Test/" + name + ".json", R"({"type": "MissionData", "locKey": "mission-level",
            "defaultText": "Complete {0} levels", "missionType": ")" +
                                                       std::string(type) + R"(", "valueToReach": )" +
                                                       std::to_string(target) + "}");
        return Content::Load<MissionData>("Test/" + name);
    }
};

TEST_F(Missions, ASaveReportsTheCrossingOfTheTargetOnce) {
    std::shared_ptr<MissionData> mission = Mission("Ten", "Level", 10);
    EXPECT_EQ(mission->PlayerPrefKey(), "PowerLevel");
    Preferences::SetInt("PowerLevel", 9);
    // Init comes after the preference is set, so the mission starts counting from the stored 9.
    mission->Init();
    mission->IncrementMissionProgress(1);
    EXPECT_EQ(mission->CurrentValue(), 9) << "counted in memory only";
    EXPECT_FALSE(mission->IsReached());
    // Progress is gathered in memory and written here. The return value is true just for the save
    // that goes from below the target to it, 9 to 10 in this case, which is what lets a caller
    // announce an unlock once.
    EXPECT_TRUE(mission->SaveMissionProgression());
    EXPECT_TRUE(mission->IsReached());
    mission->IncrementMissionProgress(5);
    EXPECT_FALSE(mission->SaveMissionProgression()) << "reached already";
    // The count goes on past the target, to 15 of 10, and the share isn't held at 1, so a bar
    // drawn from it needs its own limit.
    EXPECT_FLOAT_EQ(mission->MissionPercent(), 1.5f);
    EXPECT_EQ(mission->GetMissionDescription(), "完成10个关卡");
}

TEST_F(Missions, UnlockingKeepsALargerSharedCountAndLockingClearsTheType) {
    std::shared_ptr<MissionData> low = Mission("Low", "Drowned", 10);
    std::shared_ptr<MissionData> high = Mission("High", "Drowned", 40);
    high->Unlock();
    EXPECT_EQ(Preferences::GetInt("PowerDrowned"), 40);
    // The target of 10 is below the stored 40, so writing it as it stands would lock the other
    // power again. Unlocking therefore keeps the larger of the two.
    low->Unlock();
    EXPECT_EQ(Preferences::GetInt("PowerDrowned"), 40) << "unlocking one power never locks another";
    EXPECT_TRUE(high->IsReached());
    // Locking has no such protection: the shared count goes to 0, and every mission of the type is
    // short again, here the one with target 40 too.
    low->Lock();
    EXPECT_EQ(Preferences::GetInt("PowerDrowned"), 0);
    EXPECT_FALSE(high->IsReached());
}

TEST_F(Missions, ATargetBelowOneIsRefused) {
    Content::AddFile("Test/Zero.json",
                     R"({"type": "MissionData", "locKey": "mission-level", "missionType": "Level",
        "valueToReach": 0})");
    // A target of 0 would be met before any progress was made, and the share of progress divides
    // by the target.
    EXPECT_EQ(Content::Find<MissionData>("Test/Zero"), nullptr);
}

TEST_F(Missions, AnyReachedMissionUnlocksItsPower) {
    // The cooldown of 0 is accepted here, since the field has to be written but needn't be
    // positive.
    Content::AddFile("Test/Ice.json", R"({"type": "PowerData", "powerType": "ice", "powerName": "Ice",
        "coolDown": 0, "rateRange": [1, 2], "enemiesHitPercentage": 0.3, "initialCost": 100,
        "missionsToUnlock": [
          {"locKey": "mission-level", "missionType": "Level", "valueToReach": 5},
          {"locKey": "mission-grass", "missionType": "Grass", "valueToReach": 10}]})");
    std::shared_ptr<PowerData> ice = Content::Load<PowerData>("Test/Ice");
    EXPECT_EQ(ice->MissionToUnlock()->missionType, MissionType::Level);
    EXPECT_TRUE(ice->IsLocked());
    Preferences::SetInt("PowerGrass", 10);
    EXPECT_FALSE(ice->IsLocked()) << "while its active mission is still short";
    // Grass goes back to 0 so that the ice is locked again, and the unlock checked next can come
    // from UnlockPower alone.
    Preferences::SetInt("PowerGrass", 0);
    ice->UnlockPower();
    EXPECT_EQ(Preferences::GetInt("PowerLevel"), 5) << "the active mission is the one unlocked";
    EXPECT_FALSE(ice->IsLocked());
    ice->LockPower();
    EXPECT_TRUE(ice->IsLocked());
}

// The run scene's two lists: each holds the seven elements once, every text has its translation, and no
// two missions of a list count the same thing, since missions of one type would share one count.
TEST_F(Missions, TheShippedListsHoldEveryElementWithMissionsOfTheirOwn) {
    // Checked first because the translation lookups below mean nothing without a loaded table.
    ASSERT_TRUE(Localization::IsValid());
    const Node& scene = Content::LoadTemplate("Scenes/MainScene");
    const PowerManager* manager = scene.FindInChildren<PowerManager>(Search::All);
    ASSERT_NE(manager, nullptr);
    for (const auto* list : {&manager->classicPowers, &manager->heroPowers}) {
        // Both sets start afresh for each list, so a mission type may appear in the classic and in
        // the hero list, but not twice within one.
        std::set<PowerType> elements;
        std::set<MissionType> counted;
        for (const std::shared_ptr<PowerData>& power : *list) {
            elements.insert(power->powerType);
            for (const std::string& key : {power->powerNameLocKey, power->locKey})
                EXPECT_FALSE(Localization::GetTranslation(key).empty()) << key;
            // A power without missions would pass the loop below unchecked, so it has to fail
            // here.
            ASSERT_FALSE(power->missionsToUnlock.empty()) << power->Path();
            for (const std::shared_ptr<MissionData>& mission : power->missionsToUnlock) {
                EXPECT_TRUE(counted.insert(mission->missionType).second) << power->Path();
                EXPECT_FALSE(Localization::GetTranslation(mission->locKey).empty()) << mission->locKey;
            }
        }
        EXPECT_EQ(list->size(), 7u);
        // Seven entries, seven different elements and no none among them together mean that no
        // element is missing or doubled.
        EXPECT_EQ(elements.size(), 7u);
        EXPECT_FALSE(elements.contains(PowerType::none));
    }
}

} // namespace
} // namespace fortsack
