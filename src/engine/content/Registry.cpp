/*
 * Keeps one process-wide table of component and asset classes by name, and the set of names that
 * content has made. `Registered` fills it through `Add` during static initialisation; loading then
 * looks classes up. Nothing here locks.
 */
#include "engine/content/Registered.h"

#include <map>
#include <set>

namespace fortsack::Registry {

namespace {

// Filled while static objects are made, so these are built on first use, whatever the order of files.
struct Classes {
    // The types aren't owned and must outlive their entries. `std::less<>` lets a `string_view` be
    // looked up without building a string.
    std::map<std::string, const ComponentType*, std::less<>> components;
    std::vector<AssetType> assets;
    std::set<std::string, std::less<>> made;
};

Classes& TheClasses() {
    static Classes classes;
    return classes;
}

} // namespace

void Add(const ComponentType& type) {
    TheClasses().components[type.name] = &type;
}

void Add(AssetType type) {
    std::vector<AssetType>& assets = TheClasses().assets;
    // A repeated name replaces the earlier entry. Changing the vector can move the others, so a
    // pointer from `FindAsset` holds only until the next asset is added.
    std::erase_if(assets, [&](const AssetType& known) { return known.name == type.name; });
    assets.push_back(std::move(type));
}

const ComponentType* FindComponent(std::string_view name) {
    const auto& components = TheClasses().components;
    const auto found = components.find(name);
    return found == components.end() ? nullptr : found->second;
}

const AssetType* FindAsset(std::string_view name) {
    for (const AssetType& type : TheClasses().assets)
        if (type.name == name)
            return &type;
    return nullptr;
}

const std::vector<AssetType>& Assets() {
    return TheClasses().assets;
}

std::vector<std::string> ComponentNames() {
    std::vector<std::string> names;
    // The map's order makes the names sorted.
    for (const auto& [name, type] : TheClasses().components)
        names.push_back(name);
    return names;
}

void NoteMade(std::string_view name) {
    std::set<std::string, std::less<>>& made = TheClasses().made;
    // Checked first so that a repeated name builds no string.
    if (!made.contains(name))
        made.emplace(name);
}

bool WasMade(std::string_view name) {
    return TheClasses().made.contains(name);
}

} // namespace fortsack::Registry
