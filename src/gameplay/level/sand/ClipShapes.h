#pragma once

#include "engine/math/Math.h"

namespace fortsack {

/// A shape that digs into the sand.
class IClip {
public:
    virtual ~IClip() = default;
};

/// A shape that a section or battle zone digs into the fresh sand of a level, given the terrain's place.
class IClipInitializable : public IClip {
public:
    virtual void Init(Vec2 terrainPosition) = 0;
};

} // namespace fortsack
