/*
 * Loads a screen from JSON and SVG held in memory and follows it through drawing, a tap and fading
 * out. The files have to be added before LoadTemplate asks for the screen, and the button's action
 * reaches ClickCounter by the name given in Describe. Fault counts are compared with one taken
 * just before loading, so earlier faults don't matter.
 */
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"
#include "engine/render/FlatGeometry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace fortsack {

/// Counts the clicks that content sends it.
class ClickCounter : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("Count", this, &ClickCounter::Count); }
    void Count(int by) { clicks += by; }

    int clicks = 0;
};

// Ties ClickCounter to content, where the screen names it as a key. It stands outside the unnamed
// namespace, as an explicit instantiation has to be in a namespace that encloses its template.
template class Registered<ClickCounter>;

namespace {

using namespace testing;

TEST(UiContent, AScreenLoadsFromContentAndItsButtonCallsBack) {
    if (ChineseFontFile().empty())
        GTEST_SKIP() << "no font with Chinese is installed";
    InstallUiDevice();
    Content::AddFile(
        "Sprites/Face.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 60' data-slice='20'><rect width='60' "
        "height='60' rx='20'/></svg>");
    Content::AddFile("Screens/Start.json", R"json({
        "name": "Start",
        "Canvas": {"match": 0},
        "ClickCounter": {},
        "children": [
            {"name": "Title", "UiRect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 300]},
             "Text": {"text": "开始", "size": 80, "bold": true, "outlineWidth": 0.4}},
            {"name": "Play", "UiRect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "position": [0, 200], "size": [400, 160]},
             "UiImage": {"sprite": "Sprites/Face", "imageType": "Sliced", "color": "#39C24A"},
             "Button": {"id": "play", "onClick": ["ClickCounter.Count(2)"]}}
        ]
    })json");
    const int faults = Faults::Count();
    Node& screen = Content::LoadTemplate("Screens/Start").Clone();
    EXPECT_EQ(Faults::Count(), faults);

    Button& play = screen.FindChild("Play")->Get<Button>();
    EXPECT_EQ(play.Id(), "play");
    FlatGeometry geometry;
    Ui::Draw(geometry);
    // Play's sliced image gives nine quads and the title's two characters one each. Title is the
    // earlier child, so the last vertex belongs to the button's image and carries its colour.
    EXPECT_EQ(geometry.vertices.size(), 9u * 4 + 2 * 4);
    EXPECT_EQ(geometry.vertices.back().color, Color::Hex(0x39C24A).Packed());
    EXPECT_EQ(Ui::VisibleButtons(), std::vector<Button*>{&play});
    EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"开始"});

    const Vec2 centre = play.GetNode().Get<UiRect>().PixelRect().Center();
    EXPECT_FLOAT_EQ(centre.y, 200);
    Input::QueueTouchDown(0, centre);
    // Press and release each get a frame of their own, so the button sees both before the clicks
    // are read.
    RunFrames(1);
    Input::QueueTouchUp(0, centre);
    RunFrames(1);
    EXPECT_EQ(screen.Get<ClickCounter>().clicks, 2);
    EXPECT_EQ(Faults::Count(), faults);

    // A group faded out shows nothing, though it is still laid out.
    screen.Add<CanvasGroup>().alpha = 0;
    Ui::LayOut();
    EXPECT_TRUE(Ui::VisibleButtons().empty());
    EXPECT_TRUE(Ui::VisibleTexts().empty());
}

} // namespace
} // namespace fortsack
