#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace fortsack {

class JavaProxy;

/// One value that crosses the bridge: nothing (a void result), a boolean, an int, a double, a text or a
/// listener proxy. Texts stay texts even when empty.
using JavaValue = std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<JavaProxy>>;

/// The arguments of one call, in the order the method declares them.
using JavaArgs = std::vector<JavaValue>;

/// What the other side of the bridge throws: an unknown class or method, a wrong argument, or its own
/// failure passed through.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The argument at an index as a T; throws `JavaException` when it is missing or of another type.
template <class T>
const T& JavaArg(const JavaArgs& args, std::size_t index) {
    if (index >= args.size())
        throw JavaException("missing argument " + std::to_string(index));
    const T* value = std::get_if<T>(&args[index]);
    if (!value)
        throw JavaException("argument " + std::to_string(index) + " has the wrong type");
    return *value;
}

} // namespace fortsack
