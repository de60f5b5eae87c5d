#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

/// The game's typeface: the device's font files, opened on first use and tried in order for each character,
/// so that Chinese and Latin both show. Glyphs are rendered on demand as distance fields into one atlas,
/// which stays sharp at any size. Lengths are in ems unless named otherwise.
class Font {
public:
    struct Glyph {
        /// The quad from the pen on the baseline, in ems, including the field's margin.
        Rect quad;
        /// Where the quad lies in the atlas, from 0 to 1.
        Rect uv;
        float advance = 0;
        /// Whether there is anything to draw (a space has no quad).
        bool visible = false;
    };

    /// Opens the given font files. Throws `std::runtime_error` when none of them can be read.
    explicit Font(const std::vector<std::string>& files);
    ~Font();

    /// The font of `Device::Get().FontFiles()`, opened on first use. Throws as the constructor does.
    static Font& Get();
    /// Whether `Get` has opened it already.
    static bool IsOpen();
    /// The font of `Get`, or null when it can't be opened; that is reported as a fault the first time only,
    /// so that a device without fonts doesn't fault every frame.
    static Font* Find();

    /// A character's glyph, rendered into the atlas on first use. A character no font has shows as the
    /// first font's missing-glyph box.
    const Glyph& Find(char32_t code);
    bool Has(char32_t code) const;

    float Ascender() const { return _ascender; }
    /// Below the baseline, so negative.
    float Descender() const { return _descender; }
    /// From one baseline to the next.
    float LineHeight() const { return _lineHeight; }

    /// The atlas of distances. Owned by the font.
    const Texture& Atlas() const { return *_atlas; }
    /// Changes whenever the atlas starts over, which makes every glyph found before it stale.
    unsigned Generation() const { return _generation; }
    /// Starts over, larger, if the atlas filled up since the last call. Call it before laying out a frame.
    void Maintain();
    /// Whether a glyph found no room since the last `Maintain`, so that what was drawn lacks it.
    bool Overflowed() const { return _full; }
    /// Whether the atlas can start over any larger.
    bool CanGrow() const;

    /// The width of the distance field on each side of an edge, in ems: a distance value of 0 lies this far
    /// outside the edge and 1 this far inside.
    float FieldReach() const;

private:
    struct Faces;

    Glyph Render(char32_t code);

    std::unique_ptr<Faces> _faces;
    std::unique_ptr<Texture> _atlas;
    float _ascender = 0.8f;
    float _descender = -0.2f;
    float _lineHeight = 1.2f;
    unsigned _generation = 0;
    bool _full = false;
};

} // namespace fortsack
