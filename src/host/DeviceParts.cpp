/*
 * Finds fonts through fontconfig, draws SVG documents through SDL_image, and reads languages and
 * web addresses from text. The lookups report failure through an empty optional, list or string
 * rather than by throwing, and LanguageFromEnvironment turns an empty language into English.
 * Objects from the C libraries are mostly held in unique_ptr with their own release functions, so
 * the early returns free them.
 */
#include "host/DeviceParts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace fortsack::host {

namespace {

// The best font for one language, if it really covers it.
std::optional<std::string> MatchFont(FcConfig* config, const char* language) {
    const std::string query = std::string("sans-serif:lang=") + language;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), FcPatternDestroy);
    if (!pattern)
        return std::nullopt;
    // The user's configuration rules come first, then defaults fill what is still unset;
    // fontconfig expects both before FcFontMatch.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config, pattern.get(), &result), FcPatternDestroy);
    if (!match)
        return std::nullopt;
    // fontconfig always offers something; a font without the language's glyphs is no answer.
    FcLangSet* languages = nullptr;
    // Only a different language is refused; a font listed for another territory of the same
    // language still counts.
    if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) != FcResultMatch ||
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) == FcLangDifferentLang)
        return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The path belongs to `match`, which is freed on return, so it is copied out.
    return std::string(reinterpret_cast<const char*>(file));
}

} // namespace

std::vector<std::string> FindFontFiles() {
    // The first call does the search and later calls reuse its result, even an empty one. Fonts
    // installed while the game runs are therefore not noticed.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> found;
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config)
            return found;
        // This order sets the order of the result. A font that serves both languages is listed
        // once.
        for (const char* language : {"zh-cn", "en"})
            if (const std::optional<std::string> file = MatchFont(config, language))
                if (std::find(found.begin(), found.end(), *file) == found.end())
                    found.push_back(*file);
        FcConfigDestroy(config);
        return found;
    }();
    return files;
}

std::optional<Image> RasteriseSvgDocument(const std::string& svg, int width, int height) {
    // SDL takes the length as an int, so a longer document is turned away before the cast.
    if (svg.empty() || width <= 0 || height <= 0 || svg.size() > static_cast<std::size_t>(INT32_MAX))
        return std::nullopt;
    // Reads the string's bytes in place without copying them, so `svg` has to outlive the stream.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source)
        return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        IMG_LoadSizedSVG_RW(source, width, height), SDL_FreeSurface);
    // The SVG loader leaves the stream open, so it is closed here whether or not drawing worked.
    SDL_RWclose(source);
    if (!drawn)
        return std::nullopt;
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any processor.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || SDL_LockSurface(rgba.get()) != 0)
        return std::nullopt;
    // Sized from the surface, since keeping the proportions can make the drawing smaller than the
    // size asked for.
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // A surface's rows may carry padding, so `pitch` can exceed `row`. Copying row by row leaves
    // the image's pixels tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels.data() + y * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::string LanguageOfLocale(std::string_view locale) {
    // Cuts off territory, encoding and modifier: "zh_CN.UTF-8" leaves "zh". Without a separator
    // the whole name is kept.
    const std::size_t end = locale.find_first_of("_.@");
    std::string language(locale.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "C" is too short and "POSIX" too long, so neither passes for a language.
    const bool letters =
        language.size() >= 2 && language.size() <= 3 &&
        std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters)
        return {};
    // Chinese comes in two scripts: the traditional one is named by its script or by the regions that write
    // it.
    if (language == "zh" && end != std::string_view::npos && locale[end] == '_') {
        // "zh_TW.UTF-8" gives the tag "TW" and so "zh-Hant", while "zh_CN.UTF-8" gives "CN" and
        // stays "zh".
        const std::string_view rest = locale.substr(end + 1);
        const std::string_view tag = rest.substr(0, rest.find_first_of(".@"));
        if (tag == "Hant" || tag.starts_with("Hant_") || tag == "TW" || tag == "HK" || tag == "MO")
            return "zh-Hant";
    }
    return language;
}

// The first variable that isn't empty decides alone: with LC_ALL set to "C" the answer is "en",
// whatever LANG says.
std::string LanguageFromEnvironment() {
    // The order in which POSIX decides the language of messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return LanguageOfLocale(value).empty() ? "en" : LanguageOfLocale(value);
    return "en";
}

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    // Spaces and control characters fail this test anywhere in the address. Where char is signed,
    // bytes beyond ASCII are negative and fail too.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c != 0x7F; });
    return printable && !rest.empty() && rest.front() != '/';
}

} // namespace fortsack::host
