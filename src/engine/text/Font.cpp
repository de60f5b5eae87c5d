#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/text/AtlasPacker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace fortsack {

namespace {

// Glyphs are rendered at this many pixels an em; the field reaches this many pixels across each edge.
constexpr int RasterEm = 48;
constexpr int Spread = 8;
constexpr int FirstAtlasSize = 1024;
constexpr int LargestAtlasSize = 4096;

std::unique_ptr<Font>& TheFont() {
    static std::unique_ptr<Font> font;
    return font;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    AtlasPacker packer;
    // Looked up only, never iterated.
    std::unordered_map<char32_t, Glyph> glyphs;

    ~Faces() {
        for (FT_Face face : faces)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // A collection holds one face per region; the simplified Chinese one draws the game's text.
    FT_Face OpenBest(const std::string& file) {
        FT_Face probe = nullptr;
        if (FT_New_Face(library, file.c_str(), -1, &probe) != 0)
            return nullptr;
        const long count = probe->num_faces;
        FT_Done_Face(probe);
        long chosen = 0;
        for (long index = 0; index < count; ++index) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, file.c_str(), index, &face) != 0)
                continue;
            const std::string_view family = face->family_name ? face->family_name : "";
            const bool best = Contains(family, " SC") && !Contains(family, "Mono");
            FT_Done_Face(face);
            if (best) {
                chosen = index;
                break;
            }
        }
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), chosen, &face) != 0 || !FT_IS_SCALABLE(face)) {
            if (face)
                FT_Done_Face(face);
            return nullptr;
        }
        FT_Set_Pixel_Sizes(face, 0, RasterEm);
        return face;
    }
};

Font::Font(const std::vector<std::string>& files)
    : _faces(std::make_unique<Faces>()), _atlas(std::make_unique<Texture>()) {
    if (FT_Init_FreeType(&_faces->library) != 0)
        throw std::runtime_error("the font library could not start");
    FT_UInt spread = Spread;
    FT_Property_Set(_faces->library, "sdf", "spread", &spread);
    for (const std::string& file : files)
        if (FT_Face face = _faces->OpenBest(file))
            _faces->faces.push_back(face);
        else
            Log::Warning("The font {} could not be opened", file);
    if (_faces->faces.empty())
        throw std::runtime_error("none of the device's fonts could be opened");

    const FT_Face main = _faces->faces.front();
    const float unitsPerEm = main->units_per_EM;
    _ascender = main->ascender / unitsPerEm;
    _descender = main->descender / unitsPerEm;
    _lineHeight = main->height / unitsPerEm;

    _atlas->format = Texture::Format::Distance;
    _atlas->width = _atlas->height = FirstAtlasSize;
    _atlas->pixels.assign(std::size_t(FirstAtlasSize) * FirstAtlasSize, 0);
    _faces->packer.Reset(FirstAtlasSize, FirstAtlasSize);
}

Font::~Font() = default;

Font& Font::Get() {
    std::unique_ptr<Font>& font = TheFont();
    if (!font)
        font = std::make_unique<Font>(Device::Get().FontFiles());
    return *font;
}

bool Font::IsOpen() {
    return TheFont() != nullptr;
}

float Font::FieldReach() const {
    return static_cast<float>(Spread) / RasterEm;
}

bool Font::Has(char32_t code) const {
    for (FT_Face face : _faces->faces)
        if (FT_Get_Char_Index(face, code) != 0)
            return true;
    return false;
}

const Font::Glyph& Font::Find(char32_t code) {
    if (const auto found = _faces->glyphs.find(code); found != _faces->glyphs.end())
        return found->second;
    const Glyph glyph = Render(code);
    // A glyph that found the atlas full is kept only for this call, so that it is rendered again next frame.
    if (glyph.visible || !_full)
        return _faces->glyphs.emplace(code, glyph).first->second;
    static Glyph pending;
    pending = glyph;
    return pending;
}

Font::Glyph Font::Render(char32_t code) {
    Glyph glyph;
    if (code < 0x20)
        return glyph;
    FT_Face face = _faces->faces.front();
    FT_UInt index = 0;
    for (FT_Face candidate : _faces->faces)
        if ((index = FT_Get_Char_Index(candidate, code)) != 0) {
            face = candidate;
            break;
        }
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0)
        return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.f / RasterEm;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0)
        return glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return glyph;

    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    if (width == 0 || rows == 0)
        return glyph;
    const std::optional<AtlasPacker::Place> place = _faces->packer.Add(width, rows);
    if (!place) {
        _full = true;
        return glyph;
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            _atlas->pixels[std::size_t(place->y + y) * _atlas->width + place->x + x] =
                bitmap.buffer[y * bitmap.pitch + x];
    ++_atlas->revision;

    const float em = RasterEm;
    glyph.quad = {{slot->bitmap_left / em, (slot->bitmap_top - rows) / em},
                  {(slot->bitmap_left + width) / em, slot->bitmap_top / em}};
    const float w = static_cast<float>(_atlas->width);
    const float h = static_cast<float>(_atlas->height);
    // The atlas's row 0 is the glyph's top row, so the quad's bottom takes the larger v.
    glyph.uv = {{place->x / w, (place->y + rows) / h}, {(place->x + width) / w, place->y / h}};
    glyph.visible = true;
    return glyph;
}

void Font::Maintain() {
    if (!_full)
        return;
    _full = false;
    const int size = std::min(_atlas->width * 2, LargestAtlasSize);
    _atlas->width = _atlas->height = size;
    _atlas->pixels.assign(std::size_t(size) * size, 0);
    ++_atlas->revision;
    _faces->packer.Reset(size, size);
    _faces->glyphs.clear();
    ++_generation;
}

} // namespace fortsack
