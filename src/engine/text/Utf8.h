#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// The code points of UTF-8 text. A malformed byte reads as U+FFFD, so that outside text can't break a
/// layout.
std::vector<char32_t> DecodeUtf8(std::string_view text);

/// Appends one code point as UTF-8.
void AppendUtf8(std::string& text, char32_t code);

/// The number of code points in UTF-8 text.
std::size_t CountCodePoints(std::string_view text);

/// Removes the last code point, if there is one.
void RemoveLastCodePoint(std::string& text);

} // namespace fortsack
