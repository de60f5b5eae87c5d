/*
 * Lays out and paints a text with inline sprites. Paint asks Layout for glyphs and sprites, and
 * Layout reuses its last result while the key still matches. LayOut is the one way to the layout
 * engine, for Layout and for the measuring in PreferredSize. FindSprite serves both halves: layout
 * needs a sprite's aspect, painting needs the sprite itself.
 */
#include "engine/ui/Text.h"

#include "engine/content/Registered.h"
#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace fortsack {

template class Registered<TextSprites>;
template class Registered<Text>;

namespace {

// How far bold text grows its face into the distance field.
constexpr float BoldGrowth = 0.07f;
constexpr float FaceEdge = 0.5f;
// Auto-size tries this many sizes, halving the interval each time.
constexpr int AutoSizeSteps = 10;

// Layout relies on this to notice a changed style, so a field that affects the layout must be
// compared here.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.horizontal == b.horizontal && a.vertical == b.vertical && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.color == b.color;
}

// "Sprites/coin" gives "coin"; a path without a slash comes back whole.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void TextSprites::Describe(Fields& fields) {
    fields("sprites", sprites);
}

// An index of 0 or more decides alone: past the end it gives null and the name isn't tried. With a
// negative index the first sprite of that name wins, and empty slots are skipped.
std::shared_ptr<Sprite> TextSprites::Find(const std::string& name, int index) const {
    if (index >= 0)
        return index < static_cast<int>(sprites.size()) ? sprites[index] : nullptr;
    for (const auto& sprite : sprites)
        if (sprite && FileName(sprite->Path()) == name)
            return sprite;
    return nullptr;
}

void TextLook::Describe(Fields& fields) {
    fields("bold", bold);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
}

Vec2 TextLook::Edges() const {
    // A lower edge lies further out from the glyph. Bold moves the face from 0.5 to 0.43, and an
    // outline width of 0.5 then begins at 0.215. With width 0 both edges coincide.
    const float face = FaceEdge - (bold ? BoldGrowth : 0);
    return {face, face * (1 - Clamp01(outlineWidth))};
}

void Text::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    fields("text", _text);
    fields("size", _style.size);
    fields("horizontal", _style.horizontal);
    fields("vertical", _style.vertical);
    fields("wrap", _style.wrap);
    fields("lineSpacing", _style.lineSpacing);
    fields("richText", _style.richText);
    fields("bold", _look.bold);
    fields("outlineColor", _look.outlineColor);
    fields("outlineWidth", _look.outlineWidth);
    fields("autoSize", _autoSize);
    fields("minSize", _minSize);
    fields("maxSize", _maxSize);
    fields("sprites", _sprites);
}

// Lays nothing out itself; the next Layout sees the new values through its key.
void Text::SetAutoSize(bool autoSize, float minSize, float maxSize) {
    _autoSize = autoSize;
    _minSize = minSize;
    _maxSize = maxSize;
}

// Once a set is given, there is no falling back to "Sprites/". Without a set the index is ignored,
// so a sprite without a name gives null.
std::shared_ptr<Sprite> Text::FindSprite(const std::string& name, int index) const {
    if (_sprites)
        return _sprites->Find(name, index);
    return name.empty() ? nullptr : Content::Find<Sprite>("Sprites/" + name);
}

TextLayout Text::LayOut(Font& font, float size, const Rect& box) {
    TextStyle style = _style;
    style.size = size;
    // The default colour marks glyphs that no span has coloured. Paint swaps in the drawn colour
    // for them, so a fade or a new tint needs no new layout.
    style.color = Color();
    return LayOutText(font, _text, style, box, [this](const std::string& name, int index) {
        const std::shared_ptr<Sprite> sprite = FindSprite(name, index);
        return sprite ? sprite->Aspect() : 0.f;
    });
}

const TextLayout& Text::Layout() {
    Font* found = Font::Find();
    if (!found) {
        _layout = {};
        return _layout;
    }
    Font& font = *found;
    const Rect box = GetRect().LocalRect();
    // Only the size of the box counts, not where it lies.
    const bool fresh = _key.valid && _key.text == _text && SameStyle(_key.style, _style) &&
                       _key.box == box.Size() && _key.autoSize == _autoSize && _key.minSize == _minSize &&
                       _key.maxSize == _maxSize && _key.generation == font.Generation();
    if (fresh)
        return _layout;

    // The largest size is tried first, so text that fits at once needs no search.
    _laidSize = _autoSize ? _maxSize : _style.size;
    _layout = LayOut(font, _laidSize, box);
    if (_autoSize && !_layout.Fits(box.Size())) {
        // The largest size that fits, found by halving; the smallest when nothing fits.
        float low = _minSize;
        float high = _maxSize;
        TextLayout best = LayOut(font, low, box);
        float bestSize = low;
        // While halving, low is a size that fits and high one that doesn't. From 18 to 72 the
        // first trial is 45; if that fits, the next is 58.5. Ten steps narrow the 54 units to
        // about 0.05. When even the smallest size doesn't fit, the loop never runs and that size
        // stays.
        for (int step = 0; step < AutoSizeSteps && best.Fits(box.Size()); ++step) {
            const float middle = (low + high) / 2;
            TextLayout trial = LayOut(font, middle, box);
            if (trial.Fits(box.Size())) {
                low = middle;
                best = std::move(trial);
                bestSize = middle;
            } else {
                high = middle;
            }
        }
        _layout = std::move(best);
        _laidSize = bestSize;
    }
    _key = {_text, _style, box.Size(), _autoSize, _minSize, _maxSize, font.Generation(), true};
    return _layout;
}

// Lays out afresh on each call and leaves the cached layout and LaidSize alone. The width returned
// is that of the unbroken text, even when it is more than the width given.
Vec2 Text::PreferredSize(float width) {
    Font* font = Font::Find();
    if (!font || _text.empty())
        return Vec2(0);
    const float size = _autoSize ? _maxSize : _style.size;
    // Room that no line or column of text reaches.
    constexpr float Unbounded = 1e6f;
    const float unbroken = LayOut(*font, size, {Vec2(0), Vec2(Unbounded)}).extent.x;
    const float lines = _style.wrap ? width : Unbounded;
    return {unbroken, LayOut(*font, size, {Vec2(0), Vec2(lines, Unbounded)}).extent.y};
}

void Text::Paint(UiPainter& painter) {
    if (_text.empty())
        return;
    const TextLayout& layout = Layout();
    const Color color = DrawnColor();
    const Vec2 edges = _look.Edges();
    // The outline fades along with the text, and without a width it is fully transparent.
    const Color outline = _look.outlineWidth > 0
                              ? _look.outlineColor.WithAlpha(_look.outlineColor.a * color.a)
                              : Color().WithAlpha(0);
    for (const LaidGlyph& glyph : layout.glyphs)
        painter.Glyph(glyph.quad, glyph.uv,
                      glyph.color == Color() ? color : glyph.color.WithAlpha(glyph.color.a * color.a),
                      outline, edges);
    // The layout keeps just a name and an index, so the sprite is looked up again and may be null.
    for (const LaidSprite& laid : layout.sprites)
        if (const std::shared_ptr<Sprite> sprite = FindSprite(laid.name, laid.index)) {
            // Pixels per sprite unit: a quad 32 units high at 2 pixels a unit, showing a sprite 64
            // high, asks for scale 1. If the atlas has no raster to give, the sprite is left out
            // of this pass.
            const float scale = painter.pixelsPerUnit * laid.quad.Size().y / sprite->Size().y;
            if (const std::optional<SpriteAtlas::Place> place = SpriteAtlas::Get().Find(*sprite, scale))
                painter.Quad(laid.quad, place->uv, laid.color.WithAlpha(laid.color.a * color.a), place->page);
        }
}

} // namespace fortsack
