/*
 * Drives the small widgets of a run: the danger pulse, a tooltip, a locked button, the name editor
 * and the ribbons. The first four are built from short JSON templates, the ribbons from the run
 * screens' own template. A test makes its node, calls the widget, steps frames where the effect
 * takes time, and reads the alpha, colour, text or animator state that results. The danger test
 * also uses the unit world's level, whose count of good guys is the pulse's input.
 */
#include "flow/screens/RunWidgets.h"

#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "flow/screens/ClassicScreen.h"
#include "flow/screens/DangerScreen.h"
#include "flow/screens/GameOverScreen.h"
#include "gameplay/crowd/unit/UnitWorld.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class RunWidgets : public testing::UnitWorld {
protected:
    // The path serves twice: with ".json" added it is the file to store, without it the template
    // to load. Each test uses a path of its own, so no template replaces another.
    Node& Make(std::string_view path, std::string_view json) {
        Content::AddFile(std::string(path) + ".json", std::string(json));
        return Content::LoadTemplate(std::string(path)).Clone();
    }
};

TEST_F(RunWidgets, TheDangerPulseStartsAtTenSoldiersAndGrowsAsTheyFall) {
    Node& node = Make("Test/Danger", R"({"DangerScreen": {"container": "Overlay", "canvasGroup": "Overlay"},
        "children": [{"name": "Overlay", "CanvasGroup": {}}]})");
    RunFrames(1);
    DangerScreen& danger = node.Get<DangerScreen>();
    // Eleven is one above the threshold, so removing a single soldier below crosses it.
    for (int i = 0; i < 11; ++i)
        Good({0, static_cast<float>(i), 0});
    danger.UpdateDanger();
    EXPECT_EQ(danger.highTarget, 0) << "eleven are out of danger";
    level->RemoveGuy(*level->goodGuys.back());
    // The targets are worked out from the count at the moment of the call, so UpdateDanger follows
    // each change. Ten soldiers give low 0, high 0.5 and speed 300; none give 0.25, 1 and 600.
    danger.UpdateDanger();
    EXPECT_FLOAT_EQ(danger.lowTarget, 0);
    EXPECT_FLOAT_EQ(danger.highTarget, 0.5f);
    EXPECT_FLOAT_EQ(danger.speedTarget, 300);
    // The loop ends because RemoveGuy also takes the soldier out of `goodGuys`.
    while (!level->goodGuys.empty())
        level->RemoveGuy(*level->goodGuys.back());
    danger.UpdateDanger();
    EXPECT_FLOAT_EQ(danger.lowTarget, 0.25f);
    EXPECT_FLOAT_EQ(danger.highTarget, 1);
    EXPECT_FLOAT_EQ(danger.speedTarget, 600);

    // Showing, the overlay eases towards the pulse and stays within it; done, it fades out.
    danger.Show();
    RunFrames(120);
    const float alpha = node.FindChild("Overlay")->Get<CanvasGroup>().alpha;
    // The pulse runs between 0.25 and 1 here. The bounds are a little wider, 0.2 and 1.01, as the
    // alpha eases towards its value and need not sit exactly on it.
    EXPECT_GE(alpha, 0.2f);
    EXPECT_LE(alpha, 1.01f);
    danger.DangerDone();
    RunFrames(120);
    EXPECT_LT(node.FindChild("Overlay")->Get<CanvasGroup>().alpha, 0.01f);
}

TEST_F(RunWidgets, ATooltipShowsFullyForASecondAndIsGoneAfterTwo) {
    Node& node = Make("Test/Tip", R"({"CanvasGroup": {}, "ToolTipScript": {"canvasGroup": "."}})");
    RunFrames(1);
    ToolTipScript& tip = node.Get<ToolTipScript>();
    const CanvasGroup& group = node.Get<CanvasGroup>();
    EXPECT_EQ(group.alpha, 0) << "hidden from the start";
    tip.Show();
    // Counted at 60 frames a second, 50 frames is still inside the first second, when the hint is
    // fully shown.
    RunFrames(50);
    EXPECT_GE(group.alpha, 1);
    RunFrames(40);
    // The second Show comes 90 frames after the first. The check 50 frames later is at frame 140,
    // past the two seconds of the first Show, so full alpha there proves the restart. Another 75
    // frames make 125 since the second Show, and the hint is gone.
    tip.Show();
    RunFrames(50);
    EXPECT_GE(group.alpha, 1) << "a second show starts the timing again";
    RunFrames(75);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(RunWidgets, ALockedButtonCantBePressedAndLooksIt) {
    Node& node = Make("Test/Locked",
                      R"({"Button": {}, "LockedButton": {"button": ".", "label": "Label", "icon": "Icon"},
        "children": [{"name": "Label", "Text": {}}, {"name": "Icon", "UiImage": {}}]})");
    LockedButton& locked = node.Get<LockedButton>();
    const Button& button = node.Get<Button>();
    // No frame runs in this test: Lock and Unlock must change the button and the colours within
    // the call.
    locked.Lock();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(node.FindChild("Icon")->Get<UiImage>().GetColor(), button.DisabledColor());
    EXPECT_EQ(node.FindChild("Label")->Get<Text>().GetColor(), button.DisabledColor());
    locked.Unlock();
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(node.FindChild("Label")->Get<Text>().GetColor(), button.NormalColor());
}

TEST_F(RunWidgets, ATypedNameIsKeptAndShown) {
    // The name is stored before the node exists, so the label can pick it up by the first frame.
    KvPlayerData::username("小林");
    Node& node = Make("Test/Name", R"({"EditNameScript": {"field": "Field", "userLabel": "UserName"},
        "children": [{"name": "UserName", "Text": {}}, {"name": "Field", "UiRect": {}, "TextField": {"label": "Typed"},
                      "children": [{"name": "Typed", "Text": {}}]}]})");
    RunFrames(1);
    Node& field = *node.FindChild("Field");
    EXPECT_EQ(node.FindChild("UserName")->Get<Text>().GetText(), "小林");
    EXPECT_FALSE(field.IsActive());
    EditNameScript& edit = node.Get<EditNameScript>();
    // StartEdit only reveals the field. SaveField does the rest in one go: it reads the field's
    // text, stores it as the username, updates the label and hides the field again.
    edit.StartEdit();
    EXPECT_TRUE(field.IsActive());
    // Sets the text directly in place of key presses; the stored name is still the old one until
    // SaveField.
    field.Get<TextField>().SetText("大卫");
    edit.SaveField();
    EXPECT_EQ(KvPlayerData::username(), "大卫");
    EXPECT_EQ(node.FindChild("UserName")->Get<Text>().GetText(), "大卫");
    EXPECT_FALSE(field.IsActive());
}

TEST_F(RunWidgets, TheRunsRibbonsBounceAsTheirScreensShow) {
    Node& screens = Content::LoadTemplate("UI/Run/RunScreens").Clone();
    RunFrames(1);
    const auto ribbon = [&](const char* path) -> Animator& {
        Node* node = screens.FindChild(path);
        // ASSERT_NE cannot be used here, because it returns nothing and the lambda must return an
        // Animator. A wrong path is therefore reported first, with its name, and then
        // dereferenced.
        EXPECT_NE(node, nullptr) << path;
        return node->Get<Animator>();
    };
    Animator& start = ribbon("ClassicScreen/StartContainer/StartRibbon");
    // The start screen's ribbon bounces bigger only over a world, boss or bonus banner.
    for (const auto& [index, state] : {std::pair{9, "BigBounce"}, {10, "BigBounce"}, {4, "Pop"}}) {
        KvPlayerData::levelIndex(index);
        // Hide comes first so that each Show is a fresh one; the level index is set before it
        // because the ribbon's state is chosen as the screen shows.
        ClassicScreen::view->Hide();
        RunFrames(1);
        ClassicScreen::view->Show();
        RunFrames(1);
        EXPECT_TRUE(start.IsInState(state)) << "level index " << index;
        ASSERT_NE(start.CurrentClip(), nullptr) << state;
        // A scale other than 1 after one frame proves that the clip really drives the node, which
        // being in the right state alone would not.
        EXPECT_NE(start.GetNode().LocalScale().y, 1) << "moving at level index " << index;
    }
    GameOverScreen::view->Show();
    RunFrames(1);
    Animator& over = ribbon("GameOverScreen/OverContainer/OverRibbon");
    EXPECT_TRUE(over.IsInState("Bounce"));
    EXPECT_NE(over.CurrentClip(), nullptr);
    Animator& done = ribbon("LevelCompletedScreen/DoneContainer/DoneRibbon");
    // The state is played by hand, without winning a level: only the link from state to clip is
    // checked here.
    done.Play("BigBounce");
    EXPECT_NE(done.CurrentClip(), nullptr) << "the won level's ribbon moves";
    screens.Destroy();
    RunFrames(1);
}

} // namespace
} // namespace fortsack
