/*
 * Checks how text is laid out, typed and drawn, both on canvases and as labels in the world. The
 * TextTest cases need an installed Chinese font, so their fixture skips them without one; the last
 * case installs a device with an unusable font path instead. Expected vertex counts rest on four
 * vertices for each visible glyph. Fields get their text either straight from Type or from queued
 * input, which takes effect when a frame runs.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/content/Codecs.h"
#include "engine/core/Faults.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlatGeometry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so no device is installed and the test body doesn't run.
        if (ChineseFontFile().empty())
            GTEST_SKIP() << "no font with Chinese is installed";
        InstallUiDevice();
    }

    Text& MakeText(Vec2 size, std::string text) {
        Text& label = MakeRect(MakeCanvas().GetNode(), "Label", {0.5f, 0.5f}, size).GetNode().Add<Text>();
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(TextTest, DrawsBoldOutlinedGlyphsThroughTheDistanceAtlas) {
    Text& label = MakeText({600, 200}, "开始 Play");
    label.Look().bold = true;
    label.Look().outlineWidth = 0.5f;
    label.Look().outlineColor = Color::Hex(0x203040);
    FlatGeometry geometry;
    Ui::Draw(geometry);
    // Two Chinese characters and four letters make six quads; the space makes none.
    ASSERT_EQ(geometry.vertices.size(), 6u * 4);
    ASSERT_EQ(geometry.batches.size(), 1u);
    EXPECT_EQ(geometry.batches[0].glyphs, &Font::Get().Atlas());
    EXPECT_EQ(geometry.batches[0].glyphs->format, Texture::Format::Distance);
    for (const FlatVertex& vertex : geometry.vertices) {
        // Bold grows the face below the edge at 0.5, and the outline reaches further out.
        EXPECT_LT(vertex.edges.x, 0.5f);
        EXPECT_GT(vertex.edges.x, vertex.edges.y);
        EXPECT_GT(vertex.edges.y, 0);
        EXPECT_EQ(vertex.outlineColor, Color::Hex(0x203040).Packed());
        EXPECT_TRUE(Rect({240, 860}, {840, 1060}).Contains(Vec2(vertex.position)));
    }
}

TEST_F(TextTest, AutoSizeShrinksLongTextUntilItFits) {
    Text& label = MakeText({300, 150}, "升级你的城堡，赢得更多金币");
    // At size 80 the thirteen full-width characters come to about 1040 pixels, which takes at
    // least four lines in a width of 300 and far more than the height of 150.
    label.SetAutoSize(true, 10, 80);
    Ui::LayOut();
    const TextLayout& layout = label.Layout();
    EXPECT_LT(label.LaidSize(), 80);
    EXPECT_GE(label.LaidSize(), 10);
    EXPECT_TRUE(layout.Fits({300, 150}));
    EXPECT_EQ(layout.glyphs.size(), 13u);

    label.SetText("OK");
    // Called for its effect: the new text has to be laid out before LaidSize is read. Short text
    // goes back up to the maximum rather than keeping the shrunken size.
    label.Layout();
    EXPECT_EQ(label.LaidSize(), 80);
}

TEST_F(TextTest, AFieldTakesTypedTextAsPlainTextUpToItsLimit) {
    UiRect& box = MakeRect(MakeCanvas().GetNode(), "Name", {0.5f, 0.5f}, {600, 120});
    Text& label = MakeRect(box.GetNode(), "Label", {0.5f, 0.5f}, {600, 120}).GetNode().Add<Text>();
    Node& hint = Node::Create("Hint", &box.GetNode());
    hint.Add<UiRect>();
    Text& placeholder = hint.Add<Text>();
    TextField& field = box.GetNode().Add<TextField>();
    Fields fields = Fields::Of(field);
    *fields.Find<Ref<Text>>("label") = &label;
    *fields.Find<Ref<Text>>("placeholder") = &placeholder;
    *fields.Find<int>("maxLength") = 5;
    std::vector<std::string> changes;
    std::string submitted;
    field.changed.Add([&](const std::string& text) { changes.push_back(text); });
    field.submitted.Add([&](const std::string& text) { submitted = text; });

    field.Focus();
    field.Type("王<b>");
    EXPECT_EQ(field.GetText(), "王<b>");
    EXPECT_EQ(label.GetText(), "王<b>|");
    EXPECT_FALSE(hint.IsActive());
    // Four typed characters and the caret. Were the angle brackets read as markup, fewer glyphs
    // would be left.
    EXPECT_EQ(label.Layout().glyphs.size(), 5u);
    // Three backspaces leave 王, then x, y, z and 1 bring the text to five characters and the 2 is
    // dropped. The limit counts characters, not bytes: 王 alone takes three bytes in UTF-8.
    field.Type("\b\b\bxyz12");
    EXPECT_EQ(field.GetText(), "王xyz1");
    field.Type("\b\n");
    EXPECT_EQ(submitted, "王xyz");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(label.GetText(), "王xyz");
    // One entry for each call to Type, not one for each character.
    EXPECT_THAT(changes, ::testing::ElementsAre("王<b>", "王xyz1", "王xyz"));
    field.SetText("");
    EXPECT_TRUE(hint.IsActive());
}

TEST_F(TextTest, AFieldIsFocusedByATapAndLetGoByATapElsewhere) {
    UiRect& box = MakeRect(MakeCanvas().GetNode(), "Name", {0.5f, 0.5f}, {600, 120});
    box.GetNode().Add<UiImage>();
    TextField& field = box.GetNode().Add<TextField>();
    const auto tap = [](Vec2 pixel) {
        Input::QueueTouchDown(0, pixel);
        Engine::RunFrame(1 / 60.f);
        Input::QueueTouchUp(0, pixel);
        Engine::RunFrame(1 / 60.f);
    };
    tap({540, 960});
    EXPECT_TRUE(field.IsFocused());
    Input::QueueText("ab");
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(field.GetText(), "ab");
    // The box reaches from 900 to 1020 in y, so this tap lands outside it.
    tap({540, 200});
    EXPECT_FALSE(field.IsFocused());
    Input::QueueText("c");
    Engine::RunFrame(1 / 60.f);
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(TextTest, AWorldLabelFacesTheCamera) {
    Node& gate = Node::Create("Gate");
    gate.SetLocalPosition({2, 10, -1});
    WorldText& label = gate.Add<WorldText>();
    label.SetText("x3");
    label.SetSize(0.5f);
    FlatGeometry world;
    Ui::DrawWorld(world, Quat());
    ASSERT_EQ(world.vertices.size(), 8u);
    for (const FlatVertex& vertex : world.vertices) {
        EXPECT_FLOAT_EQ(vertex.position.z, -1);
        EXPECT_NEAR(vertex.position.x, 2, 0.5f);
        EXPECT_NEAR(vertex.position.y, 10, 0.5f);
    }
    // Turned a quarter about y, the camera sees the label's width along z instead.
    world.Clear();
    Ui::DrawWorld(world, Euler(0, 90, 0));
    float spread = 0;
    for (const FlatVertex& vertex : world.vertices) {
        EXPECT_NEAR(vertex.position.x, 2, 1e-4f);
        spread = std::max(spread, std::abs(vertex.position.z + 1));
    }
    EXPECT_GT(spread, 0.1f);

    // Culled when wholly outside the view: here, beyond a plane just in front of it.
    const std::array<Plane, 6> ahead = {Plane{{0, 1, 0}, -11}, {{0, 1, 0}, -11}, {{0, 1, 0}, -11},
                                        {{0, 1, 0}, -11},      {{0, 1, 0}, -11}, {{0, 1, 0}, -11}};
    // A point's distance from these planes is its y plus the last number. The label's centre at y
    // 10 is 1 outside the first set but only 0.2 outside this one, so the label's upper part still
    // reaches in. Culling therefore has to go by the label's extent, not its origin.
    const std::array<Plane, 6> near = {Plane{{0, 1, 0}, -10.2f}, {{0, 1, 0}, -10.2f}, {{0, 1, 0}, -10.2f},
                                       {{0, 1, 0}, -10.2f},      {{0, 1, 0}, -10.2f}, {{0, 1, 0}, -10.2f}};
    world.Clear();
    Ui::DrawWorld(world, Quat(), &ahead);
    EXPECT_TRUE(world.vertices.empty());
    Ui::DrawWorld(world, Quat(), &near);
    EXPECT_EQ(world.vertices.size(), 8u);

    gate.SetActive(false);
    world.Clear();
    Ui::DrawWorld(world, Quat());
    EXPECT_TRUE(world.vertices.empty());
}

TEST_F(TextTest, TheFramesDrawListCarriesTheCanvasesAndTheLabelsInView) {
    MakeText({400, 100}, "金币");
    Node& eye = Node::Create("Eye");
    eye.SetLocalPosition({0, 0, -10});
    eye.Add<Camera>();
    Node& seen = Node::Create("Seen");
    seen.Add<WorldText>().SetText("x2");
    Node& behind = Node::Create("Behind");
    behind.SetLocalPosition({0, 0, -30});
    behind.Add<WorldText>().SetText("x5");

    DrawList list;
    Graphics::BuildDrawList(list);
    EXPECT_EQ(list.ui.vertices.size(), 2u * 4);
    // These are Seen's two glyphs: Behind, at z -30, is at the back of the camera at z -10, and
    // the z check below would catch its label.
    EXPECT_EQ(list.world.vertices.size(), 2u * 4);
    for (const FlatVertex& vertex : list.world.vertices)
        EXPECT_FLOAT_EQ(vertex.position.z, 0);
}

} // namespace
} // namespace fortsack

namespace fortsack {
namespace {

struct NoFontDevice : testing::UiTestDevice {
    std::vector<std::string> FontFiles() const override { return {"/nowhere/at/all.ttf"}; }
};

// A plain TEST, because the fixture would skip it where no Chinese font is installed and would put
// in its own device. The geometry isn't cleared between the three draws, so its being empty at the
// end covers them all.
TEST(TextWithoutFonts, IsReportedOnceAndDrawsNothing) {
    Device::Install(std::make_unique<NoFontDevice>());
    View::SetSize({1080, 1920});
    Text& label = testing::MakeRect(testing::MakeCanvas().GetNode(), "Label", {0.5f, 0.5f}, {400, 100})
                      .GetNode()
                      .Add<Text>();
    label.SetText("开始");
    const int faults = Faults::Count();
    FlatGeometry geometry;
    for (int frame = 0; frame < 3; ++frame)
        Ui::Draw(geometry);
    EXPECT_TRUE(geometry.vertices.empty());
    EXPECT_EQ(Faults::Count(), faults + 1);
}

} // namespace
} // namespace fortsack
