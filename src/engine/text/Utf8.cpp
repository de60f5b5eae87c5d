/*
 * Converts between UTF-8 bytes and code points, and edits strings by whole characters. Decoding is
 * the one place that judges validity; counting and removing go through it, so they agree with it
 * on what one character is, also in malformed text.
 */
#include "engine/text/Utf8.h"

namespace fortsack {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        // A stray continuation byte, an impossible lead byte or a sequence cut off by the end of
        // the text costs one byte. Decoding then resumes at the next byte, so a valid character
        // after the damage survives.
        if (length == 0 || i + length > text.size()) {
            codes.push_back(Replacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2 to 4. E4 B8 AD
        // starts as 4, becomes 0x138, then 0x4E2D.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = valid && IsContinuation(byte);
            code = code << 6 | (byte & 0x3F);
        }
        // Overlong forms and surrogates would let two spellings of one text compare unequal.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            codes.push_back(Replacement);
            ++i;
            continue;
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t CountCodePoints(std::string_view text) {
    return DecodeUtf8(text).size();
}

void RemoveLastCodePoint(std::string& text) {
    if (text.empty())
        return;
    std::size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes to the lead byte of the last character.
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    const std::string_view last = std::string_view(text).substr(start);
    // One code point means the tail is a whole character and goes at once: C3 A9 loses both bytes.
    // For `A` followed by a stray 0x80 the tail decodes to two, so just the stray byte is removed.
    if (DecodeUtf8(last).size() == 1)
        text.erase(start);
    else
        text.pop_back();
}

} // namespace fortsack
