/*
 * Learns an SVG's size and nine-slice borders by scanning the text of its root tag, without
 * parsing or rasterising the picture. LoadFile cuts out that tag, Attribute finds raw values in
 * it, and Numbers and Length turn them into floats. The members change only after every check has
 * passed, so a load that throws leaves the sprite as it was.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Registered.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace fortsack {

template class Registered<Sprite>;

namespace {

// The value of an attribute of the root element, or empty.
std::string Attribute(std::string_view root, std::string_view name) {
    // A match inside a longer name is passed over: looking for "width" skips "stroke-width", since
    // a '-' and not white space comes before it.
    for (std::size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
        const bool startsWord = at > 0 && (root[at - 1] == ' ' || root[at - 1] == '\n' ||
                                           root[at - 1] == '\t' || root[at - 1] == '\r');
        std::size_t rest = at + name.size();
        while (rest < root.size() && root[rest] == ' ')
            ++rest;
        if (!startsWord || rest >= root.size() || root[rest] != '=')
            continue;
        ++rest;
        while (rest < root.size() && root[rest] == ' ')
            ++rest;
        if (rest >= root.size() || (root[rest] != '"' && root[rest] != '\''))
            continue;
        const std::size_t end = root.find(root[rest], rest + 1);
        if (end == std::string_view::npos)
            return {};
        return std::string(root.substr(rest + 1, end - rest - 1));
    }
    return {};
}

std::vector<float> Numbers(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',')
            c = ' ';
    std::istringstream stream(spaced);
    // The classic locale keeps '.' as the decimal point, whatever the program's global locale is.
    stream.imbue(std::locale::classic());
    std::vector<float> numbers;
    float number = 0;
    while (stream >> number)
        numbers.push_back(number);
    return numbers;
}

// A length such as "64" or "64px"; 0 for none, or for a relative one such as "100%".
float Length(const std::string& text) {
    if (text.empty() || text.find('%') != std::string::npos)
        return 0;
    // Cuts the unit off first, so "64px" is read as "64".
    const std::vector<float> numbers = Numbers(text.substr(0, text.find_first_not_of("0123456789.+-eE")));
    return numbers.empty() ? 0 : numbers.front();
}

} // namespace

void Sprite::LoadFile(std::string bytes) {
    const std::size_t open = bytes.find("<svg");
    const std::size_t close = open == std::string::npos ? open : bytes.find('>', open);
    if (close == std::string::npos)
        throw std::invalid_argument("no <svg> element");
    const std::string_view root = std::string_view(bytes).substr(open, close - open);

    Vec2 size(Length(Attribute(root, "width")), Length(Attribute(root, "height")));
    const std::vector<float> box = Numbers(Attribute(root, "viewBox"));
    // The view box replaces both sides even when just one is missing: width 64 with no height and
    // a box of "0 0 32 16" gives 32 by 16.
    if ((size.x <= 0 || size.y <= 0) && box.size() == 4)
        size = {box[2], box[3]};
    if (!(size.x > 0 && size.y > 0))
        throw std::invalid_argument("the <svg> element has neither a width and height nor a view box");

    Vec4 borders(0);
    if (const std::string slice = Attribute(root, "data-slice"); !slice.empty()) {
        const std::vector<float> numbers = Numbers(slice);
        if (numbers.size() == 1)
            borders = Vec4(numbers[0]);
        else if (numbers.size() == 4)
            borders = {numbers[0], numbers[1], numbers[2], numbers[3]};
        else
            throw std::invalid_argument("data-slice takes one number or four (left bottom right top)");
        if (borders.x < 0 || borders.y < 0 || borders.z < 0 || borders.w < 0 ||
            borders.x + borders.z > size.x || borders.y + borders.w > size.y)
            throw std::invalid_argument("the borders of data-slice don't fit in the sprite");
    }

    _svg = std::move(bytes);
    _size = size;
    _borders = borders;
    // Rasters of the old picture must not be found again, and a sprite marked broken gets another
    // try with its new content.
    _rasters.clear();
    _broken = false;
}

} // namespace fortsack
