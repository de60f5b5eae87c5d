/*
 * Lays out short texts with the installed font and checks the glyph quads, sprites, line count and
 * extent that come back. Set covers the common case of left-aligned text from the top of a box,
 * while tests of alignment and plain text call LayOutText with a style of their own. One test
 * looks past the layout at the font's atlas and follows the distance field across a stroke.
 * Without a font that has Chinese, the whole fixture is skipped.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace fortsack {
namespace {

using namespace testing;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (ChineseFontFile().empty())
            GTEST_SKIP() << "no font with Chinese is installed";
        InstallUiDevice();
        font = &Font::Get();
    }

    // The top of the box lies at y = 0 and y points up, so lines run into negative y. The callback
    // answers with a sprite's width in ems: 2 for "coin" or index 2, which is 80 units at size 40,
    // and 0 for a sprite it doesn't know.
    TextLayout Set(std::string_view text, float width, float size = 40) {
        TextStyle style;
        style.size = size;
        style.horizontal = HorizontalAlign::Left;
        style.vertical = VerticalAlign::Top;
        return LayOutText(
            *font, text, style, {{0, -1000}, {width, 0}},
            [](const std::string& name, int index) { return name == "coin" || index == 2 ? 2.f : 0.f; });
    }

    // How many glyphs each line has, top line first.
    std::vector<int> GlyphsPerLine(const TextLayout& layout, float size) const {
        // A glyph's centre divided by the line height and rounded gives its line, so small
        // differences in height between glyphs fall together. The descending order puts the
        // highest line first. Lines without glyphs are missing from the result.
        std::map<float, int, std::greater<>> lines;
        for (const LaidGlyph& glyph : layout.glyphs)
            ++lines[std::round(glyph.quad.Center().y / (font->LineHeight() * size))];
        std::vector<int> counts;
        for (const auto& [y, count] : lines)
            counts.push_back(count);
        return counts;
    }

    Font* font = nullptr;
};

TEST_F(TextLayoutTest, WrapsLatinAtSpacesWithinTheBox) {
    const TextLayout one = Set("the quick brown fox", 10000);
    EXPECT_EQ(one.lineCount, 1);
    // Spaces give no glyphs: 3 + 5 + 5 + 3 letters make 16.
    EXPECT_EQ(one.glyphs.size(), 16u);

    // Six tenths of the width on one line is too little for one line but enough for two.
    const float width = one.extent.x * 0.6f;
    const TextLayout wrapped = Set("the quick brown fox", width);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.extent.x, width);
    EXPECT_EQ(wrapped.glyphs.size(), 16u);
    // A second line adds exactly one line height, in ems, times the size of 40.
    EXPECT_NEAR(wrapped.extent.y, one.extent.y + font->LineHeight() * 40, 0.01f);
    // A word longer than the line is cut rather than lost.
    const TextLayout cut = Set("abcdefghij", one.extent.x / 8);
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_EQ(cut.glyphs.size(), 10u);
    EXPECT_EQ(Set("", 100).lineCount, 0);
    // The empty line between the two breaks counts as well.
    EXPECT_EQ(Set("a\n\nb", 1000).lineCount, 3);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBoxAndSpacesThem) {
    const Rect box{{0, 0}, {1000, 600}};
    // The ink of "H" spans most of its advance, so its quad's centre is close to the line's centre.
    const auto centreOf = [&](HorizontalAlign horizontal, VerticalAlign vertical, float spacing = 0) {
        TextStyle style;
        style.size = 100;
        style.horizontal = horizontal;
        style.vertical = vertical;
        style.lineSpacing = spacing;
        const TextLayout layout = LayOutText(*font, "H\nH", style, box);
        EXPECT_EQ(layout.glyphs.size(), 2u);
        return std::pair(layout.glyphs[0].quad.Center(), layout.extent);
    };
    // Advances are in ems, so at size 100 an H takes advance * 100 units and its centre lies half
    // of that from the edge.
    const float width = font->Find(U'H').advance * 100;
    EXPECT_NEAR(centreOf(HorizontalAlign::Left, VerticalAlign::Top).first.x, width / 2, 8);
    EXPECT_NEAR(centreOf(HorizontalAlign::Center, VerticalAlign::Top).first.x, 500, 8);
    EXPECT_NEAR(centreOf(HorizontalAlign::Right, VerticalAlign::Top).first.x, 1000 - width / 2, 8);
    const float top = centreOf(HorizontalAlign::Left, VerticalAlign::Top).first.y;
    const float middle = centreOf(HorizontalAlign::Left, VerticalAlign::Middle).first.y;
    const float bottom = centreOf(HorizontalAlign::Left, VerticalAlign::Bottom).first.y;
    EXPECT_GT(top, middle);
    EXPECT_NEAR(top - middle, middle - bottom, 0.01f);
    // From top to bottom alignment the text moves by the height that it leaves free in the box.
    EXPECT_NEAR(top - bottom, 600 - centreOf(HorizontalAlign::Left, VerticalAlign::Top).second.y, 0.01f);
    // Line spacing is in ems, added once between the two lines.
    EXPECT_NEAR(centreOf(HorizontalAlign::Left, VerticalAlign::Top, 0.5f).second.y,
                centreOf(HorizontalAlign::Left, VerticalAlign::Top).second.y + 50, 0.01f);
}

TEST_F(TextLayoutTest, SetsChineseAndBreaksBetweenCharactersButNotBeforeCommas) {
    ASSERT_TRUE(font->Has(U'城'));
    const TextLayout line = Set("欢迎来到城堡", 10000, 100);
    ASSERT_EQ(line.glyphs.size(), 6u);
    for (const LaidGlyph& glyph : line.glyphs) {
        EXPECT_GT(glyph.quad.Size().x, 30);
        EXPECT_GT(glyph.uv.max.x, glyph.uv.min.x);
    }
    // Each of the six characters is one em wide, so at size 100 they take 600 units.
    EXPECT_NEAR(line.extent.x, 600, 1);
    EXPECT_GT(font->Atlas().revision, 0u);

    // Two characters a line: the comma can't start a line, so it pulls "好" down with it.
    EXPECT_THAT(GlyphsPerLine(Set("你好，世界", 250, 100), 100), ::testing::ElementsAre(1, 2, 2));
    // Here 350 units hold the first two characters, but "coins" no longer fits behind them and
    // moves down whole. The spaces at the breaks are not counted.
    EXPECT_THAT(GlyphsPerLine(Set("金币 coins 金币", 350, 100), 100), ::testing::ElementsAre(2, 5, 2));
}

TEST_F(TextLayoutTest, AGlyphsFieldRisesThroughItsEdgeToItsStroke) {
    const Font::Glyph& glyph = font->Find(U'I');
    const Texture& atlas = font->Atlas();
    ASSERT_TRUE(glyph.visible);
    // Across the middle of the upright stroke: far outside at both ends, inside in the middle, and the edge
    // value of 128 crossed once on each side.
    const int row = static_cast<int>((glyph.uv.min.y + glyph.uv.max.y) / 2 * atlas.height);
    // Adding a half before the cut rounds to the nearest texel, since uv * width may come out just
    // below a whole number.
    const int left = static_cast<int>(glyph.uv.min.x * atlas.width + 0.5f);
    const int right = static_cast<int>(glyph.uv.max.x * atlas.width + 0.5f);
    std::vector<int> values;
    for (int x = left; x < right; ++x)
        values.push_back(atlas.pixels[std::size_t(row) * atlas.width + x]);
    EXPECT_LT(values.front(), 20);
    EXPECT_LT(values.back(), 20);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 140);
    int crossings = 0;
    // Adds one whenever neighbours lie on different sides of 128: 10, 150, 10 gives two crossings.
    // More than two would mean a hole or a second stroke in the row.
    for (std::size_t i = 1; i < values.size(); ++i)
        crossings += (values[i - 1] < 128) != (values[i] < 128);
    EXPECT_EQ(crossings, 2);
    // The quad covers the stroke and the field's margin of a sixth of an em on each side.
    EXPECT_NEAR(glyph.quad.Size().x, (right - left) / 48.f, 1e-4f);
    // At 48 texels to the em, this reach is a margin of 8 texels.
    EXPECT_NEAR(font->FieldReach(), 1 / 6.f, 1e-6f);
}

TEST_F(TextLayoutTest, ReadsColourAndSpriteTagsAndLeavesOthersAsText) {
    // The last sprite has a width of 0 in the callback, so it leaves neither a sprite nor text
    // behind.
    const TextLayout layout = Set("<color=#FF0000>红</color>白<sprite name=coin><sprite=2><sprite=7>", 10000);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].color, Color::Hex(0xFF0000));
    EXPECT_EQ(layout.glyphs[1].color, Color());
    ASSERT_EQ(layout.sprites.size(), 2u);
    EXPECT_EQ(layout.sprites[0].name, "coin");
    EXPECT_EQ(layout.sprites[1].index, 2);
    EXPECT_NEAR(layout.sprites[0].quad.Size().x, 80, 0.01f);
    // Sprites keep their place in the line, here behind the second character.
    EXPECT_GE(layout.sprites[0].quad.min.x, layout.glyphs[1].quad.min.x);

    // Tags that are not understood stay as 3 + 1 + 4 + 11 = 19 visible characters.
    EXPECT_EQ(Set("<b>x</b><color=red>", 10000).glyphs.size(), 19u);
    TextStyle plain;
    plain.richText = false;
    // With rich text off, even a valid sprite tag is set as its 10 characters.
    EXPECT_EQ(LayOutText(*font, "<sprite=2>", plain, {{0, 0}, {1000, 100}}).glyphs.size(), 10u);
}

} // namespace
} // namespace fortsack
