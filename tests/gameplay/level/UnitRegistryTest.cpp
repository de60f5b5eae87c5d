#include "engine/Frames.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

class UnitRegistry : public testing::LevelFixture {
protected:
    UnitRegistry() {
        ThemeManager::theme = ThemeType::Basic;
        AddDatabase("{}");
        Content::AddFile("Units/GoodGuy.json", R"({"GuyController": {}})");
        Content::AddFile("Units/GoodHero.json", R"({"GuyController": {"guyType": "GoodHero"}})");
        Content::AddFile("Units/LargeKnight.json", R"({"GuyController": {"guyType": "LargeKnight"}})");
        Content::AddFile("Units/Shield.json", R"({"GuyController": {}})");
        Content::AddFile("Level/Sections/Zoning/Basic/BadGuy.json", R"({"GuyController": {}})");
        Content::AddFile("Test/Registry.json",
                         R"({"WorldObject": {"guysParentNode": "Guys", "bushParentNode": "Bushes",
            "sectionParentNode": "Sections"}, "PrefabManager": {}, "LevelManager": {"levelDataSet": "Test/Set"},
            "children": [{"name": "Guys"}, {"name": "Bushes"}, {"name": "Sections"}]})");
        Scenes::LoadNow("LevelTest");
        manager = &Content::LoadTemplate("Test/Registry").Clone().Get<LevelManager>();
    }

    static bool InPlay(const GuyController* guy) { return guy->GetNode().IsActiveInHierarchy(); }

    LevelManager* manager;
};

TEST_F(UnitRegistry, UnitsComeIntoPlayInOrderAtTheirPlace) {
    GuyController* first = manager->AddGoodGuy({1, 2, 0}, GoodGuyType::GoodGuy);
    GuyController* enemy = manager->AddBadGuy({0, 30, 0});
    GuyController* second = manager->AddGoodGuy({-1, 2, 0}, GoodGuyType::GoodGuy);
    ASSERT_TRUE(first && enemy && second);
    EXPECT_THAT(manager->goodGuys, ElementsAre(first, second));
    EXPECT_THAT(manager->badGuys, ElementsAre(enemy));
    EXPECT_EQ(enemy->GetNode().Position(), Vec3(0, 30, 0));
    EXPECT_EQ(first->GetNode().Parent(), WorldObject::instance->guysParentNode.Get());
    EXPECT_TRUE(InPlay(first));
}

TEST_F(UnitRegistry, TheTypeDecidesKnightsAndHeroesWhateverTheTemplate) {
    GuyController* knight =
        manager->AddGoodGuy({0, 0, 0}, GoodGuyType::LargeKnight, Content::FindTemplate("Units/Shield"));
    ASSERT_NE(knight, nullptr);
    EXPECT_TRUE(knight->isLargeKnight) << "a knight of another template is a knight";
    GuyController* hero = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodHero);
    GuyController* next = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodHero);
    EXPECT_EQ(manager->CurrentHero.Get(), next);
    EXPECT_NE(hero, next);
}

TEST_F(UnitRegistry, AMissingTemplateGivesNoUnitAndChangesNoList) {
    testing::LogCapture log;
    EXPECT_EQ(manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodArcher), nullptr);
    EXPECT_EQ(manager->AddBadArcherGuy({0, 0, 0}), nullptr);
    EXPECT_TRUE(manager->goodGuys.empty());
    EXPECT_TRUE(manager->badGuys.empty());
    EXPECT_THAT(log.lines,
                ElementsAre("error: Could not load prefab: Units/GoodArcher",
                            "error: Could not load prefab: Level/Sections/Zoning/Basic/BadArcherGuy"));
}

TEST_F(UnitRegistry, RemovingAndClearingGiveUnitsBackToTheirPools) {
    GuyController* good = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodGuy);
    GuyController* hero = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodHero);
    GuyController* enemy = manager->AddBadGuy({0, 0, 0});
    GuyController* converting = manager->AddBadGuy({0, 0, 0});
    manager->RemoveGuy(*good);
    EXPECT_FALSE(InPlay(good));
    EXPECT_THAT(manager->goodGuys, ElementsAre(hero));
    EXPECT_EQ(manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodGuy), good) << "its pool hands it out again";
    manager->RemoveGuy(*good);
    manager->BeginConversion(*converting);
    EXPECT_THAT(manager->badGuys, ElementsAre(enemy));

    manager->ClearLevel();
    EXPECT_TRUE(manager->goodGuys.empty());
    EXPECT_TRUE(manager->badGuys.empty());
    for (const GuyController* guy : {hero, enemy, converting})
        EXPECT_FALSE(InPlay(guy)) << "every unit is back, the one in mid-conversion too";
    EXPECT_EQ(manager->CurrentHero.Get(), hero) << "until the next hero comes";
}

TEST_F(UnitRegistry, RemovingAUnitOfNoListStillReturnsIt) {
    GuyController* enemy = manager->AddBadGuy({0, 0, 0});
    manager->BeginConversion(*enemy);
    manager->RemoveGuy(*enemy);
    EXPECT_FALSE(InPlay(enemy));
    testing::LogCapture log;
    manager->RemoveGuy(*enemy);
    EXPECT_THAT(log.lines, ElementsAre("error: Tried to return a Guy that was not currently unpooled"));
}

TEST_F(UnitRegistry, FreezingTouchesOnlyLivingEnemies) {
    GuyController* living = manager->AddBadGuy({0, 0, 0});
    GuyController* dead = manager->AddBadGuy({0, 0, 0});
    GuyController* good = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodGuy);
    dead->state = GuyState::Dead;
    manager->FreezeOpponents();
    manager->DidFreezeOpponents();
    EXPECT_TRUE(living->isFrozen);
    EXPECT_FALSE(dead->isFrozen);
    EXPECT_FALSE(good->isFrozen);
    dead->isFrozen = true;
    manager->UnFreezeOpponents();
    EXPECT_FALSE(living->isFrozen);
    EXPECT_TRUE(dead->isFrozen) << "a dead unit is left as it is";
}

TEST_F(UnitRegistry, UpdatingLooksKeepsLargeKnights) {
    GuyController* knight = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::LargeKnight);
    GuyController* plain = manager->AddGoodGuy({0, 0, 0}, GoodGuyType::GoodGuy);
    ASSERT_TRUE(knight && plain);
    knight->isFrozen = true;
    manager->UpdateAppearance();
    EXPECT_TRUE(knight->isLargeKnight);
    EXPECT_FALSE(knight->isFrozen) << "reset to a fresh unit";
    EXPECT_FALSE(plain->isLargeKnight);
}

} // namespace
} // namespace fortsack
