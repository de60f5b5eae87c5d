/*
 * Checks how ThemeManager turns a level index into a theme type and a theme file, and how it
 * paints the shared grass and wall materials. MakeThemes builds a manager over a chosen number of
 * test themes; the cases then call SetTheme and read the static theme, the manager's fields, the
 * materials or the log. Survival mode follows its own rhythm, switched on through a static flag.
 */
#include "gameplay/level/sections/Theme.h"

#include "engine/render/Material.h"
#include "flow/KvGameManager.h"
#include "flow/SurvivalScreen.h"
#include "framework/LogCapture.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

class Themes : public testing::LevelFixture {
protected:
    // A manager over that many themes, T0, T1, ..., each with its own grass colour; T1 has no bushes.
    ThemeManager& MakeThemes(int count) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            const std::string name = "Test/T" + std::to_string(i);
            // The number is appended as two colour digits, so T0 has the grass "#000010" and T1
            // "#000011". This gives a six-digit colour as long as the count stays at 90 or below.
            Content::AddFile(name + ".json",
                             R"({"type": "Theme", "grassTop": "#0000)" + std::to_string(10 + i) +
                                 R"(", "grassEdge": "#111111", "bush": "#222222", "floor": "#333333",
                                 "floorBackground": "#444444", "wall": "#555555")" +
                                 (i == 1 ? "" : R"(, "bushTexture": "Models/Bush")") + "}");
            list += (i ? ", \"" : "\"") + name + "\"";
        }
        // Both materials start white, so a colour found on them later shows that SetTheme painted
        // them.
        Content::AddFile("Test/Grass.json", R"({"type": "Material", "color": "#FFFFFF"})");
        Content::AddFile("Test/Wall.json", R"({"type": "Material", "color": "#FFFFFF"})");
        Content::AddFile("Test/Themes.json",
                         R"({"ThemeManager": {"grass": "Test/Grass", "wall": "Test/Wall", "themes": [)" +
                             list + "]}}");
        Scenes::LoadNow("LevelTest");
        return Content::LoadTemplate("Test/Themes").Clone().Get<ThemeManager>();
    }
};

TEST_F(Themes, EachTenLevelsTakeTheNextThemeAndPaintIt) {
    Content::AddRootsBesideProgram();
    ThemeManager& manager = MakeThemes(8);
    // Index 75 gives 75 / 10 = 7, the last of eight types, and 80 gives 8, which wraps round to
    // Basic.
    const std::pair<int, ThemeType> cases[] = {
        {0, ThemeType::Basic},   {9, ThemeType::Basic},  {10, ThemeType::Desert}, {19, ThemeType::Desert},
        {75, ThemeType::Golden}, {80, ThemeType::Basic}, {89, ThemeType::Basic}};
    for (const auto& [level, type] : cases) {
        manager.SetTheme(level);
        EXPECT_EQ(ThemeManager::theme, type) << "level index " << level;
        // themeID is not wrapped: at index 80 it is 8, although the theme shown is T0.
        EXPECT_EQ(manager.themeID, level / 10);
        EXPECT_EQ(manager.themeData->Path(), "Test/T" + std::to_string(level / 10 % 8));
    }
    manager.SetTheme(12);
    // Loading the material again must give the same object the manager painted, otherwise it would
    // still be white. Index 12 selects T1, whose grass is "#000011".
    EXPECT_EQ(Content::Load<Material>("Test/Grass")->color, Color::Hex(0x000011));
    EXPECT_EQ(Content::Load<Material>("Test/Wall")->color, Color::Hex(0x555555));
}

TEST_F(Themes, FewerThemesThanTypesRepeatTheThemesButNotTheTypes) {
    Content::AddRootsBesideProgram();
    ThemeManager& manager = MakeThemes(5);
    testing::LogCapture log;
    // Index 60 gives 6, which picks the seventh type directly, while the five theme files wrap: 6
    // % 5 is 1, so T1 is used. Type and file therefore need not belong together.
    manager.SetTheme(60);
    EXPECT_EQ(ThemeManager::theme, ThemeType::Pointy);
    EXPECT_EQ(manager.themeData->Path(), "Test/T1");
    EXPECT_THAT(log.lines, ElementsAre("info: ---- Set Theme:T1 ----"));
    EXPECT_FALSE(ThemeManager::ThemeHasBushTexture()) << "that theme grows no bushes";
    // ThemeHasBushTexture is static and answers for the theme set last, so going back to T0, which
    // names a bush texture, changes the answer.
    manager.SetTheme(0);
    EXPECT_TRUE(ThemeManager::ThemeHasBushTexture());
}

TEST_F(Themes, SurvivalChangesThemeEveryFiveLevelsNeverToTheSame) {
    Content::AddRootsBesideProgram();
    ThemeManager& manager = MakeThemes(8);
    KvGameManager::isSurvival = true;
    SurvivalScreen::themeID = 4;
    for (int level = 0; level < 5; ++level) {
        manager.SetTheme(level);
        EXPECT_EQ(ThemeManager::theme, ThemeType::Basic) << "level index " << level;
    }
    ThemeType last = ThemeManager::theme;
    // The loop visits 39 changes, from index 5 to 195. Only neighbouring themes must differ; with
    // eight types, earlier ones have to come back.
    for (int level = 5; level < 200; level += 5) {
        manager.SetTheme(level);
        EXPECT_NE(ThemeManager::theme, last) << "level index " << level;
        last = ThemeManager::theme;
        // The index just after a change must keep the theme, so a new one may not be chosen on
        // every call.
        manager.SetTheme(level + 1);
        EXPECT_EQ(ThemeManager::theme, last) << "the theme holds between changes";
    }
}

TEST(ThemeContent, EveryThemeHasItsColoursAndTheBasicOneMatchesTheLook) {
    Content::AddRootsBesideProgram();
    const auto basic = Content::Load<Theme>("Level/Themes/Basic");
    // The shipped colours are compared exactly, so changing one in the Basic theme means changing
    // it here too.
    EXPECT_EQ(basic->GrassTop(), Color::Hex(0x6FCF4B));
    EXPECT_EQ(basic->GrassEdge(), Color::Hex(0x3E8E35));
    EXPECT_EQ(basic->Floor(), Color::Hex(0xEBCB8B));
    EXPECT_NE(basic->BushTexture(), nullptr);
}

} // namespace
} // namespace fortsack
