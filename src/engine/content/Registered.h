#pragma once

#include "engine/content/Codecs.h"

namespace fortsack {

/// The classes that content can name.
namespace Registry {

struct AssetType {
    std::string name;
    std::string_view extension;
    std::shared_ptr<Asset> (*create)();
};

void Add(const ComponentType& type);
void Add(AssetType type);

const ComponentType* FindComponent(std::string_view name);
const AssetType* FindAsset(std::string_view name);
const std::vector<AssetType>& Assets();
/// The names of every component class, in order.
std::vector<std::string> ComponentNames();

/// Notes that content made an object of the named class; the content check asks which classes never were.
void NoteMade(std::string_view name);
/// Whether content has made an object of the named class since the process started.
bool WasMade(std::string_view name);

} // namespace Registry

/// Makes a component or asset class known to content under its own name. Its source file says:
///
///     template class Registered<Gate>;
///
/// This header also brings everything that a `Describe` needs.
template <class T>
class Registered {
    static bool Register() {
        if constexpr (std::derived_from<T, Component>) {
            Registry::Add(ComponentType::Of<T>());
        } else {
            std::string_view extension;
            if constexpr (requires { T::Extension; })
                extension = T::Extension;
            Registry::Add(
                {TypeName<T>(), extension, []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); }});
        }
        return true;
    }

    static inline const bool _registered = Register();
};

} // namespace fortsack
