#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

class Font;

BOOST_DEFINE_ENUM_CLASS(HorizontalAlign, Left, Center, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

/// How a text is set. Lengths are in the units of the box it is set in.
struct TextStyle {
    /// The em.
    float size = 36;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Whether lines break to fit the box's width.
    bool wrap = true;
    /// Added to the font's own distance between baselines, in ems.
    float lineSpacing = 0;
    /// Whether `<color=#RRGGBB>`, `</color>`, `<sprite name=coin>` and `<sprite=3>` are tags. Off for what
    /// the player typed.
    bool richText = true;
    Color color;
};

/// One glyph's quad, placed. The uv at `quad.min` is `uv.min`, and at `quad.max` it is `uv.max`.
struct LaidGlyph {
    Rect quad;
    Rect uv;
    Color color;
};

/// A picture set inline, by name or by index (the other one is empty or -1).
struct LaidSprite {
    std::string name;
    int index = -1;
    Rect quad;
    Color color;
};

/// The result of setting a text in a box.
struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidSprite> sprites;
    int lineCount = 0;
    /// The widest line and the height of all lines.
    Vec2 extent;

    /// Whether the lines lie within a box of that size.
    bool Fits(Vec2 box) const { return extent.x <= box.x + 0.01f && extent.y <= box.y + 0.01f; }
};

/// The width over the height of an inline sprite, or 0 when there is none of that name or index.
using SpriteAspect = std::function<float(const std::string& name, int index)>;

/// Sets a text in a box: breaks lines at spaces and between Chinese characters (never before closing
/// punctuation), then aligns them.
TextLayout LayOutText(Font& font, std::string_view text, const TextStyle& style, const Rect& box,
                      const SpriteAspect& spriteAspect = {});

} // namespace fortsack
