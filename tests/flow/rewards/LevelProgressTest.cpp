/*
 * Covers two ways of showing progress: the bar of ten dots for the normal levels and the single
 * ProgressLevel dot for survival. Both take their look from KvPlayerData, so a test writes the
 * player's value first, makes a fresh node from a template and calls UpdateProgress or Setup. The
 * results are read straight afterwards, without running any frames.
 */
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/rewards/LevelProgressScript.h"
#include "flow/rewards/ProgressLevel.h"
#include "services/DataDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace fortsack {
namespace {

using LevelProgressTest = testing::DataDirectoryTest;

// Node names count from 1 while i counts from 0, so i = 0 finds "Dot1".
const Node& Dot(const Node& bar, int i) {
    return *bar.FindChild("LevelBar")->FindChild("Dot" + std::to_string(i + 1));
}

TEST_F(LevelProgressTest, TheCurrentDotAndLineFollowTheLevelInRunsOfTen) {
    struct Case {
        int levelIndex;
        int currentDot;
        float fill;
        bool gems;
    };
    // The sprites are compared by pointer further down, which relies on Content::Load returning
    // the same object that the bar's own images hold.
    const auto current = Content::Load<Sprite>("Sprites/DotCurrent");
    const auto passed = Content::Load<Sprite>("Sprites/DotPassed");
    const auto next = Content::Load<Sprite>("Sprites/DotNext");
    // Level index 13 is dot 13 - 10 = 3. Ten dots have nine gaps between them, so the line is
    // filled to 3 / 9, and index 9 fills it completely. Index 10 starts a new run with an empty
    // line, and from there on the dots show gems in place of labels.
    for (const Case c :
         {Case{0, 0, 0, false}, Case{9, 9, 1, false}, Case{10, 0, 0, true}, Case{13, 3, 3 / 9.f, true}}) {
        KvPlayerData::levelIndex(c.levelIndex);
        Node& bar = Template("UI/Rewards/LevelProgress").Instantiate();
        bar.Get<LevelProgressScript>().UpdateProgress();
        const Node& line = *bar.FindChild("LevelBar")->FindChild("LevelTrack")->FindChild("LevelLine");
        EXPECT_FLOAT_EQ(line.Get<UiImage>().FillAmount(), c.fill) << "level index " << c.levelIndex;
        for (int i = 0; i < LevelProgressScript::DotCount; ++i) {
            const Node& dot = Dot(bar, i);
            const auto& sprite = dot.Get<UiImage>().GetSprite();
            // Dots before the current one count as passed and those after it as next, so on a new
            // run nothing is passed yet.
            const auto& expected = i == c.currentDot ? current : i < c.currentDot ? passed : next;
            EXPECT_EQ(sprite, expected) << "level index " << c.levelIndex << ", dot " << i;
            EXPECT_EQ(dot.FindChild("DotGem")->IsActive(), c.gems) << "level index " << c.levelIndex;
            EXPECT_EQ(dot.FindChild("DotLabel")->IsActive(), !c.gems) << "level index " << c.levelIndex;
        }
        bar.Destroy();
    }
}

TEST_F(LevelProgressTest, SurvivalMilestonesShowTheIconOnALargerDotAndTheBestWearsTheCrown) {
    Content::AddFile("Test/SurvivalDot.json", R"({"UiRect": {}, "UiImage": {},
        "ProgressLevel": {"levelLabel": "Label", "image": ".", "icon": "Icon", "crown": "Crown",
                          "nextLevel": "Sprites/DotNext", "currentLevel": "Sprites/DotCurrent",
                          "textColor": "#FFFFFF", "currentColor": "#FF0000"},
        "children": [{"name": "Label", "UiRect": {}, "Text": {}}, {"name": "Icon", "UiRect": {}, "UiImage": {}},
                     {"name": "Crown", "UiRect": {}, "UiImage": {}}]})");
    // The crown belongs to the level equal to the best one: 20 wears it, while 10 below and 21
    // above don't.
    KvPlayerData::bestSurvivalLevel(20);
    struct Case {
        int level;
        bool milestone, crown;
        Vec2 size;
    };
    // Levels 10 and 20 are milestones and swap the label for the icon. Their dot is larger by 9 in
    // both directions: 33 x 30 becomes 42 x 39.
    for (const Case& c : {Case{7, false, false, {33, 30}}, Case{10, true, false, {42, 39}},
                          Case{20, true, true, {42, 39}}, Case{21, false, false, {33, 30}}}) {
        Node& dot = Template("Test/SurvivalDot").Instantiate();
        // The second argument marks the current level, here 21, the one after the best.
        dot.Get<ProgressLevel>().Setup(c.level, c.level == 21);
        EXPECT_EQ(dot.FindChild("Icon")->IsActive(), c.milestone) << "level " << c.level;
        EXPECT_EQ(dot.FindChild("Label")->IsActive(), !c.milestone) << "level " << c.level;
        EXPECT_EQ(dot.FindChild("Crown")->IsActive(), c.crown) << "level " << c.level;
        EXPECT_NEAR(dot.Get<UiRect>().SizeDelta().x, c.size.x, 1e-4) << "level " << c.level;
        EXPECT_NEAR(dot.Get<UiRect>().SizeDelta().y, c.size.y, 1e-4) << "level " << c.level;
        const Color labelColor = dot.FindChild("Label")->Get<Text>().GetColor();
        // Green tells the template's two colours apart: it is 1 in the white text colour and 0 in
        // the red current colour.
        EXPECT_FLOAT_EQ(labelColor.g, c.level == 21 ? 0 : 1) << "the current level takes its own colour";
        dot.Destroy();
    }
}

} // namespace
} // namespace fortsack
