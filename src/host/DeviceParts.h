#pragma once

#include "engine/device/Device.h"

#include <string_view>

// What the desktop and the virtual device share.

namespace fortsack::host {

/// The installed fonts that cover simplified Chinese, then Latin, best first, as fontconfig ranks them.
/// Looked up once.
std::vector<std::string> FindFontFiles();

/// Draws an SVG document into pixels, scaled to fit the size while keeping its proportions.
std::optional<Image> RasteriseSvgDocument(const std::string& svg, int width, int height);

/// The ISO 639 code of a POSIX locale name such as "zh_CN.UTF-8"; empty for "C", "POSIX" or nothing.
std::string LanguageOfLocale(std::string_view locale);

/// The language that the environment asks for, as POSIX reads it; "en" when it names none.
std::string LanguageFromEnvironment();

/// Whether a text is an address that a browser shows: http or https, with a host and nothing unprintable.
/// Anything else (files, other programs' schemes) is no page and is never handed to the system.
bool IsWebAddress(std::string_view url);

} // namespace fortsack::host
