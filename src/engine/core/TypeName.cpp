/*
 * Turns a `type_info` or `type_index` into readable text by demangling its name and stripping the
 * project's namespace, with a second step that cuts the leading qualifiers.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fortsack {

namespace {

std::string Demangled(const char* mangled) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, hence `free`; on failure the status isn't
    // 0 and the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    for (std::size_t at; (at = name.find("fortsack::")) != std::string::npos;)
        name.erase(at, 10);
    return name;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    return Demangled(type.name());
}

std::string TypeName(std::type_index type) {
    return Demangled(type.name());
}

namespace {

std::string Shortened(std::string name) {
    // The last qualifier outside any template's brackets.
    int depth = 0;
    std::size_t start = 0;
    // "Game::GameInstaller" splits at 4, so `start` is 6; "Ref<Game::Unit>" stays whole, since its
    // "::" is at depth 1.
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '<')
            ++depth;
        else if (name[at] == '>')
            --depth;
        else if (depth == 0 && name.compare(at, 2, "::") == 0)
            start = at + 2;
    }
    return name.substr(start);
}

} // namespace

std::string ShortTypeName(const std::type_info& type) {
    return Shortened(TypeName(type));
}

std::string ShortTypeName(std::type_index type) {
    return Shortened(TypeName(type));
}

} // namespace fortsack
