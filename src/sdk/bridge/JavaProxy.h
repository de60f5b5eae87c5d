#pragma once

#include "sdk/bridge/JavaValue.h"

#include <string>
#include <string_view>

namespace fortsack {

/// The game's side of a listener interface: the SDK holds it as an object implementing the named interface,
/// and every call of one of that interface's methods arrives at `Invoke`, on the SDK's thread, with the
/// method's name and arguments.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    /// The full name of the interface, such as "com.quillon.impl.SdkInitListener".
    const std::string& InterfaceName() const { return _interfaceName; }

    /// One callback. Throws `JavaException` for a method the interface lacks or arguments it doesn't take.
    virtual void Invoke(std::string_view method, const JavaArgs& args) = 0;

private:
    std::string _interfaceName;
};

} // namespace fortsack
