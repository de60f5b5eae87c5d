#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace fortsack {

/// A type's name as the source spells it, without the project's namespace.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// The name alone, without any namespace or enclosing class: "Game::GameInstaller" is "GameInstaller", and
/// a template keeps its arguments as they are.
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);

} // namespace fortsack
