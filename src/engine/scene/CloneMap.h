#pragma once

#include "engine/core/Object.h"

#include <unordered_map>

namespace fortsack {

/// While a tree is copied: each original node and component, and its copy.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }

    /// The copy, or null when the object lies outside the copied tree.
    Object* Find(const Object* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    // Looked up only, never iterated, so the order of addresses can't change a game.
    std::unordered_map<const Object*, Object*> _copies;
};

} // namespace fortsack
