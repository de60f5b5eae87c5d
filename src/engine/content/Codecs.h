#pragma once

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

#include <limits>
#include <map>
#include <optional>

// The JSON forms of the types that fields can have.

namespace fortsack {

template <class T>
T ReadValue(const Reader& reader) {
    T value{};
    Codec<T>::Read(reader, value);
    return value;
}

/// The types whose codecs need no template. A vector is a list of numbers, or one number for every axis;
/// a `Vec3` may leave out z. A colour is "#RRGGBB" or "#RRGGBBAA".
template <class T>
concept BasicValue = std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Color>;

template <class T>
struct BasicCodec {
    static void Read(const Reader& reader, T& value);
    static void Write(const Writer& writer, const T& value);
};

template <BasicValue T>
struct Codec<T> : BasicCodec<T> {};

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

template <WholeNumber T>
struct Codec<T> {
    static void Read(const Reader& reader, T& value) {
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(const Writer& writer, T value) { writer.Integer(value); }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Codec<T> {
    static void Read(const Reader& reader, T& value) {
        const std::optional<T> parsed = ParseEnum<T>(reader.Text());
        if (!parsed)
            reader.Fail("\"" + reader.Text() + "\" is no " + TypeName<T>());
        value = *parsed;
    }
    static void Write(const Writer& writer, T value) { writer.Text(EnumName(value)); }
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
struct Codec<T> {
    static void Read(const Reader& reader, T& value) { Fields::Of(value).Read(reader); }
    // Describing hands out addresses but changes nothing.
    static void Write(const Writer& writer, const T& value) {
        Fields::Of(const_cast<T&>(value)).Write(writer);
    }
    static void Relink(T& value, const CloneMap& copies) { Fields::Of(value).Relink(copies); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& reader, std::vector<T>& values) {
        values.clear();
        for (std::size_t i = 0; i < reader.Size(); ++i)
            values.push_back(ReadValue<T>(reader.Element(i)));
    }
    static void Write(const Writer& writer, const std::vector<T>& values) requires Writes<T> {
        writer.BeginList();
        for (const T& value : values)
            WriteValue(writer.Append(), value);
    }
    static void Relink(std::vector<T>& values, const CloneMap& copies) {
        if constexpr (!std::same_as<T, bool>)
            for (T& value : values)
                RelinkValue(value, copies);
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(const Reader& reader, Map& values) {
        values.clear();
        for (const std::string& key : reader.Keys())
            Codec<T>::Read(reader.Member(key), values[key]);
    }
    static void Write(const Writer& writer, const Map& values) requires Writes<T> {
        writer.BeginObject();
        for (const auto& [key, value] : values)
            WriteValue(writer.Member(key), value);
    }
    static void Relink(Map& values, const CloneMap& copies) {
        for (auto& entry : values)
            RelinkValue(entry.second, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        value = reader.IsNull() ? std::nullopt : std::optional(ReadValue<T>(reader));
    }
    static void Write(const Writer& writer, const std::optional<T>& value) requires Writes<T> {
        if (value)
            WriteValue(writer, *value);
    }
    static void Relink(std::optional<T>& value, const CloneMap& copies) {
        if (value)
            RelinkValue(*value, copies);
    }
};

/// The node that a reference names. "." is the component's own node and ".." its parent. Any other first
/// name means the nearest node so called: below the component's node, else below its parent, and so on up.
/// Further names, after a "/", are children.
Node& ReadNode(const Reader& reader);

/// The copy of an object that is being cloned, or the object itself when it lies outside the cloned tree.
Object* CopyOf(Object* original, const CloneMap& copies);

/// A reference to a node, or to the first T on it; null for none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& value) {
        if (reader.IsNull())
            value = nullptr;
        else if constexpr (std::same_as<T, Node>)
            value = ReadNode(reader);
        else if (value = ReadNode(reader).Find<T>(); !value)
            reader.Fail("\"" + reader.Text() + "\" has no " + TypeName<T>());
    }
    static void Relink(Ref<T>& value, const CloneMap& copies) {
        value = static_cast<T*>(CopyOf(value.Get(), copies));
    }
};

/// An asset: its resource path, its fields written in place, or null.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Reader& reader, std::shared_ptr<T>& value) {
        value = std::dynamic_pointer_cast<T>(Content::ReadAsset(reader, typeid(T)));
        if (!value && !reader.IsNull())
            reader.Fail("expected a " + TypeName<T>());
    }
};

} // namespace fortsack
