#pragma once

namespace fortsack {

/// A part of a section (gate, coin, goal and the like) that its section sets up for a new level, once the
/// section has been placed and its sand dug.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Init() = 0;
};

} // namespace fortsack
