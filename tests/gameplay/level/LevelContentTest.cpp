/*
 * Holds the shipped level content to what the level code expects: databases parse, the sections
 * they and the level rules name exist and fit the track, themes are complete, and obstacles are
 * reachable from some level. Those checks read files and templates without building a level. The
 * last test builds the first level from the real rig and checks its layout, sand and enemy count.
 * Each test registers the content roots itself before it asks for anything.
 */
#include "engine/Frames.h"
#include "engine/core/Faults.h"
#include "engine/physics/Physics.h"
#include "framework/scene/LayerNumber.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/spawners/AreaSpawner.h"
#include "gameplay/level/LevelFixture.h"
#include "gameplay/level/ThemeManager.h"
#include "gameplay/level/database/LevelData.h"
#include "gameplay/level/sections/Section.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

// Every database that ships is a database, and every section it names is a section that fits the track.
TEST(LevelContent, DatabasesNameSectionsThatExist) {
    Content::AddRootsBesideProgram();
    int checked = 0;
    for (const std::string& file : Content::ListFiles("Level/Databases")) {
        // Templates and databases are loaded by path without extension, so it is cut from the
        // listed file name.
        const std::string path = file.substr(0, file.size() - LevelDatabaseText::Extension.size());
        const std::optional<LevelData> data =
            LevelData::Parse(Content::Load<LevelDatabaseText>(path)->Text());
        // Parse gives an empty optional for text that isn't a database, so this has to stop the
        // test before the data is used.
        ASSERT_TRUE(data) << file;
        std::vector<std::string> sections = data->RandomLevels();
        for (const LevelResourceInfo& level : data->levels)
            sections.push_back(level.resourcePath);
        for (const std::string& section : sections) {
            const Node* found = Content::FindTemplate(section);
            ASSERT_NE(found, nullptr) << file << " names " << section;
            ASSERT_NE(found->Find<Section>(), nullptr) << section;
            // The final zone is 14 high and has to end by y 60, where the sand ends, which leaves
            // 60 - 14 = 46 for the section.
            EXPECT_LE(found->Find<Section>()->Height(), 46)
                << section << " leaves no room for the final zone";
            ++checked;
        }
    }
    // A least count keeps the test from passing when no databases or hardly any sections were
    // found.
    EXPECT_GE(checked, 20);
}

// Every section that the level rules can pick is there and fits the track.
TEST(LevelContent, EverySectionTheRulesNameExists) {
    Content::AddRootsBesideProgram();
    // Both ends of a range are included, so the first family runs from Bonus1 to Bonus7. The same
    // table stands in EveryObstacleStandsInSomeLevel below, and the two have to change together.
    const std::pair<const char*, std::pair<int, int>> families[] = {
        {"Level/Sections/Bonus/Bonus", {1, 7}},
        {"Level/Sections/Physics/ph", {1, 12}},
        {"Level/Sections/LargeKnights/lkn", {1, 9}},
        {"Level/Sections/Pivot/PivotSection", {2, 14}},
        {"Level/Sections/Survival/SU", {1, 50}}};
    for (const auto& [family, range] : families)
        for (int n = range.first; n <= range.second; ++n) {
            const Node* found = Content::FindTemplate(family + std::to_string(n));
            ASSERT_NE(found, nullptr) << family << n;
            ASSERT_NE(found->Find<Section>(), nullptr) << family << n;
            EXPECT_LE(found->Find<Section>()->Height(), 46) << family << n;
        }
}

// Every theme has its start sections and final zones.
TEST(LevelContent, EveryThemeHasItsZoning) {
    Content::AddRootsBesideProgram();
    // The names are those of the folders under ZoningFolder. The list is kept by hand, so a new
    // theme is checked only once it is added here.
    for (const char* theme : {"Basic", "Desert", "Viking", "Snowy", "Plastic", "Nice", "Pointy", "Golden"}) {
        const std::string folder = std::string(LevelManager::ZoningFolder) + theme + "/";
        for (const char* start : {"InitialSection1", "InitialSection20", "InitialSection5", "i2x2"})
            EXPECT_EQ(Content::LoadTemplate(folder + start).Get<Section>().sectionType, SectionType::Initial)
                << theme << " " << start;
        // LevelManager would borrow the Basic zone for a theme without its own, so a gap here
        // would show in play as a warning and the wrong look rather than a failure.
        for (const char* end : {"FinalBattleZone", "FinalBattleZoneNoMulti", "FinalBattleZoneClimbStairs"})
            EXPECT_NE(Content::LoadTemplate(folder + end).Find<BattleZone>(), nullptr) << theme << " " << end;
    }
}

// Every obstacle that the content makes stands on a track that some level can be given: the sections the
// databases name, the families the rules draw from, and every theme's start sections and final zones, with
// whatever they extend in turn. An obstacle that only its own file mentions is never met in play.
TEST(LevelContent, EveryObstacleStandsInSomeLevel) {
    Content::AddRootsBesideProgram();
    std::vector<std::string> pending;
    for (const std::string& file : Content::ListFiles("Level/Databases")) {
        const std::string path = file.substr(0, file.size() - LevelDatabaseText::Extension.size());
        const std::optional<LevelData> data =
            LevelData::Parse(Content::Load<LevelDatabaseText>(path)->Text());
        ASSERT_TRUE(data) << file;
        pending.insert(pending.end(), data->RandomLevels().begin(), data->RandomLevels().end());
        for (const LevelResourceInfo& level : data->levels)
            pending.push_back(level.resourcePath);
    }
    const std::pair<const char*, std::pair<int, int>> families[] = {
        {"Level/Sections/Bonus/Bonus", {1, 7}},
        {"Level/Sections/Physics/ph", {1, 12}},
        {"Level/Sections/LargeKnights/lkn", {1, 9}},
        {"Level/Sections/Pivot/PivotSection", {2, 14}},
        {"Level/Sections/Survival/SU", {1, 50}}};
    for (const auto& [family, range] : families)
        for (int n = range.first; n <= range.second; ++n)
            pending.push_back(family + std::to_string(n));
    // The whole zoning folder goes in, including zones and starts that EveryThemeHasItsZoning
    // doesn't name.
    for (const std::string& file : Content::ListFiles(LevelManager::ZoningFolder))
        pending.push_back(file.substr(0, file.size() - std::string_view(".json").size()));

    // The group captures the path between the quotes after "extends", with or without spaces
    // around the colon. The raw string needs its own delimiter because the pattern contains a
    // bracket followed by a quote, which would end a plain one.
    const std::regex extends(R"re("extends"\s*:\s*"([^"]+)")re");
    std::set<std::string> reached;
    while (!pending.empty()) {
        const std::string path = std::move(pending.back());
        pending.pop_back();
        // A path already seen is dropped, so a template shared by many sections is read once, and
        // templates that extend each other in a circle can't keep the loop going.
        if (!reached.insert(path).second)
            continue;
        const std::optional<std::string> text = Content::ReadFile(path + ".json");
        // A path without a file is passed over here, since the tests above already check that
        // named sections exist.
        if (!text)
            continue;
        // All matches in the text are followed, not just the first, because nested children can
        // extend templates of their own.
        for (std::sregex_iterator match(text->begin(), text->end(), extends), end; match != end; ++match)
            pending.push_back((*match)[1]);
    }

    int obstacles = 0;
    for (const std::string& file : Content::ListFiles("Level/Obstacles")) {
        // Files in a Materials folder are not obstacles, so nothing needs to place them.
        if (!file.ends_with(".json") || file.find("/Materials/") != std::string::npos)
            continue;
        const std::string path = file.substr(0, file.size() - std::string_view(".json").size());
        EXPECT_TRUE(reached.contains(path)) << path << " stands in no section that a level is given";
        ++obstacles;
    }
    EXPECT_GE(obstacles, 20);
}

class FirstLevel : public testing::LevelFixture {
protected:
    // Whether solid sand holds the point.
    static bool IsSand(Vec2 point) {
        // The query is limited to the Grass layer, so an obstacle or a unit at the point isn't
        // mistaken for sand.
        QueryFilter grass;
        grass.layers = LayerMask::Of(LayerNumber::Grass);
        return Physics::OverlapPoint(point, grass) != nullptr;
    }
};

TEST_F(FirstLevel, BuildsFromTheShippedContent) {
    Content::AddRootsBesideProgram();
    Scenes::LoadNow("LevelTest");
    Node& rig = Content::LoadTemplate("Level/LevelRig").Clone();
    LevelManager& manager = rig.Get<LevelManager>();
    // Theme 0 is Basic, as the section names expected below show, and it has to be set before the
    // build picks its start and zone.
    rig.Get<ThemeManager>().SetTheme(0);
    manager.BuildLevel(0);
    EXPECT_THAT(manager.sectionNames,
                ElementsAre("Level/Sections/Zoning/Basic/InitialSection20", "Level/Sections/Main/Main1"));
    ASSERT_EQ(manager.Sections().size(), 2u);
    const Section& main = *manager.Sections()[1];
    // A section's position is its centre, so its edges lie half its height either side.
    const float mainBottom = main.GetNode().Position().y - main.Height() / 2;
    const float mainTop = main.GetNode().Position().y + main.Height() / 2;
    EXPECT_FLOAT_EQ(mainBottom, 0);
    const BattleZone& zone = *manager.BattleZones().at(0);
    EXPECT_FLOAT_EQ(zone.GetNode().Position().y - BattleZone::Height / 2, mainTop);
    EXPECT_LE(zone.GetNode().Position().y + BattleZone::Height / 2, 60) << "the zone ends within the sand";
    EXPECT_NE(zone.GetNode().FindChild("Ending"), nullptr);
    const Vec3 start = AreaSpawner::instance->GetNode().Position();
    EXPECT_TRUE(start.y > -2 && start.y < 0) << "the crowd starts at the foot of the sand, at " << start.y;
    // The start crowd times the section's richest gate (x3).
    EXPECT_EQ(manager.zoneEnemies, 60);
    // No frame has run since BuildLevel, so the digging must be finished, and visible to physics,
    // by the time it returns.
    EXPECT_FALSE(IsSand({start.x, start.y})) << "the start area is dug";
    EXPECT_TRUE(IsSand({0, 20})) << "the main section waits for the finger";
    EXPECT_FALSE(IsSand({0, zone.GetNode().Position().y})) << "the battle field is dug";
    // The build may look right and still have recorded a fault on the way; the last one is printed
    // if so.
    EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
    manager.ClearLevel();
    testing::RunFrames(1);
    // The start section goes as well, so nothing at all is left under the parent.
    EXPECT_EQ(WorldObject::instance->sectionParentNode->ChildCount(), 0);
}

} // namespace
} // namespace fortsack
