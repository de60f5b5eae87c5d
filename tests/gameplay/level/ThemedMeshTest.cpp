/*
 * Dresses one tree in different level themes and checks its mesh, material and scale after each
 * build. The fixture registers in-memory content: models, materials, a rig, an opening section per
 * theme and one frame section holding the tree. BuildIn clears the level, sets the static theme
 * and builds again, and the test compares the tree's renderer with a table of expected looks. A
 * second test runs the content check over two broken records and expects one error for each.
 */
#include "gameplay/level/sections/ThemedMesh.h"

#include "engine/Frames.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/sections/Section.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::HasSubstr;
using testing::RunFrames;

// A level rig whose only section is a short frame with one themed tree: a pine in Viking levels, a
// smaller cactus in a material of its own in Desert ones, and its authored oak everywhere else.
class ThemedMeshes : public testing::LevelFixture {
protected:
    ThemedMeshes() {
        for (const char* model : {"Oak", "Pine", "Cactus"})
            Content::AddFile(std::string("Test/") + model + ".json",
                             R"({"type": "Model", "parts": [{"shape": "Box"}]})");
        Content::AddFile("Test/Plain.json", R"({"type": "Material"})");
        Content::AddFile("Test/Sand.json", R"({"type": "Material"})");
        Content::AddFile("Test/Rig.json", R"({
          "WorldObject": {"sectionParentNode": "Sections"}, "PrefabManager": {},
          "LevelManager": {"levelDataSet": "Test/Set"}, "children": [{"name": "Sections"}]})");
        // Golden gets an opening section like the others but no entry in the tree's looks below,
        // so it can be built and shows the fallback to the authored tree.
        for (const char* theme : {"Basic", "Desert", "Viking", "Golden"})
            Content::AddFile(std::string("Level/Sections/Zoning/") + theme + "/InitialSection20.json",
                             R"({"Section": {"sectionType": "Initial", "height": 10}})");
        // The looks leave different things out on purpose. Viking names no material, so the
        // authored Test/Plain has to stay. Desert gives its scale as the single number 0.8, which
        // has to be read as 0.8 on all three axes.
        Content::AddFile("Test/Frame.json", R"({"Section": {"height": 20}, "children": [
          {"name": "Tree", "scale": 1.5, "MeshRenderer": {"mesh": "Test/Oak", "material": "Test/Plain"},
           "ThemedMesh": {"looks": {
             "Viking": {"mesh": "Test/Pine", "scale": [1, 1, 2]},
             "Desert": {"mesh": "Test/Cactus", "material": "Test/Sand", "scale": 0.8}}}}]})");
        AddDatabase(R"({"levels": [{"resourcePath": "Test/Frame"}]})");
    }

    // Builds level 0 in that theme, as the run does after choosing it, and gives the tree's renderer.
    const MeshRenderer& BuildIn(LevelManager& manager, ThemeType theme) {
        // The old level goes first, then a frame runs, and the theme changes before BuildLevel.
        // Setting the theme after the build would leave the tree in the previous look, since the
        // callers check it with no frame in between.
        manager.ClearLevel();
        RunFrames(1);
        ThemeManager::theme = theme;
        manager.BuildLevel(0);
        return manager.Sections()
            .back()
            ->GetNode()
            .FindInChildren<ThemedMesh>()
            ->GetNode()
            .Get<MeshRenderer>();
    }
};

TEST_F(ThemedMeshes, ATreeTakesItsThemesLookAtEachBuildAndItsOwnWhereTheMapHasNone) {
    Scenes::LoadNow("LevelTest");
    LevelManager& manager = Content::LoadTemplate("Test/Rig").Clone().Get<LevelManager>();
    struct Case {
        ThemeType theme;
        const char* mesh;
        const char* material;
        Vec3 scale;
    };
    // Basic last, after other themes have dressed the tree: it must go back to the authored oak.
    const Case cases[] = {{ThemeType::Viking, "Test/Pine", "Test/Plain", {1, 1, 2}},
                          {ThemeType::Desert, "Test/Cactus", "Test/Sand", Vec3(0.8f)},
                          {ThemeType::Golden, "Test/Oak", "Test/Plain", Vec3(1.5f)},
                          {ThemeType::Viking, "Test/Pine", "Test/Plain", {1, 1, 2}},
                          {ThemeType::Basic, "Test/Oak", "Test/Plain", Vec3(1.5f)}};
    // Each pass takes the renderer afresh, because BuildIn clears the level that the previous
    // reference came from.
    for (const Case& each : cases) {
        const MeshRenderer& tree = BuildIn(manager, each.theme);
        EXPECT_EQ(tree.mesh, Content::Load<Mesh>(each.mesh)) << EnumName(each.theme);
        // Viking expects Test/Plain here although Desert's Test/Sand was in use earlier in the
        // run: a look without a material must not inherit one from another theme.
        EXPECT_EQ(tree.material, Content::Load<Material>(each.material)) << EnumName(each.theme);
        // A look's scale replaces the authored 1.5 and doesn't multiply it: Desert gives 0.8, not
        // 1.2, and Viking gives 1, 1, 2, not 1.5, 1.5, 3.
        EXPECT_EQ(tree.GetNode().LocalScale(), each.scale) << EnumName(each.theme);
    }
    // The theme is static and outlives this test, so it is put back for whatever runs next.
    ThemeManager::theme = ThemeType::Basic;
}

TEST(ThemedMeshContent, AnUnknownThemeOrALookWithoutMeshFailsTheCheckNamingTheField) {
    // The mesh named by the misspelt record has to exist, or a missing model would be reported
    // along with the wrong key.
    Content::AddFile("Test/Oak.json", R"({"type": "Model", "parts": [{"shape": "Box"}]})");
    Content::AddFile("Test/Misspelt.json",
                     R"({"MeshRenderer": {}, "ThemedMesh": {"looks": {"Desrt": {"mesh": "Test/Oak"}}}})");
    Content::AddFile("Test/Bare.json",
                     R"({"MeshRenderer": {}, "ThemedMesh": {"looks": {"Snowy": {"scale": 2}}}})");
    const std::vector<std::string> errors = Content::CheckAll();
    // The count covers the whole check, so a further error from any other file fails here, before
    // the messages are compared.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors, ::testing::UnorderedElementsAre(
                            ::testing::AllOf(HasSubstr("Test/Misspelt.json"), HasSubstr("looks.Desrt")),
                            ::testing::AllOf(HasSubstr("Test/Bare.json"), HasSubstr("mesh"))));
}

} // namespace
} // namespace fortsack
