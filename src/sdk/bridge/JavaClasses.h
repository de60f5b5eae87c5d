#pragma once

#include "sdk/bridge/JavaValue.h"

#include <functional>
#include <memory>
#include <string_view>

namespace fortsack {

/// An object on the other side of the bridge, whose methods are called by name.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Calls a method. A void method answers `std::monostate`. Throws `JavaException` for a method the class
    /// lacks, for arguments it doesn't take, or for its own failure.
    virtual JavaValue Call(std::string_view method, const JavaArgs& args) = 0;
};

/// The classes that the bridge can make, by their full name. Any thread may use it.
namespace JavaClasses {

using Factory = std::function<std::shared_ptr<JavaObject>()>;

/// Makes a class known; a second registration of a name replaces the first.
void Register(std::string name, Factory factory);

/// A new object of the named class, made with no constructor arguments. Throws `JavaException` when no such
/// class is known.
std::shared_ptr<JavaObject> Create(std::string_view name);

} // namespace JavaClasses

} // namespace fortsack
