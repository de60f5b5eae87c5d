#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <optional>
#include <string>

// An enumeration gets its names from BOOST_DEFINE_ENUM_CLASS, or from BOOST_DESCRIBE_ENUM (within a class,
// BOOST_DESCRIBE_NESTED_ENUM) when its numbers are written out.

namespace fortsack {

/// The name of a value, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(const std::string& name) {
    Enum value{};
    return boost::describe::enum_from_string(name.c_str(), value) ? std::optional(value) : std::nullopt;
}

} // namespace fortsack
