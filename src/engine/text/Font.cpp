#include "engine/text/Font.h"

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/text/AtlasPacker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace fortsack {

namespace {

// Glyphs are rendered at this many pixels an em; the field reaches this many pixels across each edge.
constexpr int RasterEm = 48;
constexpr int Spread = 8;
// Outlines are rasterised this many times finer than the field, which is then averaged down.
constexpr int Supersampling = 2;
constexpr int FirstAtlasSize = 1024;
constexpr int LargestAtlasSize = 4096;

std::unique_ptr<Font>& TheFont() {
    static std::unique_ptr<Font> font;
    return font;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Squared distances along one line to the nearest feature (where `f` is 0), by the lower envelope of
// parabolas: linear in the length of the line.
void DistanceAlong(const float* f, int n, float* d, std::vector<int>& v, std::vector<float>& z) {
    constexpr float Far = 1e20f;
    int k = 0;
    v[0] = 0;
    z[0] = -Far;
    z[1] = Far;
    for (int q = 1; q < n; ++q) {
        const auto meet = [&](int p) {
            return ((f[q] + float(q * q)) - (f[p] + float(p * p))) / float(2 * q - 2 * p);
        };
        float s = meet(v[k]);
        while (s <= z[k]) {
            --k;
            s = meet(v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = Far;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q))
            ++k;
        d[q] = float((q - v[k]) * (q - v[k])) + f[v[k]];
    }
}

// Squared distances from every pixel to the nearest pixel where `feature` holds, over a grid.
std::vector<float> DistanceField(const std::vector<std::uint8_t>& feature, int width, int height) {
    constexpr float Far = 1e20f;
    std::vector<float> grid(feature.size());
    for (std::size_t i = 0; i < feature.size(); ++i)
        grid[i] = feature[i] ? 0 : Far;
    const int longest = std::max(width, height);
    std::vector<float> line(longest), out(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            line[y] = grid[std::size_t(y) * width + x];
        DistanceAlong(line.data(), height, out.data(), v, z);
        for (int y = 0; y < height; ++y)
            grid[std::size_t(y) * width + x] = out[y];
    }
    for (int y = 0; y < height; ++y) {
        DistanceAlong(&grid[std::size_t(y) * width], width, out.data(), v, z);
        std::copy_n(out.data(), width, &grid[std::size_t(y) * width]);
    }
    return grid;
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
        FT_Set_Pixel_Sizes(face, 0, RasterEm * Supersampling);
        return face;
    }
};

Font::Font(const std::vector<std::string>& files)
    : _faces(std::make_unique<Faces>()), _atlas(std::make_unique<Texture>()) {
    if (FT_Init_FreeType(&_faces->library) != 0)
        throw std::runtime_error("the font library could not start");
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

Font* Font::Find() {
    static bool failed = false;
    if (!TheFont() && !failed)
        try {
            Get();
        } catch (const std::exception& error) {
            failed = true;
            Faults::Report("opening the fonts", error);
        }
    return TheFont().get();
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
    glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.f / (RasterEm * Supersampling);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0)
        return glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0)
        return glyph;

    // FreeType's own distance renderers take milliseconds a glyph, which a screen of new Chinese text can't
    // afford. Instead: threshold a finer coverage bitmap, find exact distances to the edge on either side,
    // and average them down.
    const int fine = Supersampling;
    const int margin = Spread * fine;
    // The field's grid starts on a whole coarse pixel, so the fine bitmap sits at an offset within it.
    const int gridLeft = static_cast<int>(std::floor(float(slot->bitmap_left - margin) / fine)) * fine;
    const int gridTop = static_cast<int>(std::ceil(float(slot->bitmap_top + margin) / fine)) * fine;
    const int fineWidth =
        ((slot->bitmap_left + int(bitmap.width) + margin - gridLeft + fine - 1) / fine) * fine;
    const int fineHeight =
        ((gridTop - (slot->bitmap_top - int(bitmap.rows)) + margin + fine - 1) / fine) * fine;
    const int offsetX = slot->bitmap_left - gridLeft;
    const int offsetY = gridTop - slot->bitmap_top;
    std::vector<std::uint8_t> inside(std::size_t(fineWidth) * fineHeight, 0);
    for (unsigned y = 0; y < bitmap.rows; ++y)
        for (unsigned x = 0; x < bitmap.width; ++x)
            inside[std::size_t(offsetY + y) * fineWidth + offsetX + x] =
                bitmap.buffer[y * bitmap.pitch + x] >= 128;
    std::vector<std::uint8_t> outside(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i)
        outside[i] = !inside[i];
    const std::vector<float> toInside = DistanceField(inside, fineWidth, fineHeight);
    const std::vector<float> toOutside = DistanceField(outside, fineWidth, fineHeight);

    const int width = fineWidth / fine;
    const int rows = fineHeight / fine;
    const std::optional<AtlasPacker::Place> place = _faces->packer.Add(width, rows);
    if (!place) {
        _full = true;
        return glyph;
    }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            // Signed distance in coarse pixels, positive inside, averaged over the fine pixels.
            float sum = 0;
            for (int fy = 0; fy < fine; ++fy)
                for (int fx = 0; fx < fine; ++fx) {
                    const std::size_t i = std::size_t(y * fine + fy) * fineWidth + x * fine + fx;
                    sum += inside[i] ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
                }
            const float distance = sum / float(fine * fine * fine);
            const float value = 128 + distance / Spread * 128;
            _atlas->pixels[std::size_t(place->y + y) * _atlas->width + place->x + x] =
                static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
        }
    ++_atlas->revision;

    const float em = RasterEm;
    const float left = float(gridLeft) / fine;
    const float top = float(gridTop) / fine;
    glyph.quad = {{left / em, (top - rows) / em}, {(left + width) / em, top / em}};
    const float w = static_cast<float>(_atlas->width);
    const float h = static_cast<float>(_atlas->height);
    // The atlas's row 0 is the glyph's top row, so the quad's bottom takes the larger v.
    glyph.uv = {{place->x / w, (place->y + rows) / h}, {(place->x + width) / w, place->y / h}};
    glyph.visible = true;
    return glyph;
}

bool Font::CanGrow() const {
    return _atlas->width < LargestAtlasSize;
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
