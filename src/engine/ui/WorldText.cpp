/*
 * Draws a text label at a node's place in the world, turned as the camera is. Enabling adds the
 * label to `Ui` and disabling removes it. `Paint` lays the text out again only when its cached
 * layout is out of date, drops labels out of view or faded out, then sets the painter's alpha and
 * placement before writing the glyphs.
 */
#include "engine/ui/WorldText.h"

#include "engine/content/Registered.h"
#include "engine/text/Font.h"
#include "engine/ui/LabelVeil.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"

namespace fortsack {

template class Registered<WorldText>;

void WorldText::Describe(Fields& fields) {
    fields("text", _text);
    fields("color", _color);
    fields("size", _style.size);
    fields("horizontal", _style.horizontal);
    fields("bold", _look.bold);
    fields("outlineColor", _look.outlineColor);
    fields("outlineWidth", _look.outlineWidth);
}

void WorldText::WhenEnabled() {
    Ui::Add(*this);
}

void WorldText::WhenDisabled() {
    Ui::Remove(*this);
}

void WorldText::Paint(UiPainter& painter, const Quat& cameraRotation, const std::array<Plane, 6>* frustum) {
    if (_text.empty())
        return;
    Font* found = Font::Find();
    if (!found)
        return;
    Font& font = *found;
    // The font's generation is part of the key, so glyph quads and uvs are not reused once it
    // changes. A layout without lines is tried again at the next paint.
    if (_laidText != _text || _laidSize != _style.size || _laidGeneration != font.Generation() ||
        _layout.lineCount == 0) {
        // Set around the node: a box of no size centres the lines on it.
        TextStyle style = _style;
        style.vertical = VerticalAlign::Middle;
        _layout = LayOutText(font, _text, style, Rect{});
        _laidText = _text;
        _laidSize = _style.size;
        _laidGeneration = font.Generation();
    }
    const Node& node = GetNode();
    const Vec3 position = node.Position();
    const Vec3 scale = node.WorldScale();
    if (frustum) {
        // Half the diagonal at the largest scale bounds the label at every turn: an extent of 4 by
        // 3 at scale 2 reaches 5 / 2 * 2 = 5.
        const float reach =
            Length(_layout.extent) / 2 * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        for (const Plane& plane : *frustum)
            if (plane.SignedDistance(position) < -reach)
                return;
    }
    const Vec2 halfSize = _layout.extent / 2.0f * Vec2(std::abs(scale.x), std::abs(scale.y));
    painter.alpha = LabelVeil::Current().Opacity(position, frustum, halfSize);
    if (painter.alpha <= 0)
        return;
    // The camera's rotation takes the place of the node's own, so turning the node does not turn
    // the label.
    painter.placement = Compose(position, cameraRotation, scale);
    const Vec2 edges = _look.Edges();
    // The outline fades with the text: alpha 0.8 under a text alpha of 0.5 gives 0.4, before the
    // painter's alpha.
    const Color outline = _look.outlineWidth > 0
                              ? _look.outlineColor.WithAlpha(_look.outlineColor.a * _color.a)
                              : Color().WithAlpha(0);
    for (const LaidGlyph& glyph : _layout.glyphs)
        painter.Glyph(glyph.quad, glyph.uv, glyph.color * _color, outline, edges);
}

} // namespace fortsack
