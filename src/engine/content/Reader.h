#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

class Node;

using Json = nlohmann::ordered_json;

/// Says what is wrong with a document, starting with its file and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Authored content must not have fields that nothing reads; stored records and outside input may.
enum class UnknownFields { Refuse, Ignore };

/// Parses JSON, with comments allowed. Throws `ContentError`.
Json ParseJson(std::string_view text, std::string_view file);

/// One value of a JSON document, which knows where it stands. Asking it for the wrong type throws a
/// `ContentError`. It spares its users the JSON library's header.
class Reader {
public:
    /// `field` is the path to the value within the file, for messages; empty for the document's root.
    Reader(const Json& value, std::string file, UnknownFields unknownFields = UnknownFields::Refuse,
           std::string field = {});

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    /// Always finite.
    double Number() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    const std::string& Text() const;

    std::size_t Size() const;
    Reader Element(std::size_t index) const;

    std::vector<std::string> Keys() const;
    bool Has(std::string_view key) const;
    Reader Member(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Value() const { return *_value; }
    /// The file as messages name it, and the path to this value within it.
    const std::string& File() const { return _file; }
    const std::string& Field() const { return _field; }
    UnknownFields OnUnknownFields() const { return _unknownFields; }

    /// The node whose component is being read; references are found from it. Null in a data asset.
    Node* Origin() const { return _origin; }
    /// The same value as a part of a template, with `place` standing for the path to it in messages.
    Reader On(Node& origin, std::string place) const;

private:
    Reader Child(const Json& value, std::string field) const;

    const Json* _value;
    std::string _file;
    std::string _field;
    UnknownFields _unknownFields;
    Node* _origin = nullptr;
};

/// Fills in one value of a JSON document.
class Writer {
public:
    explicit Writer(Json& value) : _value(&value) {}

    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    /// With the fewest digits that read back as the same number.
    void Number(float value) const;
    void Number(double value) const;
    void Text(std::string_view value) const;

    void BeginList() const;
    Writer Append() const;
    void BeginObject() const;
    Writer Member(std::string_view key) const;

private:
    Json* _value;
};

} // namespace fortsack
