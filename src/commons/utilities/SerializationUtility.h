#pragma once

#include "engine/content/Records.h"

#include <string>
#include <string_view>

namespace fortsack {

/// A record that is kept as a file of its own: a described struct with a `RecordName`, which the file
/// carries so that a file of another record is not mistaken for it.
template <class T>
concept StoredRecord = Described<T> && std::default_initializable<T> && requires {
    { T::RecordName } -> std::convertible_to<std::string_view>;
};

/// Records kept as files in the player's data directory. A file holds the record's name and the fields it
/// describes, as text, and nothing else is read from it: no type or object is made from what a file says.
namespace SerializationUtility {

/// Files larger than this are not records of ours.
inline constexpr std::size_t MaxFileSize = 64 * 1024;

/// The record in the file, or a new one when there is no file; a file that can't be read, is too large or
/// holds another record is logged as a warning and also gives a new record.
template <StoredRecord T>
T LoadFromPersistentDataPath(std::string_view fileName);

/// Replaces the whole file in one step, so a shorter record leaves nothing of a longer one behind. Throws
/// `std::system_error` when the disk fails.
template <StoredRecord T>
void SaveToPersistentDataPath(std::string_view fileName, const T& source);

/// The untyped halves of the two above.
std::string PathOf(std::string_view fileName);
std::optional<std::string> ReadFile(std::string_view fileName);
void WriteFile(std::string_view fileName, std::string_view bytes);
void LogUnreadable(std::string_view fileName, std::string_view problem);

template <StoredRecord T>
T LoadFromPersistentDataPath(std::string_view fileName) {
    T record;
    const std::optional<std::string> text = ReadFile(fileName);
    if (!text)
        return record;
    try {
        ReadDocument(*text, fileName, [&](const Reader& reader) {
            if (!reader.Has("record") || reader.Member("record").Text() != T::RecordName)
                reader.Fail("holds no " + std::string(T::RecordName));
            Codec<T>::Read(reader.Member("fields"), record);
        });
    } catch (const std::exception& error) {
        LogUnreadable(fileName, error.what());
        return T();
    }
    return record;
}

template <StoredRecord T>
void SaveToPersistentDataPath(std::string_view fileName, const T& source) {
    WriteFile(fileName, WriteDocument([&](const Writer& writer) {
                  writer.BeginObject();
                  writer.Member("record").Text(T::RecordName);
                  Codec<T>::Write(writer.Member("fields"), source);
              }));
}

} // namespace SerializationUtility
} // namespace fortsack
