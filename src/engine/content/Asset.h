#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace fortsack {

/// Shared data loaded by resource path and held by `std::shared_ptr`. Most assets are JSON files that name
/// their class under "type". A class with a `static constexpr std::string_view Extension` also takes the
/// files with that ending, through `LoadFile`.
class Asset : public Object {
public:
    /// The resource path; empty for an asset written in place or made at run time.
    const std::string& Path() const { return _path; }

    /// Takes the bytes of a file with the class's own extension. Throws `std::invalid_argument` on bad data.
    virtual void LoadFile(std::string /*bytes*/) {}

    /// After the fields are read. Throws `std::invalid_argument` when they make no sense.
    virtual void Loaded() {}

private:
    friend class Content;

    std::string _path;
};

} // namespace fortsack
