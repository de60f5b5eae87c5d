#pragma once

#include "engine/content/Codecs.h"

// Described values as JSON text: save records, remote settings and other data that comes from outside.

namespace fortsack {

/// Parses the text and hands its root, which ignores unknown fields, to `read`.
void ReadDocument(std::string_view text, std::string_view source,
                  const std::function<void(const Reader&)>& read);
std::string WriteDocument(const std::function<void(const Writer&)>& write);

/// Overwrites the fields that the text has. Throws `ContentError`, naming `source`, and may by then have
/// changed some of them.
template <class T>
void ReadRecord(std::string_view text, std::string_view source, T& record) {
    ReadDocument(text, source, [&](const Reader& reader) { Codec<T>::Read(reader, record); });
}

template <class T>
std::string WriteRecord(const T& record) {
    return WriteDocument([&](const Writer& writer) { Codec<T>::Write(writer, record); });
}

} // namespace fortsack
