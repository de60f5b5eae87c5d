#pragma once

namespace fortsack {

/// A piece of a level that resets itself for a new level: its section or the level end calls `Init` at each
/// level build.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Resets for a new level.
    virtual void Init() = 0;
};

} // namespace fortsack
