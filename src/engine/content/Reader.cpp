/*
 * Wraps nlohmann JSON for loading and saving content. `ParseJson` turns text into a document, and
 * a `Reader` on its root hands out further readers through `Member` and `Element`, each carrying
 * the file and its own path so that `Fail` can say where a problem lies. Readers hold only a
 * pointer into the document, so it must outlive them and stay unchanged while they are used. A
 * `Writer` points into a document in the same way and fills it in place.
 */
#include "engine/content/Reader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace fortsack {

namespace {

// Stands in for a member that a document leaves out, so that asking it for a value says what is missing.
const Json& Missing() {
    // Static, because the reader made for an absent member keeps a pointer to this null.
    static const Json missing;
    return missing;
}

} // namespace

Json ParseJson(std::string_view text, std::string_view file) {
    // Loading walks documents recursively, so a runaway nesting must stop here and not on the stack's end.
    constexpr int DeepestNesting = 256;
    // A `ContentError` thrown here passes the catch below, which takes only the library's
    // exceptions. Returning true keeps every parsed value.
    const Json::parser_callback_t limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting)
            throw ContentError(std::string(file) + ": nested more than " + std::to_string(DeepestNesting) +
                               " deep");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        // The library's message starts with its own error code, which tells an author nothing.
        std::string message = error.what();
        if (const std::size_t end = message.find("] ");
            message.starts_with("[json.") && end != std::string::npos)
            message.erase(0, end + 2);
        throw ContentError(std::string(file) + ": " + message);
    }
}

Reader::Reader(const Json& value, std::string file, UnknownFields unknownFields, std::string field)
    : _value(&value), _file(std::move(file)), _field(std::move(field)), _unknownFields(unknownFields) {}

bool Reader::IsNull() const {
    return _value->is_null();
}
bool Reader::IsNumber() const {
    return _value->is_number();
}
bool Reader::IsText() const {
    return _value->is_string();
}
bool Reader::IsList() const {
    return _value->is_array();
}
bool Reader::IsObject() const {
    return _value->is_object();
}

bool Reader::Bool() const {
    if (!_value->is_boolean())
        Fail("expected true or false");
    return _value->get<bool>();
}

double Reader::Number() const {
    if (!_value->is_number())
        Fail("expected a number");
    const double number = _value->get<double>();
    if (!std::isfinite(number))
        Fail("the number is too large");
    return number;
}

std::int64_t Reader::Integer(std::int64_t min, std::int64_t max) const {
    if (!_value->is_number())
        Fail("expected a whole number");
    const auto outOfRange = [&] {
        Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    };
    std::int64_t whole = 0;
    // This test must come first: the library also counts unsigned values as integers, and one
    // above the signed maximum would turn negative in the other branch.
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            outOfRange();
        whole = static_cast<std::int64_t>(value);
    } else if (_value->is_number_integer()) {
        whole = _value->get<std::int64_t>();
    } else {
        // 3.0 is as whole as 3; a number written by a tool may well look like that.
        const double value = _value->get<double>();
        // Infinity equals its own floor, so it needs the second test; 3.5 and NaN already fail the
        // first.
        if (value != std::floor(value) || !std::isfinite(value))
            Fail("expected a whole number");
        // Casting a double that doesn't fit is undefined, so 1e19 must stop here. The limit lies
        // just inside the 64-bit range of about 9.22e18.
        if (!(value >= -9.2e18 && value <= 9.2e18))
            outOfRange();
        whole = static_cast<std::int64_t>(value);
    }
    if (whole < min || whole > max)
        outOfRange();
    return whole;
}

const std::string& Reader::Text() const {
    if (!_value->is_string())
        Fail("expected text");
    return _value->get_ref<const std::string&>();
}

std::size_t Reader::Size() const {
    if (!_value->is_array())
        Fail("expected a list");
    return _value->size();
}

Reader Reader::Element(std::size_t index) const {
    // `Size` has already refused anything but a list, so indexing is valid below. Element 2 of
    // "children" gets the path "children[2]".
    if (index >= Size())
        Fail("has no element " + std::to_string(index));
    return Child((*_value)[index], _field + "[" + std::to_string(index) + "]");
}

std::vector<std::string> Reader::Keys() const {
    if (!_value->is_object())
        Fail("expected an object");
    std::vector<std::string> keys;
    keys.reserve(_value->size());
    for (const auto& member : _value->items())
        keys.push_back(member.key());
    return keys;
}

bool Reader::Has(std::string_view key) const {
    // True for a member that is present but null, whereas `Member` followed by `IsNull` treats
    // null and absent alike.
    return _value->is_object() && _value->contains(key);
}

Reader Reader::Member(std::string_view key) const {
    if (!_value->is_object())
        Fail("expected an object");
    // An absent key is no error yet: the caller gets a reader on null with the full path, and may
    // test `IsNull` for an optional field or ask for a value and fail with that path.
    const auto found = _value->find(key);
    const std::string field = _field.empty() ? std::string(key) : _field + "." + std::string(key);
    return Child(found == _value->end() ? Missing() : *found, field);
}

void Reader::Fail(std::string_view problem) const {
    throw ContentError(_field.empty() ? _file + ": " + std::string(problem)
                                      : _file + ": " + _field + ": " + std::string(problem));
}

Reader Reader::On(Node& origin, std::string place) const {
    Reader reader = *this;
    reader._origin = &origin;
    reader._field = std::move(place);
    return reader;
}

Reader Reader::Child(const Json& value, std::string field) const {
    // Copying the whole reader hands down the file, the unknown-field rule and the origin, so a
    // nested value still finds references from the same node.
    Reader reader = *this;
    reader._value = &value;
    reader._field = std::move(field);
    return reader;
}

void Writer::Bool(bool value) const {
    *_value = value;
}

void Writer::Integer(std::int64_t value) const {
    *_value = value;
}

void Writer::Number(float value) const {
    if (!std::isfinite(value))
        throw std::invalid_argument("a number that isn't finite can't be written");
    // The shortest text that reads back as the same float, so that 0.1f is saved as 0.1.
    char text[32];
    // Widening 0.1f directly would store 0.10000000149011612. Printing it as a float gives "0.1",
    // which is then read as a double. `to_chars` adds no terminator, so its end pointer marks the
    // length.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    *_value = shortest;
}

void Writer::Number(double value) const {
    if (!std::isfinite(value))
        throw std::invalid_argument("a number that isn't finite can't be written");
    *_value = value;
}

void Writer::Text(std::string_view value) const {
    *_value = std::string(value);
}

// Needed for a list that may be empty: without any `Append`, nothing else would make the value [].
void Writer::BeginList() const {
    *_value = Json::array();
}

Writer Writer::Append() const {
    // Any other value is replaced by an empty list. Finish with the returned writer before the
    // next `Append`, since a growing list may move its elements.
    if (!_value->is_array())
        BeginList();
    _value->push_back(nullptr);
    return Writer(_value->back());
}

void Writer::BeginObject() const {
    *_value = Json::object();
}

Writer Writer::Member(std::string_view key) const {
    if (!_value->is_object())
        BeginObject();
    // An existing key is reused, a new one starts as null. Members of an ordered object lie in a
    // vector, so adding another key may invalidate writers on earlier ones.
    return Writer((*_value)[std::string(key)]);
}

} // namespace fortsack
