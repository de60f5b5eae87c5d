#include "app/AppFixture.h"
#include "app/Game.h"
#include "engine/Frames.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "flow/screens/GameScreen.h"
#include "flow/screens/MainMenuScreen.h"

#include <map>
#include <string>

namespace fortsack {
namespace {

using testing::RunFrames;

const Node* FindNamed(const Node& node, std::string_view name) {
    if (node.name == name)
        return &node;
    for (const Node* child : node.Children())
        if (const Node* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

// How far below its canvas's top edge the top of the control of that name lies, in canvas units.
float TopGap(std::string_view name) {
    Ui::LayOut();
    const Node* node = nullptr;
    for (Scene* scene : Scenes::All())
        if (!node)
            node = FindNamed(scene->Root(), name);
    EXPECT_TRUE(node) << name;
    if (!node)
        return 0;
    const UiRect& rect = node->Get<UiRect>();
    const Node* top = node;
    while (top->Parent() && top->Parent()->Find<UiRect>())
        top = top->Parent();
    return top->Get<UiRect>().CanvasRect().max.y - rect.CanvasRect().max.y;
}

// The whole game on a view of that shape, and the gaps above the controls at the top of the run's screens as
// each screen comes up in play: the start screen's gem counter, the level's HUD, the main menu.
std::map<std::string, float> TopGaps(Vec2 view) {
    View::SetSize(view);
    StartGame();
    for (int frame = 0; frame < 60 && !IsGameReady(); ++frame)
        RunFrames(1);
    EXPECT_TRUE(IsGameReady());
    RunFrames(60);
    std::map<std::string, float> gaps;
    gaps["GemCounter"] = TopGap("GemCounter");
    if (GameScreen* hud = GameScreen::view)
        hud->Show();
    RunFrames(60);
    gaps["Restart"] = TopGap("Restart");
    gaps["SettingsOpen"] = TopGap("SettingsOpen");
    if (MainMenuScreen* menu = MainMenuScreen::view)
        menu->Show();
    RunFrames(60);
    gaps["MenuSettings"] = TopGap("MenuSettings");
    return gaps;
}

// Where the controls are authored: 110 below the top for the corner buttons' centres (150 high), 265 for the
// gem counter's (100 high).
const std::map<std::string, float> Authored = {
    {"Restart", 35}, {"SettingsOpen", 35}, {"GemCounter", 215}, {"MenuSettings", 35}};

class SafeAreaTest : public testing::AppTest {};

TEST_F(SafeAreaTest, ATallScreenMovesTheTopControlsClearOfItsNotch) {
    const std::map<std::string, float> gaps = TopGaps({540, 1170});
    for (const auto& [name, gap] : Authored)
        EXPECT_NEAR(gaps.at(name), gap + 56, 0.5f) << name;
}

TEST_F(SafeAreaTest, TheReferenceShapeKeepsThemWhereTheyAreAuthored) {
    const std::map<std::string, float> gaps = TopGaps({540, 960});
    for (const auto& [name, gap] : Authored)
        EXPECT_NEAR(gaps.at(name), gap, 0.5f) << name;
}

} // namespace
} // namespace fortsack
