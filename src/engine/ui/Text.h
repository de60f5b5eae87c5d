#pragma once

#include "engine/content/Asset.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiGraphic.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class Font;
class Sprite;

/// The pictures that texts may show inline: `<sprite=2>` is the third, and `<sprite name=coin>` the one
/// whose file is called "coin".
class TextSprites : public Asset {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<Sprite> Find(const std::string& name, int index) const;

    std::vector<std::shared_ptr<Sprite>> sprites;
};

/// The look of text shared by canvas text and world labels: bold and a dark outline, as most of the game's
/// text has.
struct TextLook {
    bool bold = false;
    Color outlineColor{0, 0, 0, 1};
    /// From 0 for none to 1 for the widest outline the glyphs' distance field allows (a sixth of an em).
    float outlineWidth = 0;

    void Describe(Fields& fields);
    /// The distances at which the face and the outline begin.
    Vec2 Edges() const;
};

/// Text in its node's rectangle, set with the device's fonts. Rich text may colour spans and show sprites.
class Text : public UiGraphic {
public:
    void Describe(Fields& fields) override;
    void Paint(UiPainter& painter) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// The em in canvas units; with auto-size, the largest that `Layout` may use.
    float Size() const { return _style.size; }
    void SetSize(float size) { _style.size = size; }
    TextStyle& Style() { return _style; }
    TextLook& Look() { return _look; }

    /// Whether the size shrinks, down to `minSize`, until the text fits its rectangle.
    bool AutoSizes() const { return _autoSize; }
    void SetAutoSize(bool autoSize, float minSize, float maxSize);

    /// The text set in its rectangle as last laid out, at the size actually used.
    const TextLayout& Layout();
    /// The size its text would like: the width of its longest line unbroken, and the height of its lines
    /// broken to fit `width` (unbroken when it doesn't wrap), at its size (its largest, when auto-sized).
    Vec2 PreferredSize(float width);
    /// The em that the last layout used.
    float LaidSize() const { return _laidSize; }

    /// Where inline sprites come from; by default, sprites named by their file under "Sprites/".
    void SetSprites(std::shared_ptr<TextSprites> sprites) { _sprites = std::move(sprites); }

private:
    std::shared_ptr<Sprite> FindSprite(const std::string& name, int index) const;
    TextLayout LayOut(Font& font, float size, const Rect& box);

    std::string _text;
    TextStyle _style;
    TextLook _look;
    bool _autoSize = false;
    float _minSize = 18;
    float _maxSize = 72;
    std::shared_ptr<TextSprites> _sprites;

    // What the cached layout was made from.
    struct Key {
        std::string text;
        TextStyle style;
        Vec2 box;
        bool autoSize = false;
        float minSize = 0, maxSize = 0;
        unsigned generation = 0;
        bool valid = false;
    } _key;
    TextLayout _layout;
    float _laidSize = 0;
};

} // namespace fortsack
