/*
 * Turns a string with optional inline tags into glyph and sprite quads placed inside a box. The
 * text is first flattened into a list of items, one per character or sprite, each with the colour
 * in force where it stood. Those items are then measured, cut into lines and placed from the top
 * line down, with y growing upwards. Sprites enter the result as soon as their tag is read and
 * items refer to them by index, so their order must hold until placing is done.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace fortsack {

namespace {

// An inline sprite stands on the baseline a little lower than capitals, and is an em tall.
constexpr float SpriteBottom = -0.12f;
constexpr float SpriteHeight = 1.0f;
constexpr float SpriteGap = 0.05f;

struct Item {
    char32_t code = 0;
    Color color;
    /// Into the layout's sprites, or -1 for a character.
    int sprite = -1;
    float advance = 0;
};

bool IsSpace(char32_t code) {
    return code == ' ' || code == 0x3000 || code == '\t';
}

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

// Characters that must not begin a line, and those that must not end one.
bool IsClosing(char32_t code) {
    static constexpr std::u32string_view closing = U"，。！？、；：）》」』】〕…—·,.!?;:)]}%";
    return closing.find(code) != std::u32string_view::npos;
}

bool IsOpening(char32_t code) {
    static constexpr std::u32string_view opening = U"（《「『【〔([{";
    return opening.find(code) != std::u32string_view::npos;
}

// Whether a line may break between two neighbouring items.
bool MayBreakBetween(const Item& before, const Item& after) {
    // Punctuation is tested first and wins over the rules below: even after a space, no break is
    // offered before a closing mark.
    if (IsClosing(after.code) || IsOpening(before.code))
        return false;
    if (IsSpace(before.code))
        return true;
    // Sprites break like ideographs, on either side. Two Latin letters give false and stay
    // together as a word.
    const bool a = before.sprite >= 0 || IsIdeographic(before.code);
    const bool b = after.sprite >= 0 || IsIdeographic(after.code);
    return a || b;
}

// Reads the tag at the start of `rest`, if it is one; returns its length, or 0 for plain text.
std::size_t ReadTag(std::string_view rest, std::vector<Color>& colors, TextLayout& layout,
                    std::vector<Item>& items) {
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos)
        return 0;
    std::string_view tag = rest.substr(1, close - 1);
    const auto unquote = [](std::string_view value) {
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    };
    if (tag == "/color") {
        // The bottom entry is the style's own colour and must stay, since colors.back() is read
        // for the items that follow. A surplus closing tag is swallowed without effect.
        if (colors.size() > 1)
            colors.pop_back();
        return close + 1;
    }
    if (tag.starts_with("color=")) {
        const std::optional<Color> color = Color::Parse(unquote(tag.substr(6)));
        if (!color)
            return 0;
        colors.push_back(*color);
        return close + 1;
    }
    if (tag.starts_with("sprite")) {
        tag.remove_prefix(6);
        LaidSprite sprite;
        if (tag.starts_with(" name="))
            sprite.name = unquote(tag.substr(6));
        else if (tag.starts_with("=\""))
            sprite.name = unquote(tag.substr(1));
        else if (tag.starts_with("=")) {
            const std::string_view digits = tag.substr(1);
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), sprite.index);
            // The number must fill the rest of the tag: `<sprite=3>` gives index 3, while
            // `<sprite=3x>` stays visible as text.
            if (error != std::errc() || end != digits.data() + digits.size() || sprite.index < 0)
                return 0;
        } else
            return 0;
        if (sprite.index < 0 && sprite.name.empty())
            return 0;
        sprite.color = Color().WithAlpha(colors.back().a);
        // The index is taken before the push below, so it equals the slot the sprite is about to
        // get.
        items.push_back({U'\xFFFC', colors.back(), static_cast<int>(layout.sprites.size()), 0});
        layout.sprites.push_back(std::move(sprite));
        return close + 1;
    }
    return 0;
}

std::vector<Item> ReadItems(std::string_view text, const TextStyle& style, TextLayout& layout) {
    std::vector<Item> items;
    std::vector<Color> colors{style.color};
    std::size_t plainStart = 0;
    const auto flush = [&](std::size_t end) {
        // Decoding in pieces can't split a character: the cuts fall at '<' and '>', and an ASCII
        // byte never occurs inside a multi-byte sequence.
        for (char32_t code : DecodeUtf8(text.substr(plainStart, end - plainStart)))
            items.push_back({code, colors.back()});
        plainStart = end;
    };
    if (style.richText)
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '<') {
                // Text before the tag must become items first, while colors still holds the colour
                // that applies to it.
                flush(i);
                if (const std::size_t length = ReadTag(text.substr(i), colors, layout, items)) {
                    // The loop's ++i adds the last step. In `a<color=#FF0000>b` the tag starts at
                    // 1 and is 15 long, so i becomes 15 and plain text resumes at 16. With length
                    // 0, plainStart stays on the '<', which is then decoded as text.
                    i += length - 1;
                    plainStart = i + 1;
                }
            }
    flush(text.size());
    return items;
}

} // namespace

TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, const Rect& box,
                      const SpriteAspect& spriteAspect) {
    TextLayout layout;
    std::vector<Item> items = ReadItems(text, style, layout);
    if (items.empty())
        return layout;
    const float size = style.size;

    // Measure.
    for (Item& item : items) {
        if (item.sprite >= 0) {
            const LaidSprite& sprite = layout.sprites[item.sprite];
            // Without a callback or a picture the aspect is 0, so the sprite takes no room and is
            // dropped at the end.
            const float aspect = spriteAspect ? spriteAspect(sprite.name, sprite.index) : 0;
            // At size 40 an aspect of 1.5 gives (1.5 + 0.05) * 40 = 62, of which 60 is picture and
            // 2 is the gap after it.
            item.advance = aspect > 0 ? (SpriteHeight * aspect + SpriteGap) * size : 0;
        } else if (item.code != '\n') {
            item.advance = font.Find(item.code).advance * size;
        }
    }

    // Break into lines: [begin, end) of items, with the width that shows.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const float maxWidth = box.Size().x;
    std::size_t begin = 0;
    // The loop also runs with begin at the very end: `a\n` leaves begin at 2 of 2 items and gets a
    // second, empty line.
    while (begin <= items.size()) {
        float width = 0;
        std::size_t end = begin;
        std::size_t lastBreak = 0; // 0: none yet
        bool forced = false;
        for (; end < items.size(); ++end) {
            const Item& item = items[end];
            if (item.code == '\n') {
                forced = true;
                break;
            }
            if (end > begin && MayBreakBetween(items[end - 1], item))
                lastBreak = end;
            // Testing `end > begin` gives an item wider than the box a line of its own instead of
            // stalling the loop. Spaces don't overflow; they hang past the edge. With advances of
            // 10 and a width of 45, `aa bb` overflows at the last b, goes back to the break at 3
            // and shows `aa`, 20 wide. A word with no break before it is cut where it overflows.
            if (style.wrap && end > begin && width + item.advance > maxWidth && !IsSpace(item.code)) {
                if (lastBreak > begin)
                    end = lastBreak;
                break;
            }
            width += item.advance;
        }
        // Spaces at the end of a line don't count towards its width or its alignment.
        std::size_t shown = end;
        while (shown > begin && IsSpace(items[shown - 1].code))
            --shown;
        float shownWidth = 0;
        for (std::size_t i = begin; i < shown; ++i)
            shownWidth += items[i].advance;
        lines.push_back({begin, shown, shownWidth});
        if (end >= items.size())
            break;
        begin = end + (forced ? 1 : 0);
        // The spaces at which a line broke start no line.
        while (!forced && begin < items.size() && IsSpace(items[begin].code))
            ++begin;
        if (begin >= items.size() && !forced)
            break;
    }

    // Place.
    const float advance = (font.LineHeight() + style.lineSpacing) * size;
    const float ascent = font.Ascender() * size;
    const float descent = -font.Descender() * size;
    layout.lineCount = static_cast<int>(lines.size());
    // With ascent 8, descent 2 and an advance of 12, two lines are 8 + 2 + 12 = 22 high. Centred
    // on y = 0, the top is 11 and the baselines are 3 and -9.
    layout.extent.y = lines.empty() ? 0 : ascent + descent + (lines.size() - 1) * advance;
    for (const Line& line : lines)
        layout.extent.x = std::max(layout.extent.x, line.width);

    const float top = style.vertical == VerticalAlign::Top      ? box.max.y
                      : style.vertical == VerticalAlign::Bottom ? box.min.y + layout.extent.y
                                                                : box.Center().y + layout.extent.y / 2;
    float baseline = top - ascent;
    for (const Line& line : lines) {
        float x = style.horizontal == HorizontalAlign::Left    ? box.min.x
                  : style.horizontal == HorizontalAlign::Right ? box.max.x - line.width
                                                               : box.Center().x - line.width / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (item.sprite >= 0) {
                LaidSprite& sprite = layout.sprites[item.sprite];
                const float width = item.advance - SpriteGap * size;
                if (width > 0)
                    sprite.quad = {{x, baseline + SpriteBottom * size},
                                   {x + width, baseline + (SpriteBottom + SpriteHeight) * size}};
            } else if (const Font::Glyph& glyph = font.Find(item.code); glyph.visible) {
                layout.glyphs.push_back(
                    {{Vec2(x, baseline) + glyph.quad.min * size, Vec2(x, baseline) + glyph.quad.max * size},
                     glyph.uv,
                     item.color});
            }
            x += item.advance;
        }
        baseline -= advance;
    }
    // A sprite that fell off the end of a line or has no picture has an empty quad; drop it.
    std::erase_if(layout.sprites, [](const LaidSprite& sprite) { return sprite.quad.Size().x <= 0; });
    return layout;
}

} // namespace fortsack
